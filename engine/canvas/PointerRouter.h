#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {

class Component;
class Engine;
class Input;
class Joystick;
class SceneObject;

/// Gives each finger to the object on which it came down, and makes the direction keys a finger on the
/// stick.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine);

private:
    /// A handler that has been told of a finger's coming down, and not yet of its lifting.
    struct Hold {
        Ref<Component> handler;
        PointerEvent latest;
    };

    void Route();
    void SteerWithKeys();
    void Press(SceneObject& target, const PointerEvent& event);
    void Drag(const PointerEvent& event);

    /// Ends every hold that `ends`. It is a click for those on the object `over`.
    template <class Predicate>
    void Release(Predicate ends, Ref<SceneObject> over = {});

    Input& input;
    std::vector<Hold> holds;
    Ref<Joystick> keyStick; ///< The stick that the keys hold.
    Vec2 keyOrigin{0};
};

} // namespace engine
