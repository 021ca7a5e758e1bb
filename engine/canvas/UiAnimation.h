#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string_view>

namespace engine {

/// What the animation kit changes of a rectangle.
struct UiPose {
    Vec3 position{0}; ///< Anchored.
    Vec3 angles{0};
    Vec3 scale{1};
    float alpha = 1;
};

struct UiAnimationPart {
    /// The far end: added to the position or the angles, multiplied with the scale or the alpha.
    Vec3 away{0};
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;

    static void Describe(Fields<UiAnimationPart>& fields);
};

/// How a rectangle comes in or goes out: up to four parts, each between its resting pose and a far end.
/// A part is enabled by being there.
struct UiAnimation {
    using Part = UiAnimationPart;

    std::optional<Part> move;
    std::optional<Part> rotate;
    std::optional<Part> scale;
    std::optional<Part> fade;

    static void Describe(Fields<UiAnimation>& fields);

    bool IsEnabled() const { return move || rotate || scale || fade; }

    /// When the first part starts and when the last one ends; both 0 without parts.
    float StartDelay() const;
    float TotalDuration() const;
};

/// A pair of animations that data names "Category/Name".
class UiAnimationPreset final : public DataAsset {
public:
    std::optional<UiAnimation> in;
    std::optional<UiAnimation> out;

    static void Describe(Fields<UiAnimationPreset>& fields);
    static Ref<UiAnimationPreset> Find(std::string_view category, std::string_view name);
};

} // namespace engine
