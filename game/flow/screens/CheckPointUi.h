#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

/// Cheers the player on at a completed checkpoint, with play paused.
class CheckPointUi final : public BaseUI {
public:
    static void Describe(engine::Fields<CheckPointUi>& fields);

    void SetInfo();
    void ShowText();
    void Close();

    engine::Ref<engine::Text> txMessage;
    engine::Ref<engine::Button> btnActivateCheckPoint;
    bool isTrigger = false; ///< Open.

    /// "(n)" in a sentence stands for the progress made, "(100-n)" for what is left.
    std::vector<std::string> sentences;
    std::vector<float> percent; ///< The progress at each checkpoint.

private:
    void OnFirstFrame() override;
};
