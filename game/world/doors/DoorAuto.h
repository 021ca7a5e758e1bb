#pragma once

#include "engine/scene/Behaviour.h"

/// A door that opens once as the character comes near, until a `TriggerCloseDoor` shuts it for good.
class DoorAuto final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DoorAuto>& fields);
    void CloseDoor();

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> door;   ///< The leaf.
    engine::Ref<engine::Collider> _collider; ///< A trigger that turns solid when the door is shut.
    engine::Vec3 euler{0};                   ///< Local angles of the open leaf.
    float time = 0;
    bool isTrigger = false; ///< Already opened or shut.
    engine::Vec3 euler_start{0};
};

/// Shuts doors behind the character, once.
class TriggerCloseDoor final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TriggerCloseDoor>& fields);

private:
    void OnTriggerEntered(engine::Collider& other) override;

    std::vector<engine::Ref<DoorAuto>> _doorAuto;
};
