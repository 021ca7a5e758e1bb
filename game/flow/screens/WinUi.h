#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class TimeMap;

/// Shows the play time at the end of the course, and starts the course again.
class WinUi final : public BaseUI {
public:
    static void Describe(engine::Fields<WinUi>& fields);

    void SetInfo();
    void Close();
    void UpdateTimeRecord(const std::string& time);

    engine::Ref<engine::Text> timeRecord;
    engine::Ref<engine::Button> PlayAgain;
    engine::Ref<TimeMap> timeMap;
    bool isTrigger = false; ///< Open or about to open.

private:
    void OnFirstFrame() override;
};
