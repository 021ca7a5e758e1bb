#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

/// What a player would make of one view.
struct Verdict {
    /// The solid that the lens is in, or that the near plane cuts across much of the screen; empty if none.
    std::string inside;
    float seenShare = 1; ///< How much of the character shows, from 0 to 1.

    bool IsInside() const { return !inside.empty(); }
};

/// Judges a view from what is drawn: it paints the character in a key colour, once among everything else and
/// once alone, and compares the two pictures.
class ViewJudge {
public:
    using Picture = std::function<engine::Image()>;

    explicit ViewJudge(Picture picture) : picture(std::move(picture)) {}

    /// `character` is the object whose meshes are the character's. Everything is as it was afterwards.
    Verdict Judge(const engine::Camera& camera, const engine::SceneObject& character);

private:
    Picture picture;
};
