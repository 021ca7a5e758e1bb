#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class UiImage;
}

class Damageable;

/// The character's and the boss's health bars, side by side.
class UIHPBoss final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<UIHPBoss>& fields);

    /// Shows the bars and takes over the damage callback of both sides.
    void SetInfo(engine::Ref<Damageable> ableLeft, engine::Ref<Damageable> ableRight);
    void Close();

    /// Each moves its bar to the fraction `obj`.
    void ChangedHPLeft(float obj);
    void ChangedHPRight(float obj);

    engine::Ref<engine::UiImage> slideLeft;
    engine::Ref<engine::UiImage> slideRight;
    engine::Ref<Damageable> ableLeft;
    engine::Ref<Damageable> ableRight;
};
