/*
 * Carries the character along the checkpoint list by an index of its own, which starts at 0
 * whatever the profile holds. Each button steps the index within the list and then teleports, and
 * the saved checkpoint stays as it was.
 */
#include "game/flow/debug/ToolsCheat.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

namespace {

const auto& CheckPoints()
{
    return RfHolder::Instance()->checkPointController->listCheckPoint;
}

} // namespace

void ToolsCheat::Describe(engine::Fields<ToolsCheat>& fields)
{
    fields.Required("btnPreviousTele", &ToolsCheat::btnPreviousTele);
    fields.Required("btnNextTele", &ToolsCheat::btnNextTele);
}

void ToolsCheat::OnFirstFrame()
{
    indexTele = 0;
    btnPreviousTele->onClick.Add(*this, [this] { PreviousTele(); });
    btnNextTele->onClick.Add(*this, [this] { NextTele(); });
}

void ToolsCheat::PreviousTele()
{
    if (indexTele <= 0)
        return;
    --indexTele;
    Teleport();
}

void ToolsCheat::NextTele()
{
    if (std::ssize(CheckPoints()) == indexTele + 1)
        return;
    ++indexTele;
    Teleport();
}

void ToolsCheat::Teleport()
{
    // Catches an empty list, which NextTele lets through because 0 does not equal 1.
    if (indexTele >= std::ssize(CheckPoints()))
        return;
    currentTele = CheckPoints()[static_cast<std::size_t>(indexTele)]->Object();
    // Moves the character only; its rotation and the camera stay as they are, unlike in
    // CheckPointController::SetPositionPlayer.
    TheCharacter().SetPosition(currentTele->Position());
}
