#pragma once

#include "engine/scene/SceneObject.h"

/// The active object of that name or path that is nearest to `point`, or none.
engine::Ref<engine::SceneObject> Nearest(std::string_view path, engine::Vec3 point);
