#pragma once

#include "engine/scene/Behaviour.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;
class Mesh;

/// Makes a sign give way to the controls of the screen as one: the canvases in the world below its object
/// fade as any part of the sign comes up to a button or the stick, and its meshes show as much as its words
/// do.
class ClearOfControls final : public Behaviour {
public:
    static void Describe(Fields<ClearOfControls>& fields);

    /// What the sign is built of, besides its words: all that must stay clear with them.
    std::span<const Ref<Mesh>> Meshes() const { return meshes; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    std::vector<Ref<Mesh>> meshes;
    std::vector<Ref<Canvas>> canvases;
};

} // namespace engine
