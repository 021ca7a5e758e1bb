#pragma once

#include "engine/math/Color.h"

namespace engine {

struct Node;

/// Two colours from top to bottom. In data it is a list of the two, or one colour for both.
struct Gradient {
    Color top = kWhite;
    Color bottom = kWhite;
};

void ReadPlain(const Node& node, Gradient& gradient);

} // namespace engine
