#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class UiImage;
class Text;
} // namespace engine

/// A fire button without a cooldown; the fruit bazooka's also counts the ammunition.
class BtnShoot final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BtnShoot>& fields);

    void ShootFruit();
    void ShootRocket();
    void ShootBossBazooka();
    void ShootBossSixGun(bool select);

    /// Shows the count with a pulse.
    void ChangeBullet(int bulletCount);

    engine::Ref<engine::Text> txBulletCount;
};

/// A rocket button that cools down after each shot. A miss costs nothing.
class BtnCountDown final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BtnCountDown>& fields);

    /// The character's rocket bazooka.
    void ShotRoket();

    /// The robot's launcher.
    void ShotBazooka();

    engine::Ref<engine::UiImage> circle_coolDown;
    float timeCoolDown = 0; ///< Seconds of game time.
    bool isShot = true;     ///< Ready to fire.

private:
    void OnEnabled() override;

    void CoolDown();

    engine::Tween cooling;
};
