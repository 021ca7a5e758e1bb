#pragma once

namespace Zorvik::Core::Runtime::TickManager {

/// Something that the tick manager calls once a frame and once a physics step.
class ITickable {
public:
    virtual ~ITickable() = default;

    /// The key of the list that it joins.
    virtual int GetId() const = 0;

    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;

    /// `dt` is game time in seconds: 0 while play is paused.
    virtual void OnTickableUpdated(float dt) = 0;
    virtual void OnTickableFixedUpdated(float dt) = 0;

    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() const = 0;
};

} // namespace Zorvik::Core::Runtime::TickManager
