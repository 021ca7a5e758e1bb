#pragma once

#include "core/singleton/Singleton.h"

// The packages' classes under the short names that the game calls them by. Singletons aside, this only
// declares them: include the header of each one that you use.

namespace Zorvik::Core::Runtime {

namespace EventManager {
class EventManager;
class GameEvent;
} // namespace EventManager

namespace FSM {
class FSM;
class FSMAction;
class FSMState;
} // namespace FSM

namespace Pool {
class FastPoolManager;
}

namespace TickManager {
class TickableBehaviour;
}

namespace Utils::WaitUtils {
}

} // namespace Zorvik::Core::Runtime

namespace Zorvik::UI {
class BaseUI;
template <class T>
class UIManagerSingleton;
} // namespace Zorvik::UI

namespace Zorvik::Ads {
class AdManager;
struct AdsRevPaidEvent;
} // namespace Zorvik::Ads

namespace Zorvik::RemoteConfig {
class RemoteConfigManager;
}

namespace Zorvik::Tracking {
class TrackingManager;
}

using Zorvik::Ads::AdManager;
using Zorvik::Ads::AdsRevPaidEvent;
using Zorvik::Core::Runtime::EventManager::EventManager;
using Zorvik::Core::Runtime::EventManager::GameEvent;
using Zorvik::Core::Runtime::FSM::FSM;
using Zorvik::Core::Runtime::FSM::FSMAction;
using Zorvik::Core::Runtime::FSM::FSMState;
using Zorvik::Core::Runtime::Pool::FastPoolManager;
using Zorvik::Core::Runtime::Singleton::SerializedSingleton;
using Zorvik::Core::Runtime::Singleton::Singleton;
using Zorvik::Core::Runtime::Singleton::SingletonAttribute;
using Zorvik::Core::Runtime::TickManager::TickableBehaviour;
using Zorvik::RemoteConfig::RemoteConfigManager;
using Zorvik::Tracking::TrackingManager;
using Zorvik::UI::BaseUI;
using Zorvik::UI::UIManagerSingleton;

namespace WaitUtils = Zorvik::Core::Runtime::Utils::WaitUtils;
