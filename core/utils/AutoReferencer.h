#pragma once

#include "engine/scene/Behaviour.h"

namespace Zorvik::Core::Runtime::Utils {

/// A behaviour that does nothing but carry a type.
template <class T>
class AutoReferencer : public engine::Behaviour {
};

} // namespace Zorvik::Core::Runtime::Utils
