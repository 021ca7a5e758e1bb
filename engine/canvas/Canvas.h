#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Shows the graphics on and below its object. Switched off, nothing there draws or takes pointers.
class Canvas final : public Component {
public:
    /// Higher lies on top. Without one, a canvas sorts with the canvas above it.
    std::optional<int> sortingOrder;

    /// Stands in the 3D scene, to be seen looking along its forward axis and not from behind, and takes no
    /// pointers.
    bool inWorld = false;

    /// In the world, is drawn moved as little as needed to lie wholly on the screen and clear of the controls
    /// of the screen's canvases, and turned to lie square to the lens, as words that go with something, like
    /// a speech bubble, should. While its middle is off the screen, or it cannot be cleared so, or only by
    /// moving more than half its size, it is not drawn.
    bool keepsInView = false;

    /// How much of it shows, in the world, for whatever must be seen through it for a while: 0 hides it.
    float fade = 1;

    /// How much of it the last drawing in the world let show for the controls of the screen: 1 while none is
    /// near, down to 0 where it, or the sign that it is the words of, would lie under one. One that keeps in
    /// view moves instead, and keeps 1.
    float clearance = 1;

    /// Belongs to the system, not the game: only overlays take pointers in the background.
    bool isOverlay = false;

    static void Describe(Fields<Canvas>& fields);

    /// Its own order, or else that of the canvas above it, or else 0.
    int SortingOrder() const;

    /// The nearest canvas above this one.
    Ref<Canvas> Outer() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// While it runs, the canvas on its object takes pointers.
class Raycaster final : public Component {};

/// Fades everything on and below its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;

    static void Describe(Fields<CanvasGroup>& fields);
};

} // namespace engine
