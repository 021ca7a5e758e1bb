#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/PlayerEnums.h"

#include <vector>

/// A weapon lying about, on a trigger tagged "Weapon".
class Weapon final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Weapon>& fields);

    ::WeaponType WeaponType = ::WeaponType::None;
    engine::Ref<engine::SceneObject> other; ///< Hidden when this one is taken; may be none.
    bool isReward = false;                  ///< It costs a rewarded advertisement.
};

/// One shot of food for the fruit bazooka, on a trigger tagged "Bullet". It grows back.
class Ammobox final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Ammobox>& fields);

    /// Taken: gone until `Rewin` brings it back.
    void ToUp();
    void Rewin();

    std::vector<engine::Ref<engine::SceneObject>> skins;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SceneObject> ef;
    engine::Ref<engine::SceneObject> objCur;

private:
    void OnFirstFrame() override;

    void SetStocked(bool isStocked);
};
