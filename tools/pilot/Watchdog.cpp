/*
 * Each check first scans the errors that the session has logged, then, while the app is in the
 * foreground, the course, the character and the HUD. What is wrong at first sight ends the run at
 * once; a state that is in order for a while feeds a `Spell`, whose timer ends the run when it
 * passes its limit. Every complaint goes through `Bark`, which takes a picture and throws `Stuck`
 * with the frame, the span and the place.
 */
#include "tools/pilot/Watchdog.h"

#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/player/boosters/BtnBooster.h"
#include "game/player/hud/ButtonController.h"
#include "tools/pilot/Mishaps.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/Session.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kBeneathEverything = -200;

/// Whether a finger can reach a button that closes a screen and needs no advertisement.
bool HasWayOut()
{
    // Names are compared whole. On a screen whose exit is not listed here, the timers for held-up
    // play keep running.
    static constexpr std::string_view kExits[]{
        "ContinueButton", "ReviveDecline",   "SkipDecline",   "ReplayButton",  "BackToStartButton",
        "ShopClose",      "PlayAgainButton", "SettingsClose", "RefreshButton", "RatingDecline"};
    return std::ranges::any_of(ButtonsInReach(), [](const Ref<SceneObject>& button) {
        return std::ranges::count(kExits, button->Name()) > 0;
    });
}

} // namespace

void Watchdog::Check()
{
    // Errors come before the foreground test, so those logged in the background count too.
    for (const std::string& error : session.Errors())
        if (!mishaps.Explains(error))
            Bark("an error was logged (" + error + ")");
    if (!session.TheApp().IsInForeground())
        return;
    const Ref<RfHolder> course = RfHolder::Instance();
    // Without a course `CheckCourse` does not run, and its timers keep their counts.
    Limit(away, !course, Time().RealFrameTime());
    if (course)
        CheckCourse(*course->player);
}

void Watchdog::CheckCourse(const Player& player)
{
    // Written as a negation so that a height that is NaN is caught as well.
    if (!(player.Position().y > kBeneathEverything))
        Bark("the character falls for ever");
    if (player.isGrounded)
        lastFoothold = player.Position();
    if (glm::distance(player.Object().Scale(), Vec3(1)) > 0.01f)
        Bark("the character has changed its size");

    const ButtonController& hud = *UIManager::Instance()->ButtonController;
    if (player.Damageable->HasSheild && !hud.btShield()->use)
        Bark("the shield has outlasted its countdown");

    const bool hasHud = hud.IsVisible();
    const bool isHeldUp = Time().IsPaused() || player.isDie || player.isCannotMove || !hasHud;
    const bool isOnItsOwn = isHeldUp && !HasWayOut();
    const float seconds = Time().RealFrameTime();
    Limit(paused, isOnItsOwn && Time().IsPaused(), seconds);
    Limit(dead, isOnItsOwn && player.isDie, seconds);
    Limit(frozen, isOnItsOwn && player.isCannotMove, seconds);
    Limit(withoutHud, isOnItsOwn && !hasHud, seconds);
    Limit(aboard, !player.Object().IsActive(), Time().FrameTime());
}

void Watchdog::Limit(Spell& spell, bool holds, float seconds)
{
    // One frame out of the state starts the count again: 2.9 s of pause, a free frame and 2.9 s
    // more stay below a limit of 3.
    spell.seconds = holds ? spell.seconds + seconds : 0;
    if (spell.seconds > spell.mostSeconds)
        Bark(spell.complaint);
}

void Watchdog::Bark(std::string_view complaint) const
{
    session.Photograph("stuck");
    const auto text = [](Vec3 point) {
        return fmt::format("[{:.1f}, {:.1f}, {:.1f}]", point.x, point.y, point.z);
    };
    const Ref<RfHolder> course = RfHolder::Instance();
    throw Stuck(fmt::format("{}: in frame {} of span {}, at {}, last on the ground at {}", complaint,
                            session.FrameCount(), Profile().checkPoint,
                            text(course ? course->player->Position() : Vec3(0)), text(lastFoothold)));
}
