#pragma once

#include "engine/scene/Behaviour.h"

/// An updraft. The character is lifted while inside any that is switched on.
class Wind final : public engine::Behaviour {
private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
    void OnFrame() override;
    void OnDisabled() override;
    void SetInside(bool isInside);

    bool istrigger = false; ///< The character is inside this one.
};
