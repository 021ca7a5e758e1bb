#pragma once

#include "engine/math/Math.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace engine {

class Engine;

enum class Key { Space, W, A, S, D, Up, Left, Down, Right };

/// A finger on the screen, in pixels from the bottom left.
struct Touch {
    int id = 0;
    Vec2 position{0};
};

/// One thing that a finger did.
struct TouchChange {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    Touch touch;
};

/// Fingers and keys. A device or a script reports them at any time, and all that was reported takes
/// effect together at the start of the next frame.
class Input {
public:
    /// The reporter's own name for a finger: any number that is unique while the finger is down.
    using Finger = std::int64_t;

    explicit Input(Engine& engine);

    void PressFinger(Finger finger, Vec2 position);
    void MoveFinger(Finger finger, Vec2 position);
    void LiftFinger(Finger finger);
    void SetKey(Key key, bool isDown);

    /// Lets go of every finger and key, and clicks nothing. Losing focus does this.
    void ReleaseAll();

    /// In order of identifier. A finger keeps the lowest identifier that was free when it came down.
    std::span<const Touch> Touches() const { return touches; }
    std::optional<Vec2> TouchPosition(int id) const;

    /// Follows the newest finger still down, and stays where the last one lifted.
    Vec2 MousePosition() const { return mousePosition; }

    /// True for the one frame in which the key went down.
    bool WasPressed(Key key) const { return pressedKeys[static_cast<std::size_t>(key)]; }
    bool IsHeld(Key key) const { return heldKeys[static_cast<std::size_t>(key)]; }

    /// Where WASD or the arrows point: a unit vector, or zero. The canvas makes a finger on the stick
    /// of it. That finger stays out of the touch list, so it never shifts the others' places there.
    Vec2 KeyDirection() const;

    /// What the fingers did since the last frame, in order.
    std::span<const TouchChange> Changes() const { return changes; }

private:
    struct FingerReport {
        TouchChange::Kind kind;
        Finger finger;
        Vec2 position;
    };

    struct KeyReport {
        Key key;
        bool isDown;
    };

    struct ReleaseReport {};

    struct Contact {
        Finger finger;
        Touch touch;
    };

    using Keys = std::bitset<static_cast<std::size_t>(Key::Right) + 1>;

    void TakeReports();
    void Apply(const FingerReport& report);
    void Apply(const KeyReport& report);
    void Apply(const ReleaseReport& report);
    int LowestFreeId() const;

    std::vector<std::variant<FingerReport, KeyReport, ReleaseReport>> reports;
    std::vector<Contact> contacts; ///< Oldest first.
    std::vector<Touch> touches;
    std::vector<TouchChange> changes;
    Vec2 mousePosition{0};
    Keys heldKeys;
    Keys pressedKeys;
};

} // namespace engine
