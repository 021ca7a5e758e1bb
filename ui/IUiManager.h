#pragma once

#include "engine/scene/Ref.h"

namespace Zorvik::UI {

class UIBackground;

/// Lends dimming backgrounds to the panels below it.
class IUiManager {
public:
    virtual void InitBackgroundQueue(int initCount) = 0;

    /// None when the manager keeps no backgrounds.
    virtual engine::Ref<UIBackground> GetBackgroundPanel() = 0;
    virtual void HideBackgroundPanel(UIBackground& bg, bool instantAction) = 0;

protected:
    ~IUiManager() = default;
};

} // namespace Zorvik::UI
