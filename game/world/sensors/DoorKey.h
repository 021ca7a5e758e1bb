#pragma once

#include "game/world/sensors/Sensor.h"

/// A locked door. It opens for a character who holds a key, and leaves the key with them.
class DoorKey final : public Sensor, public ISensor {
public:
    static void Describe(engine::Fields<DoorKey>& fields);
    void Process(Player& player) override;
    void Reset() override;

private:
    void OnFirstFrame() override;
    void SwingOpen();

    engine::Ref<engine::SceneObject> rotate; ///< The leaf.
    engine::Ref<engine::SceneObject> _key;   ///< The key seen turning in the lock.
    engine::Vec3 euler{0};                   ///< Local angles of the open leaf.
    engine::Vec3 euler_key{0, 90, 0};
    float speed_rotate = 0; ///< Seconds that the leaf takes.
    engine::Vec3 euler_start{0};
    engine::Vec2 euler_key_start{0};
};
