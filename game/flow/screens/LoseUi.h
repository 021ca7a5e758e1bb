#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

namespace engine {
class Button;
}

/// Follows a declined offer, and replays from the saved checkpoint.
class LoseUi final : public BaseUI {
public:
    static void Describe(engine::Fields<LoseUi>& fields);

    void SetInfo();
    void PlayAgain();
    void Close();

    engine::Ref<engine::Button> btnPlayAgain;
    bool isTrigger = false; ///< Open.

private:
    void OnFirstFrame() override;
};
