#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

namespace engine {
class Button;
}

/// After a death that cannot be bought off: back to the first checkpoint. It does not pause play.
class CanNotSkipPanel final : public BaseUI {
public:
    static void Describe(engine::Fields<CanNotSkipPanel>& fields);

    void SetInfo();

    /// Brings the character back to life on the first checkpoint. The saved one stays as it is.
    void Win();
    void Close();

    bool isTrigger = false; ///< While level data sets it, the panel never opens.
    engine::Ref<engine::Button> btnNoTks;

private:
    void OnFirstFrame() override;
};
