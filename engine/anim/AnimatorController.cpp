/*
 * Reads state machines from data and refuses those that do not hold together. Each written
 * condition becomes a parameter's identifier, a threshold and a kind judged from its form alone.
 * Whether such a parameter is declared is settled later, by the controller's check, as
 * declarations and layers meet only there. Each layer checks its own state names, so that the
 * player can look them up without handling a miss.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

// Words are split at white space, so 'speed>0.5' is one word and passes here as a bool's name,
// while an empty text has no words and is refused.
AnimatorCondition ParseCondition(const std::string& text, const Node& where)
{
    std::istringstream stream(text);
    const std::vector<std::string> words(std::istream_iterator<std::string>{stream}, {});

    // Kind and threshold keep their defaults, Bool and 0.5: 'name' holds at 1, as 1 > 0.5, and
    // 'not name' at 0, as 0 < 0.5.
    if (words.size() == 1 || (words.size() == 2 && words[0] == "not"))
        return {.parameter = Animator::IdOf(words.back()), .wantsAbove = words.size() == 1};
    if (words.size() != 3 || (words[1] != ">" && words[1] != "<"))
        where.Refuse("'" + text + "' is not 'name', 'not name', 'name > number' or 'name < number'");

    // The refusal above must not return, since a third word is read here.
    const Node number{.kind = Node::Kind::Text, .line = where.line, .file = where.file, .text = words[2]};
    return {Animator::IdOf(words[0]), ParameterKind::Float, words[1] == ">", ReadValue<float>(number)};
}

bool NamesOnlyItsStates(const AnimatorLayer& layer)
{
    const auto isState = [&](const std::string& name) { return layer.states.contains(name); };
    return isState(layer.start) && std::ranges::all_of(layer.transitions, [&](const auto& transition) {
               return isState(transition.to) && std::ranges::all_of(transition.from, isState) &&
                      std::ranges::all_of(transition.except, isState);
           });
}

// Compares identifiers, as a parsed condition no longer has its parameter's name. A trigger cannot
// stand among the conditions, since those are parsed as Bool or Float.
bool UsesOnlyItsParameters(const AnimatorController& controller)
{
    const auto isDeclared = [&](int id, ParameterKind kind) {
        return std::ranges::any_of(controller.parameters, [&](const auto& parameter) {
            return Animator::IdOf(parameter.first) == id && parameter.second == kind;
        });
    };
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorTransition& transition : layer.transitions) {
            if (transition.trigger &&
                !isDeclared(Animator::IdOf(*transition.trigger), ParameterKind::Trigger))
                return false;
            for (const AnimatorCondition& condition : transition.when)
                if (!isDeclared(condition.parameter, condition.kind))
                    return false;
        }
    }
    return true;
}

} // namespace

bool TextList::Has(std::string_view text) const
{
    return std::ranges::find(*this, text) != end();
}

void ReadPlain(const Node& node, TextList& list)
{
    list = {node.IsText() ? std::vector{node.text} : ReadValue<std::vector<std::string>>(node)};
}

void ReadPlain(const Node& node, AnimatorConditions& conditions)
{
    conditions.clear();
    for (const std::string& text : ReadValue<TextList>(node))
        conditions.push_back(ParseCondition(text, node));
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields)
{
    fields.Optional("from", &AnimatorTransition::from);
    fields.Optional("except", &AnimatorTransition::except);
    fields.Required("to", &AnimatorTransition::to);
    fields.Optional("trigger", &AnimatorTransition::trigger);
    fields.Optional("when", &AnimatorTransition::when);
    fields.Optional("after", &AnimatorTransition::after);
    fields.Optional("fade", &AnimatorTransition::fade);
    fields.Optional("restart", &AnimatorTransition::restart);
}

// `except` wins over `from`. Without `restart`, a transition from any state to 'run' is passed
// over in 'run' itself, or it would begin that state again whenever its conditions held.
bool AnimatorTransition::Leaves(std::string_view state) const
{
    return (from.empty() || from.Has(state)) && !except.Has(state) && (restart || state != to);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields)
{
    fields.Required("start", &AnimatorLayer::start);
    fields.Required("states", &AnimatorLayer::states);
    fields.Optional("transitions", &AnimatorLayer::transitions);
    fields.Optional("mask", &AnimatorLayer::mask);
    fields.Optional("weight", &AnimatorLayer::weight);
    fields.Check("the layer names a state that it does not have", NamesOnlyItsStates);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields)
{
    fields.Optional("parameters", &AnimatorController::parameters);
    fields.Required("layers", &AnimatorController::layers);
    fields.Check("a transition uses a parameter that is not declared, or is of another kind",
                 UsesOnlyItsParameters);
}

} // namespace engine
