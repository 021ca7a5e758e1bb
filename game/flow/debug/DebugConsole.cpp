/*
 * Shows or hides the debug tools by the launch options and offers actions for the developer's
 * controls. The console's actions hand their work to shared managers, while the test type just
 * writes a line to the log.
 */
#include "game/flow/debug/DebugConsole.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "game/flow/LaunchOptions.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/managers/RfHolder.h"
#include "services/ads/AdManager.h"

void DebugConsole::Describe(engine::Fields<DebugConsole>& fields)
{
    fields.Required("tools", &DebugConsole::tools);
    fields.Operation("NoAds", &DebugConsole::NoAds);
    fields.Operation("NextCheckPoint", &DebugConsole::NextCheckPoint);
}

void DebugConsole::OnFirstFrame()
{
    // Sets the state both ways, so tools left active in the scene are hidden in an ordinary run.
    tools->SetActive(engine::The<LaunchOptions>().debug);
}

void DebugConsole::NoAds()
{
    AdManager::Instance()->OnFake(true, true, true, true);
}

void DebugConsole::NextCheckPoint()
{
    RfHolder::Instance()->checkPointController->NextCheckPoint();
}

void TestDebug::Describe(engine::Fields<TestDebug>& fields)
{
    fields.Operation("DebugLogTest", &TestDebug::DebugLogTest);
}

void TestDebug::DebugLogTest()
{
    engine::LogInfo("Test Debug Log");
}
