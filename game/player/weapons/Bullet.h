#pragma once

#include "engine/scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class RigidBody;
}

/// The foods that a bullet can look like.
enum class BulletType : std::uint8_t {
    Cake,
    Chicken,
    Fruit1,
    Fruit2,
    Fruit3,
    Fuirt4,
    Meat,
    Orange,
    None = 99
};

/// A pooled piece of food from the fruit bazooka. Its splash hurts the chef.
class Bullet final : public engine::Behaviour {
public:
    static constexpr int kFoodCount = 8;

    static void Describe(engine::Fields<Bullet>& fields);

    /// Sets off along `_dir`, which may have any length.
    void SetInfo(BulletType bulletType, engine::Vec3 _dir);

    engine::Ref<engine::RigidBody> _rigidbody;
    std::vector<engine::Ref<engine::SceneObject>> skins; ///< By `BulletType`.
    engine::Ref<engine::SceneObject> ef_explo;
    engine::Ref<engine::Collider> _collider;
    float speed = 0; ///< Units a second.
    engine::Vec3 dir{0};
    std::array<engine::Ref<engine::Collider>, 2> hits; ///< The splash reaches no more than these.
    engine::Ref<engine::SceneObject> skinCur;
    bool isMove = false;

private:
    void OnFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;

    void Splash();
    void ReturnToPoolAfter(float seconds);

    engine::Tween pendingReturn;
};
