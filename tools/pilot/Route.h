#pragma once

#include "engine/data/Fields.h"

/// A place on the course: a point in the world, or the nearest active object of a name, which may move.
struct Target {
    engine::Vec3 point{0};
    std::string name;
};

void ReadPlain(const engine::Node& node, Target& target);

/// What the pilot answers on a death screen. `Restart` is all that the no-skip screen offers.
enum class Answer { Replay, Revive, Skip, Restart };

constexpr engine::EnumNames<Answer, 4> NamesOf(Answer)
{
    using enum Answer;
    return {{{"replay", Replay}, {"revive", Revive}, {"skip", Skip}, {"restart", Restart}}};
}

/// One thing for the pilot to do. docs/pilot.md describes each.
struct Step {
    enum class Kind { Go, Pass, Jump, Rise, Wait, Await, Until, Fight, If, Choice, Peril };

    Kind kind = Kind::Go;
    Target target;
    engine::Vec3 at{0};
    std::optional<float> within;
    float seconds = 0;
    Answer offers = Answer::Replay;
    std::vector<engine::Vec3> along;
    std::vector<Step> steps;
    std::vector<Step> otherwise;
    std::string origin; ///< File and line, to say where the pilot got stuck.
};

void ReadPlain(const engine::Node& node, Step& step);

/// The steps that lead from checkpoint `span` to the next, from the files in `assets/route/`.
std::vector<Step> RouteOf(int span);

/// What the first way to die among the steps offers, if there is one.
std::optional<Answer> PerilOf(const std::vector<Step>& steps);
