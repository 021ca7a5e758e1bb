#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/config/Pool.h"

/// A pooled mark on the ground that shows where the boss is about to shoot.
class WarningBase : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WarningBase>& fields);

    /// Called once the warning lies in its place.
    virtual void SetInfo() {}
    virtual void DestroyWarning();

    WarningType _type{};
};

/// The line that a gun burst will sweep, laid at a random angle.
class WarningLine final : public WarningBase {
public:
    static void Describe(engine::Fields<WarningLine>& fields);
    void SetInfo() override;

    engine::Ref<engine::SceneObject> p_start;
    engine::Ref<engine::SceneObject> p_end;
};
