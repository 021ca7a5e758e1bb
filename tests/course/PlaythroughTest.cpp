// The shipped course, played by the pilot through fingers alone.
#include "engine/scene/World.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/player/PlayerEnums.h"
#include "tests/support/Folders.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/Session.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

constexpr int kLastCheckPoint = 24;
constexpr int kFirstKitchenSpan = 15;
constexpr int kBossSpan = 23;
constexpr int kNoSkipSpan = 0; // Its screen has no replay.
constexpr std::array kHarmlessSpans{1, 2, 24};

// Both kinds of death need a peril on the route; they differ in whether the pilot answers with a
// replay or with what PerilOf returns.
enum class Death { None, ThenReplay, ThenWhatIsOffered };

// AllFlights fills many of these by position, so the order of name, from, to, weapon and death
// matters.
struct Flight {
    std::string name;
    int from = 0;
    // Empty means on to the win, past the last check point.
    std::optional<int> to;
    WeaponType weapon = WeaponType::None;
    Death death = Death::None;
    std::uint64_t seed = 1;
    std::set<std::string> choices;
    // Above zero it is the least number of rewarded ads; at zero the test wants an exact number,
    // taken from the answer.
    int paidPickups = 0;
};

// GoogleTest finds this by argument type, and PrintToStringParamName makes it the test's name, so
// names must be unique and hold only letters, digits and underscores.
void PrintTo(const Flight& flight, std::ostream* out)
{
    *out << flight.name;
}

// The choice depends on the check point: two weapons at 14, three at 15, five at 23, and three
// again at 24.
std::vector<WeaponType> WeaponsThatCanBeSavedAt(int checkPoint)
{
    std::vector weapons{WeaponType::None, WeaponType::Spoon};
    if (checkPoint >= kFirstKitchenSpan)
        weapons.push_back(WeaponType::BazookaFruit);
    if (checkPoint == kBossSpan)
        weapons.insert(weapons.end(), {WeaponType::BazookaRoket, WeaponType::Robot});
    return weapons;
}

std::vector<Flight> AllFlights()
{
    std::vector<Flight> flights;
    for (const std::uint64_t seed : {1, 2, 3})
        flights.push_back({.name = fmt::format("WholeCourseOnSeed{}", seed), .seed = seed});
    flights.push_back({.name = "BossAsTheRobot",
                       .from = kBossSpan,
                       .to = kBossSpan + 1,
                       .choices = {"robot"},
                       .paidPickups = 1});

    for (int span = 0; span <= kLastCheckPoint; ++span) {
        // The last span has no next check point, so its flights go on to the win.
        const auto to = span < kLastCheckPoint ? std::optional(span + 1) : std::nullopt;
        for (const WeaponType weapon : WeaponsThatCanBeSavedAt(span))
            flights.push_back(
                {fmt::format("Span{}WithWeapon{}", span, static_cast<int>(weapon)), span, to, weapon});
        if (std::ranges::count(kHarmlessSpans, span) > 0)
            continue;
        if (span != kNoSkipSpan)
            flights.push_back({fmt::format("Span{}AfterAReplay", span), span, to, {}, Death::ThenReplay});
        flights.push_back(
            {fmt::format("Span{}AfterAReviveOrSkip", span), span, to, {}, Death::ThenWhatIsOffered});
    }
    return flights;
}

/// The game's own analytics events, each as "name checkpoint".
std::vector<std::string> GameEventsIn(const std::string& journal)
{
    std::vector<std::string> events;
    std::istringstream lines(journal);
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record.contains("event") && record["params"].contains("check_point"))
            events.push_back(fmt::format("{} {}", record["event"].get<std::string>(),
                                         record["params"]["check_point"].get<std::string>()));
    }
    return events;
}

// In the order of the journal, the answer first. On a flight from 3 to 4 a revive is expected at 3
// but a skip at 4; then both completion events follow for 4.
std::vector<std::string> EventsToExpect(const Flight& flight, std::optional<Answer> answer)
{
    std::vector<std::string> events;
    if (answer == Answer::Revive || answer == Answer::Skip)
        events.push_back(
            fmt::format("{} {}", engine::NameOf(*answer), flight.from + (answer == Answer::Skip)));
    for (int checkPoint = flight.from + 1; checkPoint <= flight.to.value_or(kLastCheckPoint); ++checkPoint)
        for (const char* name : {"check_point_completed", "check_point_completed_1"})
            events.push_back(fmt::format("{} {}", name, checkPoint));
    return events;
}

class Playthrough : public testing::TestWithParam<Flight> {
protected:
    SessionOptions Options() const
    {
        const Flight& flight = GetParam();
        return {.app = {.assetFolders = {ShippedAssets()}, .dataFolder = data.Path(), .seed = flight.seed},
                .from = flight.from,
                .weapon = static_cast<int>(flight.weapon)};
    }

    // Belongs to the fixture, so the files can still be read after the session is gone.
    TemporaryFolder data;
};

TEST_P(Playthrough, ArrivesWithTheRightSaveAndEvents)
{
    const Flight& flight = GetParam();
    const bool isWhole = flight.from == 0 && !flight.to;
    std::optional<Answer> answer;
    int deaths = 0;
    {
        Session session(Options());
        if (flight.death != Death::None) {
            // A replay looks for the peril too, so that the flight fails here if nothing on the
            // route can kill.
            answer = PerilOf(RouteOf(flight.from));
            ASSERT_TRUE(answer) << "the route shows no way to die";
            if (flight.death == Death::ThenReplay)
                answer = Answer::Replay;
        }
        Pilot(session, {flight.to, answer, flight.choices, isWhole}).Fly();

        deaths = session.Deaths();
        EXPECT_GE(deaths, answer ? 1 : 0);
        EXPECT_EQ(session.HasWon(), !flight.to);
        EXPECT_EQ(session.ErrorCount(), 0);
        // Without paid pickups, a revive or a skip costs exactly one ad, as the bool compares as
        // 1; a replay or no planned death costs none.
        if (flight.paidPickups > 0)
            EXPECT_GE(session.RewardedAdsWatched(), flight.paidPickups) << "a replay makes it pay again";
        else
            EXPECT_EQ(session.RewardedAdsWatched(), answer == Answer::Revive || answer == Answer::Skip);
        EXPECT_EQ(engine::Scenes().SceneIndex(), kCourseScene);
    }

    const auto save = nlohmann::json::parse(data.Read("settings.json"));
    // A win from a later start leaves the last check point in c_p; only a whole course is expected
    // to end with 0.
    EXPECT_EQ(save["c_p"], isWhole ? 0 : flight.to.value_or(kLastCheckPoint));
    EXPECT_EQ(save["p_t"], isWhole ? 2 : 1);

    // A bot or the boss may kill the pilot at any time: each such death is one more replay.
    auto events = GameEventsIn(data.Read("analytics.jsonl"));
    // Taken out first, as their number varies; what is left must match in order.
    const auto replays =
        std::erase_if(events, [](const std::string& event) { return event.starts_with("replay "); });
    // Only the planned revive or skip is a death without a replay: 3 deaths with a revive leave 2
    // replays, with a planned replay 3.
    EXPECT_EQ(replays, deaths - (answer && answer != Answer::Replay));
    EXPECT_EQ(events, EventsToExpect(flight, answer));
}

INSTANTIATE_TEST_SUITE_P(Course, Playthrough, testing::ValuesIn(AllFlights()),
                         testing::PrintToStringParamName());

TEST(Repeatability, OneSeedGivesOneRunWithOrWithoutDrawing)
{
    // Each run gets its own folder, so no save passes from one to the next.
    const auto hashOf = [](std::uint64_t seed, bool draws) {
        const TemporaryFolder data;
        Session session({.app = {.assetFolders = {ShippedAssets()}, .dataFolder = data.Path(), .seed = seed},
                         .from = kBossSpan,
                         .shotFolder = draws ? data.Path() : ""});
        Pilot(session, {.to = kBossSpan + 1}).Fly();
        return session.StateHash();
    };
    const std::uint64_t hash = hashOf(5, false);
    EXPECT_EQ(hashOf(5, true), hash);
    // Without this a hash that never changes would pass.
    EXPECT_NE(hashOf(6, false), hash);
}

} // namespace
