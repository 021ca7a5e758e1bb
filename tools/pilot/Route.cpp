/*
 * Turns route definitions into trees of Step and searches them. RouteOf finds the definition under
 * the span's number and has it read as a list of steps. ReadPlain takes the verb of a step first
 * and the details after it, and is reached again for steps nested under `peril`, `then` and
 * `else`. PerilOf walks the finished tree.
 */
#include "tools/pilot/Route.h"

#include "engine/data/AssetLibrary.h"

#include <fmt/core.h>

using namespace engine;

constexpr EnumNames<Step::Kind, 11> NamesOf(Step::Kind)
{
    using enum Step::Kind;
    return {{{"go", Go},
             {"pass", Pass},
             {"jump", Jump},
             {"rise", Rise},
             {"wait", Wait},
             {"await", Await},
             {"until", Until},
             {"fight", Fight},
             {"if", If},
             {"choice", Choice},
             {"peril", Peril}}};
}

namespace {

template <class V>
void ReadInto(const Node& node, V& value)
{
    value = ReadValue<V>(node);
}

void ReadDetail(const Node& entry, Step& step)
{
    // Fields are not matched to the verb: `within` on a `wait` is read, and then has no effect.
    if (entry.key == "at")
        ReadInto(entry, step.at);
    else if (entry.key == "within")
        ReadInto(entry, step.within);
    else if (entry.key == "along")
        ReadInto(entry, step.along);
    else if (entry.key == "offers")
        ReadInto(entry, step.offers);
    else if (entry.key == "then")
        ReadInto(entry, step.steps);
    else if (entry.key == "else")
        ReadInto(entry, step.otherwise);
    else
        entry.Refuse(fmt::format("unknown field '{}'", entry.key));
}

} // namespace

void ReadPlain(const Node& node, Target& target)
{
    if (node.IsText())
        target.name = node.text;
    else
        ReadInto(node, target.point);
}

void ReadPlain(const Node& node, Step& step)
{
    if (node.AsMap().empty())
        node.Refuse("expected a step");
    const Node& verb = node.items.front();
    // The verb is a key, so it is wrapped as a text node to be read by name, with its own line and
    // file kept.
    step.kind = ReadValue<Step::Kind>(
        {.kind = Node::Kind::Text, .line = verb.line, .file = verb.file, .text = verb.key});
    step.origin = fmt::format("{}:{}", *node.file, node.line);
    if (step.kind == Step::Kind::Wait)
        ReadInto(verb, step.seconds);
    else if (step.kind == Step::Kind::Peril)
        ReadInto(verb, step.steps);
    else
        ReadInto(verb, step.target);

    for (const Node& entry : std::span(node.items).subspan(1))
        ReadDetail(entry, step);
    // Pilot::Fight indexes this list at once and wraps round by its size, so it must not be empty.
    if (step.kind == Step::Kind::Fight && step.along.empty())
        node.Refuse("a fight needs points to run 'along'");
}

std::vector<Step> RouteOf(int span)
{
    const Node* steps = Assets().FindDefinition("route", std::to_string(span));
    if (!steps)
        throw DataError(fmt::format("route: there are no steps for span {}", span));
    return ReadValue<std::vector<Step>>(*steps);
}

// Depth first: both branches count, whichever the play will take, and a peril without `offers`
// gives Replay.
std::optional<Answer> PerilOf(const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Peril)
            return step.offers;
        for (const auto* branch : {&step.steps, &step.otherwise})
            if (const auto offers = PerilOf(*branch))
                return offers;
    }
    return std::nullopt;
}
