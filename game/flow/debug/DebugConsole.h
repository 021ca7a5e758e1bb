#pragma once

#include "engine/scene/Behaviour.h"

/// The developer's options. It shows the debug tools only in a run that asked for them.
class DebugConsole final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DebugConsole>& fields);

    /// No more advertisements, and every reward at once.
    void NoAds();
    void NextCheckPoint();

    engine::Ref<engine::SceneObject> tools;

private:
    void OnFirstFrame() override;
};

/// Lets a control prove that the log works.
class TestDebug final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TestDebug>& fields);

    void DebugLogTest();
};
