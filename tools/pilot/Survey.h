#pragma once

#include "engine/graphics/Image.h"
#include "engine/math/RandomGenerator.h"
#include "tools/pilot/Hands.h"
#include "tools/pilot/ViewJudge.h"

#include <optional>
#include <string>
#include <vector>

class Session;

/// Where the pilot stands still now and then, turns the camera round as a player's drags would, through
/// every yaw and across the rig's pitch range, and judges each view once the rig has settled.
class Survey {
public:
    Survey(Session& session, std::uint64_t seed);

    /// Whether it is time to look round again.
    bool IsDue() const;

    /// Looks round where the character stands in span `span`, with no other finger down. It takes some
    /// seconds, and stops early when play is interrupted or the character is carried along.
    void Look(int span);

    /// Saves pictures of the worst views in the session's folder for pictures, if it has one.
    void SaveWorst() const;

    /// Adds the counts and the worst views to the session's report.
    void NoteFigures() const;

private:
    struct View {
        int span = 0;
        engine::Vec3 place{0};
        float yaw = 0;
        float pitch = 0;
        Verdict verdict;
        std::optional<engine::Image> picture;

        /// Worse views come first.
        float Badness() const { return (verdict.IsInside() ? 2.0f : 0.0f) + 1 - verdict.seenShare; }
    };

    bool CanGoOn() const;
    bool TurnTo(float yaw, float pitch);
    void Judge(int span);
    void Frame();

    Session& session;
    engine::RandomGenerator random;
    ViewJudge judge;
    double nextAt = 0;
    int views = 0;
    int inside = 0;
    int hidden = 0;
    std::vector<View> worst;
    Hands hands;                   ///< Its own camera finger, for while the route's fingers are lifted.
    std::optional<int> checkPoint; ///< Where the look round began.
};
