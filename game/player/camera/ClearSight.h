#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

class FollowPlayer;
class RfHolder;

namespace engine {
class Canvas;
class Mesh;
} // namespace engine

/// Fades whatever stands between the lens and the character, or so close before the lens that it would fill
/// much of the view, and the character itself while walls hold the lens up against it; and brings each back
/// once it is out of the way.
class ClearSight final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ClearSight>& fields);

    engine::Ref<engine::SceneObject> _cam;
    float fadedTo = 0.25f;     ///< How much still shows of a thing in the way.
    float fadeSeconds = 0.15f; ///< From whole to faded, in real time.

private:
    /// A mesh, or a canvas in the world, as words on a board are.
    struct Faded {
        engine::Ref<engine::Mesh> mesh;
        engine::Ref<engine::Canvas> canvas;
        bool isInTheWay = false;

        /// How much of it shows, or null once it is gone.
        float* Fade() const;
    };

    // Late, after the arm has placed the lens.
    void OnLateFrame() override;

    /// Marks what stands in the way now, and takes up what newly does.
    void Look(const FollowPlayer& rig, const RfHolder& holder);

    /// Marks `thing` as in the way, taking it up if it is new.
    template <class T>
    void MarkInTheWay(T& thing, engine::Ref<T> Faded::*field);

    std::vector<Faded> faded;
    std::vector<engine::Mesh*> nearby; ///< Kept, so that looking allocates nothing.
    int framesToLook = 0;              ///< Until the next look along the lines of sight.
};
