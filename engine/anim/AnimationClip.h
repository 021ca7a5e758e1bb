#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Math.h"

#include <map>
#include <vector>

namespace engine {

struct Node;

/// How far an object is from the pose in which it was placed.
struct PoseOffset {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float t);

/// A vector that changes over a clip, whose time runs from 0 to 1.
struct Keyframes {
    struct Key {
        float time = 0;
        Vec3 value;
    };

    std::vector<Key> keys;
    bool isEvenlySpaced = false; ///< The keys have no times of their own.

    bool IsEmpty() const { return keys.empty(); }

    /// Needs at least one key.
    Vec3 At(float time, bool loops, bool isLinear) const;
};

/// One value, a list of evenly spaced values, or a map from times to values.
void ReadPlain(const Node& node, Keyframes& frames);

/// What a clip does to one object.
struct AnimationTrack {
    Keyframes at;
    Keyframes turn;
    Keyframes size;
    Vec3 spin{0};
    float shift = 0;
    bool linear = false;

    static void Describe(Fields<AnimationTrack>& fields);

    bool Turns() const { return !turn.IsEmpty() || spin != Vec3(0); }
    PoseOffset Sample(float time, bool loops) const;
};

/// A movement of named objects, with the messages that it sends on the way.
class AnimationClip final : public DataAsset {
public:
    float length = 1; ///< Seconds.
    bool loop = true;
    std::map<std::string, AnimationTrack> tracks;
    std::map<float, std::string> events;

    static void Describe(Fields<AnimationClip>& fields);
};

} // namespace engine
