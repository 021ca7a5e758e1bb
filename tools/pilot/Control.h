#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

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

    /// Ask once a frame. True once it has been in reach long enough for its screen to have come to rest.
    bool IsReady();

private:
    std::string name;
    engine::Ref<engine::SceneObject> object;
    int framesInReach = 0;
};

/// The buttons that a finger can reach now, from the bottom up.
std::vector<engine::Ref<engine::SceneObject>> ButtonsInReach();

/// Taps the close button of a full-screen advertisement whose countdown is over.
void CloseAdvertisementWhenOver();
