#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Mesh;
}

/// Something that a melee hit breaks for good. Its collider carries the tag "ObjBreak".
class BreakProcess : public engine::Behaviour {
public:
    virtual void Process() { isState = true; }

    bool isState = false; ///< Broken.
};

/// A door that bursts with a crash.
class DoorBreak final : public BreakProcess {
public:
    static void Describe(engine::Fields<DoorBreak>& fields);
    void Process() override;

private:
    engine::Ref<engine::Mesh> _meshRenderer;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SceneObject> spoon; ///< Hidden a moment after the break.
    engine::Ref<engine::SceneObject> effe;
};

/// Loose brickwork that crumbles without a sound.
class BreakBrick final : public BreakProcess {
public:
    static void Describe(engine::Fields<BreakBrick>& fields);
    void Process() override;

private:
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SceneObject> effe;
};
