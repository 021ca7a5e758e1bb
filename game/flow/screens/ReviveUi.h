#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

/// Offers a revive on the spot for an advertisement.
class ReviveUi final : public BaseUI {
public:
    static void Describe(engine::Fields<ReviveUi>& fields);

    /// Opens, and pauses play, once the death has been seen.
    void SetInfo();
    void Revive();
    void Nothanks();
    void Close();

    bool isTrigger = false; ///< Open or about to open.
};
