#pragma once

#include "engine/scene/Behaviour.h"

/// A finishing line: opens the win screen.
class CheckPointWin final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CheckPointWin>& fields);

    engine::Ref<engine::SceneObject> effect; ///< A template.

private:
    void OnTriggerEntered(engine::Collider& other) override;
};

/// Shows the zones of a checkpoint when the character enters, and saves nothing.
class BoxMap final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BoxMap>& fields);

    int MapID = 0;

private:
    void OnTriggerEntered(engine::Collider& other) override;
};
