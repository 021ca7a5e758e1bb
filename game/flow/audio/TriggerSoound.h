#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/audio/SoundName.h"

/// A volume with a tune of its own. Leaving it brings the default tune back.
class TriggerSoound final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TriggerSoound>& fields);

    MusicType _musicType = MusicType::Default;

private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
};
