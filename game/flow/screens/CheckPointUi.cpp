/*
 * Shows a message with the player's progress when a checkpoint is completed. SetInfo stops the
 * character and then time, and Close undoes both. The message is a random sentence whose
 * placeholders are filled from the `percent` entry for the profile's checkpoint.
 */
#include "game/flow/screens/CheckPointUi.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/math/RandomGenerator.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMove.h"

#include <fmt/core.h>

namespace {

void FillIn(std::string& text, std::string_view placeholder, float percentage)
{
    // The float's general form, to its seven significant digits: 12.5%, 33.33333%.
    const std::string value = fmt::format("{:.7g}%", percentage);
    // The value holds no parentheses, so searching on from the same place cannot match it again.
    // "(n)" does not occur inside "(100-n)" either, so the two can be filled in any order.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), value);
}

} // namespace

void CheckPointUi::Describe(engine::Fields<CheckPointUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("txMessage", &CheckPointUi::txMessage);
    fields.Required("btnActivateCheckPoint", &CheckPointUi::btnActivateCheckPoint);
    fields.Required("sentences", &CheckPointUi::sentences);
    fields.Required("percent", &CheckPointUi::percent);
}

void CheckPointUi::OnFirstFrame()
{
    btnActivateCheckPoint->onClick.Add(*this, [this] { Close(); });
}

void CheckPointUi::SetInfo()
{
    if (std::exchange(isTrigger, true))
        return;
    Player& player = TheCharacter();
    player.isCannotMove = true;
    // A character who falls dead across the line stays down.
    if (!player.isDie)
        player.playerAnimator->SetIDle();
    player.playerMove->ResetDirtoZero();

    ShowText();
    Show();
    engine::Time().SetScale(0);
}

void CheckPointUi::ShowText()
{
    // A copy, so the stored sentence keeps its placeholders for the next time.
    std::string text = engine::Random().Pick(sentences);
    // `percent` needs an entry for every checkpoint number from 0 up: checkpoint 3 needs four, and
    // `at` throws if it is missing. With 12.5 there, "(n)" becomes 12.5% and "(100-n)" becomes
    // 87.5%.
    const float progress = percent.at(static_cast<std::size_t>(Profile().checkPoint));
    FillIn(text, "(n)", progress);
    FillIn(text, "(100-n)", 100 - progress);
    txMessage->SetText(text);
}

void CheckPointUi::Close()
{
    if (!isTrigger)
        return;
    GameManager::Instance()->GameConfig->ChangeSkyNight();
    PlayClick();
    UIManager::Instance()->ResumePlay(*this);
    TheCharacter().isCannotMove = false;
    isTrigger = false;
    Hide();
}
