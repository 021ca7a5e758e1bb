#pragma once

#include "sdk/Mediation.h"
#include "sdk/local/Placeholder.h"

#include <optional>

namespace engine {
class Engine;
}

namespace sdk {

/// The full-screen placeholder. As on a phone, the game beneath it is in the background, so the card
/// counts down by the engine's uptime.
class AdCard {
public:
    explicit AdCard(engine::Engine& engine);

    /// Covers the game. `onClose` runs between frames once the player has closed the card, after the
    /// game's return to the foreground.
    void Open(AdFormat format, float countdown, std::function<void(bool wasWatched)> onClose);

    bool IsUp() const { return picture.IsShown(); }
    bool IsCountdownOver() const { return IsUp() && SecondsLeft() <= 0; }

private:
    void Advance();
    void Refresh();
    double SecondsLeft() const;

    engine::Engine& engine;
    Placeholder picture{"AdCard"};
    bool isRewarded = false;
    float duration = 0;
    double endTime = 0;
    std::optional<bool> closedAfterWatching; ///< Set by the close button.
    std::function<void(bool)> closeCallback;
};

} // namespace sdk
