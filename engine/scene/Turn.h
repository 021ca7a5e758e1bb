#pragma once

#include "engine/scene/Ref.h"

#include <utility>

namespace engine {

/// A component's place in a list of hooks to run: by execution order, then in scene order.
template <class T>
struct Turn {
    explicit Turn(T& component) : rank(component.ExecutionOrder(), component.Id()), component(component) {}

    bool operator<(const Turn& other) const { return rank < other.rank; }

    std::pair<int, int> rank;
    Ref<T> component;
};

} // namespace engine
