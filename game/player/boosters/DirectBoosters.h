#pragma once

// Booster buttons that act on the character directly, without the event bus or a countdown ring.

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

/// Sells the jetpack; a `JetPack` on the model takes it away again.
class JackPackBoost final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<JackPackBoost>& fields);

    void CreateJackPack();

    engine::Ref<engine::SceneObject> jetPackPrefabs;
    engine::Ref<engine::SceneObject> timeLoad;
};

/// Ends the flight and hides its own object some time after it is shown.
class JetPack final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<JetPack>& fields);

    float timeToDestroy = 15; ///< Seconds of game time.

private:
    void OnEnabled() override { StartRoutine(BurnOut()); }

    engine::Routine BurnOut();
};

/// Sells the double jump for a while.
class DoubleJumpBoost final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DoubleJumpBoost>& fields);

    void DounbleJump();

    float timeToReturnState = 0; ///< Seconds of real time.
};

/// A shield button whose click does nothing.
class ShieldBoost final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ShieldBoost>& fields);

    void CreateShield() {}

    engine::Ref<engine::Button> btnCreateShield;
    engine::Ref<engine::SceneObject> shieldPrefabs;
    float timeDestroy = 0;

private:
    void OnFirstFrame() override;
};
