/*
 * Ends the course and starts it again. SetInfo closes the buttons and asks for an interstitial at
 * once, then shows the time a second later with play stopped. The button runs Close, which resumes
 * play, resets the timer and loads the restart scene after another delay.
 */
#include "game/flow/screens/WinUi.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/scene/World.h"
#include "game/flow/hud/TimeMap.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/player/hud/ButtonController.h"
#include "services/ads/AdManager.h"

namespace {

constexpr float kOpeningDelay = 1;
constexpr float kRestartDelay = 1;

} // namespace

void WinUi::Describe(engine::Fields<WinUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("timeRecord", &WinUi::timeRecord);
    fields.Required("PlayAgain", &WinUi::PlayAgain);
}

void WinUi::OnFirstFrame()
{
    PlayAgain->onClick.Add(*this, [this] { Close(); });
    // Looked up once here; the delayed opening in SetInfo reads the time through it.
    timeMap = engine::Scenes().Find<TimeMap>();
}

void WinUi::SetInfo()
{
    if (std::exchange(isTrigger, true))
        return;
    After(kOpeningDelay, [this] {
        Show();
        // The time is read when the screen opens, kOpeningDelay after SetInfo was called, not at
        // the call itself.
        UpdateTimeRecord(timeMap->GetFormattedTime());
        engine::Time().SetScale(0);
    });
    UIManager::Instance()->ButtonController->Close();
    AdManager::Instance()->ShowInterstitialAds("win");
}

void WinUi::Close()
{
    // Once: a second tap as the screen fades would start the restart twice.
    if (!isTrigger)
        return;
    Hide();
    UIManager::Instance()->ResumePlay(*this);
    isTrigger = false;
    RfHolder::Instance()->timeMap->ResetTime();
    After(kRestartDelay, [] { engine::Scenes().LoadScene(kRestartScene); });
}

void WinUi::UpdateTimeRecord(const std::string& time)
{
    timeRecord->SetText(time);
}
