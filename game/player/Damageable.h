#pragma once

#include "engine/scene/Behaviour.h"

/// Hit points with a shield, carried by the character and the boss.
class Damageable : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Damageable>& fields);

    /// Ignored behind a shield and once dead.
    virtual void TakeDamage(int damage);

    bool IsDie() const { return HPCur <= 0; }

    /// The share of hit points left: 1 when full, 0 or less when dead.
    float HPPercent() const { return static_cast<float>(HPCur) / static_cast<float>(HP); }

    /// Full hit points and no shield, without telling anyone.
    void SetInfo();

    /// Full hit points, and the health bar is told.
    void Revive();

    bool HasSheild = false;
    int HP = 1;
    int HPCur = 0;
    engine::Callback<float> acTakeDamage; ///< Told `HPPercent` after damage and after a revive.
    engine::Signal<> acDie;
};

/// Whoever is answerable for damage; projectiles carry their shooter's.
class DamageDealer final : public engine::Behaviour {
public:
    void CauseDamage(Damageable& damageable, int damage) { damageable.TakeDamage(damage); }
};
