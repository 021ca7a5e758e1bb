/*
 * Opens the sound settings with time stopped, and hands play back through UIManager when they
 * close.
 */
#include "game/flow/screens/SettingSoundUi.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/managers/UIManager.h"

void SettingSoundUi::Describe(engine::Fields<SettingSoundUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Operation("Close", &SettingSoundUi::Close);
}

void SettingSoundUi::SetInfo()
{
    Show();
    engine::Time().SetScale(0);
}

void SettingSoundUi::Close()
{
    // Visibility is the guard here, so closing a hidden screen does not resume play.
    if (!IsVisible())
        return;
    Hide();
    UIManager::Instance()->ResumePlay(*this);
}
