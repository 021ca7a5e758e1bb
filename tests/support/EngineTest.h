#pragma once

#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Scenery.h"

/// A fresh engine with its own types, the shipped assets and an empty scene.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    LogCapture log;

    /// Lies over the shipped assets. Write to it before the data is first used.
    TemporaryFolder assets;

    engine::Engine theEngine;
};
