#pragma once

#include "engine/scene/Behaviour.h"

/// A lever that swaps a closed gate for an open one, for good.
class HandleGate final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HandleGate>& fields);

private:
    void OnFirstFrame() override { ShowOpen(false); }
    void OnTriggerEntered(engine::Collider& other) override;
    void ShowOpen(bool isOpen);

    engine::Ref<engine::SceneObject> gateOn;  ///< The open gate.
    engine::Ref<engine::SceneObject> gateOff; ///< The closed gate.
};
