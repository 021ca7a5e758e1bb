/*
 * Passes presses of the fire buttons on to the character's weapons or to its robot. BtnShoot
 * forwards each press as it comes, while BtnCountDown lets one through only when ready and starts
 * its cooldown only if the weapon reports a shot.
 */
#include "game/player/hud/FireButtons.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/UiImage.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/weapons/PlayerRobot.h"
#include "game/player/weapons/PlayerWeapons.h"

namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.05f;

PlayerWeapons& Weapons()
{
    return *TheCharacter().playerWeapons;
}

PlayerRobot& Robot()
{
    return *TheCharacter().PlayerRobot;
}

} // namespace

void BtnShoot::Describe(engine::Fields<BtnShoot>& fields)
{
    // Only ChangeBullet needs the label, so a button that never shows a count can do without it.
    fields.Optional("txBulletCount", &BtnShoot::txBulletCount);
    fields.Operation("ShootFruit", &BtnShoot::ShootFruit);
    fields.Operation("ShootRocket", &BtnShoot::ShootRocket);
    fields.Operation("ShootBossBazooka", &BtnShoot::ShootBossBazooka);
    fields.Operation("ShootBossSixGun", &BtnShoot::ShootBossSixGun);
}

void BtnShoot::ShootFruit()
{
    Weapons().ShootFruit();
}

void BtnShoot::ShootRocket()
{
    Weapons().ShootRoket();
}

void BtnShoot::ShootBossBazooka()
{
    Robot().ShootBazooka();
}

void BtnShoot::ShootBossSixGun(bool select)
{
    Robot().ShootSixGun(select);
}

void BtnShoot::ChangeBullet(int bulletCount)
{
    engine::LogInfo("scale ");
    engine::SceneObject& label = txBulletCount->Object();
    // Back to full size first, so that a pulse cut into by the next one does not leave its
    // enlarged scale as the new start. The two loops go from 1 to 1.3 and back, 0.1 s in all.
    label.SetLocalScale(engine::Vec3(1));
    engine::TweenScale(label, engine::Vec3(kPulseScale), kPulseSeconds).WithLoops(2, engine::Loop::Yoyo);
    txBulletCount->SetText(std::to_string(bulletCount));
}

void BtnCountDown::Describe(engine::Fields<BtnCountDown>& fields)
{
    fields.Required("circle_coolDown", &BtnCountDown::circle_coolDown);
    fields.Required("timeCoolDown", &BtnCountDown::timeCoolDown);
    fields.Operation("ShotRoket", &BtnCountDown::ShotRoket);
    fields.Operation("ShotBazooka", &BtnCountDown::ShotBazooka);
}

void BtnCountDown::OnEnabled()
{
    // Enabling the button makes it ready at once, so a cooldown left from before must not go on
    // moving the circle.
    cooling.Kill();
    circle_coolDown->SetFillAmount(0);
    isShot = true;
}

void BtnCountDown::ShotRoket()
{
    // Readiness is tested first, so a press during the cooldown never reaches the weapon.
    if (isShot && Weapons().ShootRoket())
        CoolDown();
}

void BtnCountDown::ShotBazooka()
{
    if (isShot && Robot().ShootBazooka())
        CoolDown();
}

void BtnCountDown::CoolDown()
{
    isShot = false;
    circle_coolDown->SetFillAmount(1);
    // Linear, so that the circle shows the share of time left: half full after 2 s of a 4 s
    // cooldown.
    cooling = engine::TweenFill(*circle_coolDown, 0, timeCoolDown)
                  .WithEase(engine::Ease::Linear)
                  .OnComplete(*this, [this] { isShot = true; });
}
