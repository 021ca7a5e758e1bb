#pragma once

#include "core/CoreTypes.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

/// An engine that also knows the core package's components.
class CoreTest : public EngineTest {
protected:
    CoreTest() { RegisterCoreTypes(engine::Types()); }
};

/// What the objects of a test have noted since it was last taken.
struct Trace {
    static void Note(std::string_view mark) { engine::The<Trace>().marks += mark; }
    static std::string Take() { return std::exchange(engine::The<Trace>().marks, {}); }

    std::string marks;
};
