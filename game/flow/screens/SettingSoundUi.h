#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

/// The sound settings, with play paused.
class SettingSoundUi final : public BaseUI {
public:
    static void Describe(engine::Fields<SettingSoundUi>& fields);

    void SetInfo();
    void Close();
};
