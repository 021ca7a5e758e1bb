#pragma once

#include "engine/scene/Behaviour.h"

/// The helicopter at the end of the course: boarding it wins the game.
class Hellicorp final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Hellicorp>& fields);
    void MoveEndGame();

private:
    void OnTriggerEntered(engine::Collider& other) override;

    engine::Vec3 euler1{0}; ///< The local pose at the end of the flight.
    engine::Vec3 localPos1{0};
    engine::Ref<engine::SceneObject> camfollow;
};
