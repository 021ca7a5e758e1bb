#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

/// Offers a skip to the next checkpoint for an advertisement.
class CheckPointSkipUi final : public BaseUI {
public:
    static void Describe(engine::Fields<CheckPointSkipUi>& fields);

    /// Opens, and pauses play, once the death has been seen.
    void SetInfo();
    void Skip();
    void Nothank();
    void Close();
    void TeleNextCheckPoint();

    bool isTrigger = false; ///< Open or about to open.
};
