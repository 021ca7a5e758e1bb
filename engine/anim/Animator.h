#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimatorController;

/// Poses the objects below it, from a controller's states or from one clip. It starts afresh each
/// time it is enabled. docs/animation.md describes the data.
class Animator final : public Component {
public:
    Ref<AnimatorController> controller;
    Ref<AnimationClip> clip; ///< Played when there is no controller.
    float speed = 1;         ///< Of the clips. At 0 they freeze, but states still change.
    float phase = 0;         ///< The part of the first clip that is skipped.
    bool realTime = false;   ///< Plays on while the game is paused.

    Animator();
    ~Animator() override;
    static void Describe(Fields<Animator>& fields);

    /// The identifier of a parameter's name.
    static constexpr int IdOf(std::string_view name)
    {
        std::uint32_t hash = 2166136261U;
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
        return static_cast<int>(hash);
    }

    /// Waits through a pause, and is used or dropped at the next evaluation. Several act in the order
    /// in which they were set.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(IdOf(name)); }

    void SetBool(int id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    void SetBool(std::string_view name, bool value) { SetBool(IdOf(name), value); }
    bool Bool(std::string_view name) const { return Float(name) != 0; }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(IdOf(name), value); }
    float Float(std::string_view name) const;

    /// These three throw for a layer that the controller lacks.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer);
    std::string_view StateName(int layer = 0);

    /// How many running animators were left asleep in the last frame: out of sight, with nothing to do but
    /// keep time until they may show again.
    static std::size_t AsleepCount();

private:
    friend class AnimatorRunner;
    struct Playback;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { wasMoved = true; }
    bool HearsMoves() const override { return true; }
    Playback& Bound();
    void Advance(float seconds);
    void Play(float seconds, float atSpeed);
    void ShowPose();
    bool IsOutOfSight();
    void FallAsleep();
    bool StaysOutOfSight(bool isOnCanvas, const Bounds& sight) const;
    void MeasureReach();
    SceneObject* ReachAnchor();

    std::unique_ptr<Playback> playback;
    bool isListed = false;
    bool isAsleep = false; ///< Its runner keeps time for it, and its playback is left untouched.
    bool wasMoved = false; ///< Since it fell asleep.
};

} // namespace engine
