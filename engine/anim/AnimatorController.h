#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/data/EnumNames.h"

#include <optional>

namespace engine {

enum class ParameterKind { Trigger, Bool, Float };

constexpr EnumNames<ParameterKind, 3> NamesOf(ParameterKind)
{
    using enum ParameterKind;
    return {{{"trigger", Trigger}, {"bool", Bool}, {"float", Float}}};
}

/// A list of texts. Data may write a list of one without its brackets.
struct TextList : std::vector<std::string> {
    bool Has(std::string_view text) const;
};

void ReadPlain(const Node& node, TextList& list);

/// A test of a parameter. A bool is a number that is 0 or 1.
struct AnimatorCondition {
    int parameter = 0;
    ParameterKind kind = ParameterKind::Bool;
    bool wantsAbove = true;
    float threshold = 0.5f;

    bool Holds(float value) const { return wantsAbove ? value > threshold : value < threshold; }
};

/// Conditions that must all hold, each written as `name`, `not name`, `name > 0.5` or `name < 0.5`.
struct AnimatorConditions : std::vector<AnimatorCondition> {};

void ReadPlain(const Node& node, AnimatorConditions& conditions);

/// A way from some states of a layer to another.
struct AnimatorTransition {
    TextList from; ///< Empty for any state.
    TextList except;
    std::string to;
    std::optional<std::string> trigger;
    AnimatorConditions when;
    float after = 0;    ///< The part of the state's clip that must have played.
    float fade = 0.15f; ///< Seconds.
    bool restart = false;

    static void Describe(Fields<AnimatorTransition>& fields);

    bool Leaves(std::string_view state) const;
};

/// A state machine whose states are clips.
struct AnimatorLayer {
    std::string start;
    std::map<std::string, Ref<AnimationClip>> states;
    std::vector<AnimatorTransition> transitions;
    TextList mask; ///< Empty for the whole model.
    float weight = 1;

    static void Describe(Fields<AnimatorLayer>& fields);
};

/// Decides from an animator's parameters which clips it plays.
class AnimatorController final : public DataAsset {
public:
    std::map<std::string, ParameterKind> parameters;
    std::vector<AnimatorLayer> layers;

    static void Describe(Fields<AnimatorController>& fields);
};

} // namespace engine
