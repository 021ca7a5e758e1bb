#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace engine {

class SceneObject;

template <class T>
class Fields;

/// A part of a scene object. The engine's own parts derive from it, the game's from `Behaviour`.
class Component : public Entity {
public:
    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object; }

    /// The component's own switch; `enabled` in data.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnabled` and `OnDisabled`: switched on, on an active object.
    bool IsRunning() const { return isRunning; }

    bool HasTag(std::string_view tag) const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    /// Lower goes first. The engine's parts are awake and enabled before any behaviour wakes.
    virtual int ExecutionOrder() const { return -10000; }

protected:
    /// Once, when the object first becomes active, even if this component is switched off.
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    /// Once, after `OnDisabled`, if the component ever woke.
    virtual void OnDestroyed() {}

    /// The world pose of a running component has changed. It is told again only after the pose has
    /// been read, so this is the place to join a list of things to refresh, and nothing more.
    virtual void OnMoved() {}

    /// Whether this class is to be told of moves at all. Its object keeps a list of its running components
    /// that are, so that a move reaches no other; a class that has its own `OnMoved` says yes.
    virtual bool HearsMoves() const { return false; }

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class World;

    virtual void JoinFrames() {}
    virtual void LeaveScene() {}
    void Wake();
    void SyncRunning();

    SceneObject* object = nullptr;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
};

} // namespace engine
