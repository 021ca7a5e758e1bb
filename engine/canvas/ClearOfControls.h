#pragma once

#include "engine/scene/Behaviour.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;
class Mesh;

/// Makes a sign give way to the controls of the screen as one: the canvases in the world below its object
/// fade as any part of the sign comes up to a button or the stick, and its meshes show as much as its words
/// do. A sign without words, such as an arrow, gives way by the pixels of its meshes alone.
class ClearOfControls final : public Behaviour {
public:
    static void Describe(Fields<ClearOfControls>& fields);

    /// What the sign is built of, besides its words: all that must stay clear with them.
    std::span<const Ref<Mesh>> Meshes() const { return meshes; }

    /// Its words in the world, which the drawing tells how far to give way.
    std::span<const Ref<Canvas>> Words() const { return canvases; }

    /// For a sign without words, how much of it the last drawing let show: 1 while no control is near.
    float clearance = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    std::vector<Ref<Mesh>> meshes;
    std::vector<Ref<Canvas>> canvases;
};

} // namespace engine
