#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
}

/// One part of a `LoopTrap`, going out and coming back without end.
struct TrapInfo {
    static void Describe(engine::Fields<TrapInfo>& fields);

    /// Begins a cycle from where the part is now. The record must stay in place from then on.
    void Start(engine::Ref<engine::AudioSource> audioSource);
    void MoveEnd();

    engine::Ref<engine::SceneObject> trap;
    float start_delay = 0;
    float start_speed = 0; ///< Seconds that the way out takes.
    engine::Vec3 start{0};
    float end_delay = 0;
    float end_speed = 0; ///< Seconds that the way back takes.
    engine::Vec3 end{0}; ///< A local position, as is `start`.
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Entity> owner; ///< Holds this record; the loop ends with it.
};

/// Shuttles parts of the level to and fro. An audio source on its object sounds each time one sets out.
class LoopTrap final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LoopTrap>& fields);

private:
    void OnFirstFrame() override;

    std::vector<TrapInfo> TrapInfos;
    engine::Ref<engine::AudioSource> _audioSource;
};
