#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <string>

class Mishaps;
class Player;
class Session;

/// Watches a session for what must never happen, whatever the player does: an error line that no mishap
/// explains, an endless fall, or a state that nothing leads out of.
class Watchdog {
public:
    Watchdog(Session& session, const Mishaps& mishaps) : session(session), mishaps(mishaps) {}

    /// Call it after every frame. Throws `Stuck`.
    void Check();

private:
    /// A state that is in order for a while.
    struct Spell {
        const char* complaint;
        float mostSeconds;
        float seconds = 0;
    };

    void CheckCourse(const Player& player);
    void Limit(Spell& spell, bool holds, float seconds);
    [[noreturn]] void Bark(std::string_view complaint) const;

    Session& session;
    const Mishaps& mishaps;
    engine::Vec3 lastFoothold{0};

    Spell away{"the course never comes", 30};
    Spell paused{"play is paused with no screen to leave it by", 3};
    Spell dead{"the character stays dead with no screen", 5};
    Spell frozen{"the character stays frozen with no screen", 5};
    Spell withoutHud{"the HUD stays away with no screen", 10};
    Spell aboard{"the character never gets off", 30};
};
