/*
 * Connects the start button to loading the course, which is looked up by the scene name in
 * Constants rather than by its index.
 */
#include "game/flow/scenes/HomePanel.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/flow/Constants.h"

void HomePanel::Describe(engine::Fields<HomePanel>& fields)
{
    fields.Required("StartButton", &HomePanel::StartButton);
}

void HomePanel::OnFirstFrame()
{
    StartButton->onClick.Add(*this, [this] { LoadSceneGamePlay(); });
}

void HomePanel::LoadSceneGamePlay()
{
    engine::Scenes().LoadScene(Constants::GamePlay);
}
