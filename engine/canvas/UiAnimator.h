#pragma once

#include "engine/canvas/UiAnimation.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <array>

namespace engine {

/// The tweens of one animation's four parts.
using UiTweens = std::array<Tween, 4>;

/// Plays in and out animations on its object's rectangle, in real time.
class UiAnimator final : public Component {
public:
    /// Jumps to the animation's far end and comes to `rest`.
    void PlayIn(const UiAnimation& animation, const UiPose& rest, bool isInstant);

    /// Leaves `rest` for the animation's far end.
    void PlayOut(const UiAnimation& animation, const UiPose& rest, bool isInstant);

    void StopIn();
    void StopOut();

    /// Switches off the object's `UiLoop`s that have this identifier.
    void StopLoops(std::string_view id);

    void SetPose(const UiPose& pose);

private:
    UiTweens coming;
    UiTweens going;
};

/// Swings its object between its pose and an animation's far end for as long as it runs, in real time.
class UiLoop final : public Component {
public:
    std::string id;
    UiAnimation animation;

    static void Describe(Fields<UiLoop>& fields);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    UiPose rest;
    UiTweens swinging;
};

} // namespace engine
