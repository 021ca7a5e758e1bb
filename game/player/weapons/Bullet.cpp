/*
 * Runs one piece of thrown food from launch to its return to the pool. `SetInfo` starts the
 * flight, `OnFrame` keeps up the speed, and the first accepted trigger turns the flight into a
 * splash with damage and sound. `isMove` tells flight from splat, and a single pending timer
 * decides when the object goes back.
 */
#include "game/player/weapons/Bullet.h"

#include "engine/data/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/managers/GameManager.h"
#include "game/world/bots/IDamageableShooter.h"

namespace {

constexpr float kLongestFlightSeconds = 10;
constexpr float kSplatSeconds = 2;
constexpr float kSplashRadius = 5;
constexpr float kSplashDamage = 1;
constexpr engine::LayerMask kBotDamageableLayer{2048};

} // namespace

void Bullet::Describe(engine::Fields<Bullet>& fields)
{
    fields.Required("_rigidbody", &Bullet::_rigidbody);
    fields.Required("skins", &Bullet::skins);
    fields.Required("ef_explo", &Bullet::ef_explo);
    fields.Required("_collider", &Bullet::_collider);
    fields.Required("speed", &Bullet::speed);
    fields.Check("skins needs a look for each of the eight foods",
                 [](const Bullet& self) { return std::ssize(self.skins) >= kFoodCount; });
}

void Bullet::SetInfo(BulletType bulletType, engine::Vec3 _dir)
{
    // The object is reused, so this undoes what the last impact left behind: the explosion showing
    // and the collider switched off.
    ef_explo->SetActive(false);
    _collider->SetEnabled(true);
    dir = _dir;
    isMove = true;
    if (skinCur)
        skinCur->SetActive(false);
    // The check in `Describe` covers the foods 0 to 7. `None` is 99, so `at` throws for it unless
    // there are a hundred skins.
    skinCur = skins.at(static_cast<std::size_t>(bulletType));
    skinCur->SetActive(true);
    ReturnToPoolAfter(kLongestFlightSeconds);
}

void Bullet::OnFrame()
{
    if (isMove)
        _rigidbody->SetVelocity(engine::Normalized(dir) * speed);
}

void Bullet::OnTriggerEntered(engine::Collider& other)
{
    // A wall and the floor can both be entered in one step; only the first counts.
    if (!isMove || !(other.HasTag("Bot") || other.HasTag("Untagged")))
        return;
    isMove = false;
    _collider->SetEnabled(false);
    _rigidbody->SetVelocity(engine::Vec3(0));
    ef_explo->SetActive(true);
    skinCur->SetActive(false);
    Splash();
    AudioManager::Instance()->PlaySfx(SoundName::SfxBazokaImpact);
    ReturnToPoolAfter(kSplatSeconds);
}

void Bullet::Splash()
{
    for (const auto& collider : engine::FindInSphere(Position(), kSplashRadius, kBotDamageableLayer, hits))
        if (const auto victim = collider->Object().Find<IDamageableShooter>())
            victim->TakeDamage(kSplashDamage);
}

void Bullet::ReturnToPoolAfter(float seconds)
{
    // Without this the flight timer would outlive the impact. After a hit at 9 seconds it would
    // fire at 10, halfway through the two-second splat.
    pendingReturn.Kill();
    pendingReturn = After(seconds, [this] { GameManager::Instance()->Pool->DestroyBullet(Object()); });
}
