#pragma once

// The packages' classes under the short names that the game calls them by. This only declares them:
// include the header of each one that you use.

namespace Zorvik::Core::Runtime::Singleton {
struct SingletonAttribute;
template <class T>
class Singleton;
} // namespace Zorvik::Core::Runtime::Singleton
