#pragma once

#include "core/tick/ITickable.h"
#include "engine/scene/Behaviour.h"

namespace Zorvik::Core::Runtime::TickManager {

/// A behaviour that is driven by the tick manager from its enabling to its disabling.
class TickableBehaviour : public engine::Behaviour, public ITickable {
public:
    /// An override that does not call this leaves the tickable registered.
    void OnTickableDisabled() override;
    void OnTickableEnabled() override;
    void OnTickableUpdated(float /*dt*/) override {}
    void OnTickableFixedUpdated(float /*dt*/) override {}

    /// One key for all tickable behaviours, so they run in the order in which they were enabled.
    int GetId() const override;

    void SetListIndex(int index) final { listIndex = index; }
    int GetListIndex() const final { return listIndex; }

private:
    void OnEnabled() final { OnTickableEnabled(); }
    void OnDisabled() final { OnTickableDisabled(); }

    bool isAdded = false;
    int listIndex = -1;
};

} // namespace Zorvik::Core::Runtime::TickManager
