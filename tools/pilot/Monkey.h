#pragma once

#include "tools/pilot/Hands.h"
#include "tools/pilot/Mishaps.h"
#include "tools/pilot/Route.h"
#include "tools/pilot/Watchdog.h"

/// Plays as nobody should. It follows the route carelessly or strays from it, presses whatever is on the
/// screen, and suffers every mishap, while the watchdog looks on. One seed gives one run.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed);

    /// Throws `Stuck`.
    void Play(int frames);

private:
    enum class Mood { Follow, Rush, Stray, Soar, Scribble, Rest };

    struct Stop {
        engine::Vec3 point;
        bool takesJump = false;
    };

    bool OnceIn(int frames) { return random.Range(0, frames) == 0; }
    void ChangeMood();
    void Travel();
    void Fight();
    void Soar();
    void FindRoute();
    void AddStops(const std::vector<Step>& steps);
    engine::Vec3 AlongRoute();
    void Scribble();
    void PressButtons();
    engine::Vec2 AnyPixel();

    Session& session;
    engine::RandomGenerator random;
    Mishaps mishaps;
    Watchdog watchdog;
    Hands hands;

    Mood mood = Mood::Rest;
    engine::Vec3 heading{0};
    std::vector<Stop> stops; ///< What is left of the route, the next one last.
    engine::Ref<engine::SceneObject> foe;
    engine::Ref<engine::SceneObject> lastTapped;
};
