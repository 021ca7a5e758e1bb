#pragma once

namespace Zorvik::Core::Runtime::Pool {

/// A component that hears when its object leaves or enters a pool's cache.
class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;
};

} // namespace Zorvik::Core::Runtime::Pool
