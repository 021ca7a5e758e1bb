#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

/// Watches for a named control of the loaded scene.
class Control {
public:
    explicit Control(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    /// Throws when the scene has no such object.
    engine::SceneObject& Object();

    bool IsReachable();

    /// True when a finger would reach it and it has not moved since the last time of asking.
    bool IsReady();

private:
    std::string name;
    engine::Ref<engine::SceneObject> object;
    std::optional<engine::Vec2> lastCorner;
};

/// Taps the close button of a full-screen advertisement whose countdown is over.
void CloseAdvertisementWhenOver();
