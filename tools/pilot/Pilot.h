#pragma once

#include "tools/pilot/Control.h"
#include "tools/pilot/Hands.h"
#include "tools/pilot/Route.h"

#include <map>
#include <memory>
#include <set>

class Session;
class Survey;

struct FlightPlan {
    std::optional<int> to;         ///< Stops once this checkpoint is completed; else at the win screen.
    std::optional<Answer> peril;   ///< Dies once on purpose, where the route first shows how, and answers so.
    std::set<std::string> choices; ///< Selects among the route's alternatives.
    bool restarts = false;         ///< Goes on from the win screen to the start of the next play-through.
    std::optional<std::uint64_t> newcomer; ///< Plays with a first-time player's hands, from this seed.
    Survey* survey = nullptr;              ///< Looks round now and then where the route stands still.
};

/// The pilot got no further. The message says where.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the course along its route. It reads the world freely, but acts only through its hands.
class Pilot {
public:
    Pilot(Session& session, FlightPlan plan);

    /// Throws `Stuck`.
    void Fly();

private:
    /// Thrown through the steps under way when a death puts the character on a checkpoint.
    struct Interruption {
        int nextSpan;
    };

    void FlySpan();
    void Restart();
    void Follow(const std::vector<Step>& steps);
    void Take(const Step& step);
    void Go(const Target& target, float within, bool lands);
    void Rise(const Target& target);
    void AwaitArrival(const Step& step, bool mustArriveAnew);
    void Fight(const Step& step);
    void Fire();
    void Perish(const Step& step);

    /// Steers towards `point` and gives the level distance that is left, from where the character will be
    /// once the hands have done it.
    float HeadFor(engine::Vec3 point);
    void Idle();

    /// Runs one frame of play, and then sees to whatever has come between the player and the game.
    void Frame();
    void SeeToScreens();
    void AnswerDeath();
    Control& AwaitAny(std::initializer_list<Control*> controls);
    void TapThrough(Control& control);
    void SitOutAdvertisement();
    void PhotographOnce(const std::string& name);
    [[noreturn]] void GiveUp(std::string_view reason) const;

    Session& session;
    FlightPlan plan;
    std::unique_ptr<Hands> hands;
    std::map<int, int> attempts; ///< At each span.
    int span = 0;
    int framesInSpan = 0;
    int framesInStep = 0;
    std::string origin; ///< Of the step under way.
    Answer answer = Answer::Replay;
    std::set<std::string> photographed;

    Control jump{"JumpButton"};
    Control fruit{"FruitButton"};
    Control rocket{"RocketButton"};
    Control robotGun{"RobotGunButton"};
    Control robotRocket{"RobotRocketButton"};
    Control carryOn{"ContinueButton"};
    Control revive{"ReviveButton"};
    Control declineRevive{"ReviveDecline"};
    Control skip{"SkipButton"};
    Control declineSkip{"SkipDecline"};
    Control replay{"ReplayButton"};
    Control backToStart{"BackToStartButton"};
    Control playAgain{"PlayAgainButton"};
    Control rate{"FourStarsButton"};
};
