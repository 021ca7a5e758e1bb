#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"

namespace Zorvik::Core::Runtime::Tutorial {

/// Covers its rectangle and catches every touch, except in a hole over the control that it points out.
/// Its pivot belongs in its centre.
class GuideMask final : public engine::Graphic {
public:
    GuideMask() { blocksPointers = true; }

    static void Describe(engine::Fields<GuideMask>& fields);

    void Init();

    /// Shows the mask with the hole over `target`, or with no hole.
    void Play(engine::Ref<engine::RectTransform> target);
    void Close();

    /// Whether the mask catches a touch at the pixel `sp`. Only a canvas in the world needs a camera.
    bool IsRaycastLocationValid(engine::Vec2 sp, engine::Ref<engine::Camera> eventCamera) const;

    void Paint(engine::Brush& brush, const engine::Rect& rect) const override;
    bool Covers(engine::Vec2 point) const override;

    /// The last mask that ran `Init`.
    static inline engine::Ref<GuideMask> Self;

private:
    class Shown;

    void OnEnabled() override;
    void OnDisabled() override;
    void RefreshView();

    engine::Ref<engine::RectTransform> _target;
    engine::Vec2 _targetMin{0}; ///< The hole's corners, in the mask's own space.
    engine::Vec2 _targetMax{0};
    engine::Ref<engine::RectTransform> _targetArea; ///< Takes the target's layout, and is the hole.
    engine::Ref<engine::Camera> camera;
};

} // namespace Zorvik::Core::Runtime::Tutorial
