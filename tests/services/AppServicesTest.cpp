#include "engine/data/AssetLibrary.h"
#include "services/AppReviewManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"
#include "tests/services/ServiceTest.h"

using namespace engine;
using namespace Zorvik::RemoteConfig;
using namespace testing;
using Zorvik::Tracking::TrackingManager;

namespace {

using Tracking = ServiceTest;

TEST_F(Tracking, WhatComesBeforeTheServiceIsDroppedAndTheRestKeepsItsTypes)
{
    // Neither early event may reach the journal: the first has no manager yet, and the second
    // comes before the frames in which the service gets ready.
    TrackingManager::TrackEvent("before the manager");
    Place(
        "[{template: TrackingManager, TrackingManager: {trackerTypes: [SecondaryAnalytics, AppServices]}}]");
    TrackingManager::TrackEvent("before the service");
    RunFor(0.5f);

    // The expected lines fix the types too: 1 and -2 stay numbers, but a level is sent as a
    // string, so `TrackLevelCompleted(12, 95)` gives level "12" and play_time 95.
    TrackingManager::TrackEvent("a", "n", 1, "m", -2);
    TrackingManager::TrackEvent("b", "s", "x", "t", "y", "n", 3);
    TrackingManager::TrackLevelStart(12);
    TrackingManager::TrackLevelCompleted(12, 95);
    TrackingManager::TrackLevelFail(3, 4);
    TrackingManager::TrackUserProperty("is_developer", "true");
    EXPECT_THAT(TakeJournal(),
                ElementsAre(R"({"event":"a","params":{"n":1,"m":-2}})",
                            R"({"event":"b","params":{"s":"x","t":"y","n":3}})",
                            R"({"event":"play_level","params":{"level":"12"}})",
                            R"({"event":"finish_level","params":{"level":"12","play_time":95}})",
                            R"({"event":"fail_level","params":{"level":"3","play_time":4}})",
                            R"({"user_property":"is_developer","value":"true"})"));
}

TEST_F(Tracking, TheManagerSwitchesTheLogOn)
{
    // No frame runs after `Place`, so "heard" arrives only if the manager switches the log on
    // while it is being placed.
    SetLogEnabled(false);
    LogWarning("dropped");
    Place("[{template: TrackingManager}]");
    LogWarning("heard");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("heard"));
}

TEST_F(Tracking, WithoutConsentOnlyScreensAreTracked)
{
    // Set before the manager exists, so the choice has to survive the manager's start.
    TrackingManager::SetEnableUserDataCollected(false);
    Place("[{template: TrackingManager}]");
    RunFor(0.5f);
    TrackingManager::TrackEvent("event");
    TrackingManager::TrackUserProperty("name", "value");
    TrackingManager::TrackLevelStart(1);
    TrackingManager::TrackScreen("shop");
    EXPECT_THAT(TakeJournal(), ElementsAre(R"({"event":"screen_view","params":{"screen_name":"shop"}})"));
}

class RemoteConfiguration : public ServiceTest {
protected:
    RemoteConfiguration()
    {
        using enum RemoteConfigType;
        // The first "count" must win over the second: it reads as an INT, and asking for it as a
        // BOOL is an error. "12ab" is no integer, so "broken" has no usable default.
        asset.RemoteConfigList = {{"flag", BOOL, " TRUE "},
                                  {"count", INT, "+7"},
                                  {"word", STRING, " Hi "},
                                  {"broken", INT, "12ab"},
                                  {"count", BOOL, "true"}};
        // 4294967338 is 2^32 + 42; it does not fit in 32 bits, and the tests expect the low part,
        // 42.
        profile.remoteValues = {{"count", "4294967338"}, {"broken", "5"}};
    }

    // Starts the managers afresh from what `asset` and `profile` hold now, so change those first.
    // The old managers have to go before the new ones are placed, as one test launches five times
    // in a row.
    RemoteConfigManager& Launch()
    {
        RemoveManagers();
        Place("[{template: RemoteConfigManager}, {template: TrackingManager}]");
        RunFor(1);
        return *RemoteConfigManager::Instance();
    }

    // Refers to the loaded asset itself, so a change reaches the next launch. It is bound before
    // the constructor's body writes through it.
    RemoteConfigData& asset = *Assets().Find<RemoteConfigData>("RemoteConfigData");
};

TEST_F(RemoteConfiguration, AFetchOverwritesTheDefaults)
{
    const RemoteConfigManager& remote = Launch();
    EXPECT_EQ(remote.FetchStatus, RemoteFetchStatus::FetchFinish);
    EXPECT_EQ(remote.GetInt("count"), 42);
    EXPECT_EQ(remote.GetInt("broken"), 5);
    EXPECT_EQ(remote.GetString("word"), " Hi ") << "the service gets the default as it was authored";
    EXPECT_THAT(log.TakeInfos(),
                ElementsAre(HasSubstr("initialised correctly"), HasSubstr("Fetching"),
                            "RemoteConfig configured and ready!", "Fetch completed successfully!",
                            StartsWith("Remote data loaded and ready (last fetch time 2025-01-01"),
                            "<color=cyan>flag = True</color>", "<color=cyan>count = 42</color>",
                            "<color=cyan>word =  Hi </color>", "<color=cyan>broken = 5</color>",
                            "RemoteConfig Fetched True"));
}

TEST_F(RemoteConfiguration, WithFetchingOffTheDefaultsHoldAndBadReadsAreNeutral)
{
    asset.isGetRemoteConfig = false;
    const RemoteConfigManager& remote = Launch();
    EXPECT_TRUE(remote.isFetchSuccess);
    EXPECT_TRUE(remote.GetBool("flag"));
    // The launch writes the normalised text back into the asset: " TRUE " becomes "True".
    EXPECT_EQ(asset.RemoteConfigList[0].value, "True");
    EXPECT_EQ(remote.GetInt("count"), 7);
    // Read without the service, the default is trimmed; after a fetch it keeps its spaces.
    EXPECT_EQ(remote.GetString("word"), "Hi");

    // A bad read logs an error and returns 0 or false. "broken" is not found at all, while "count"
    // is found with the wrong type.
    EXPECT_EQ(remote.GetInt("broken"), 0);
    EXPECT_FALSE(remote.GetBool("count"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("REMOTE CONFIG : cannot find parameter : broken", HasSubstr("another type")));
}

TEST_F(RemoteConfiguration, EveryFailureFinishesTheFetchWithTheDefaults)
{
    using enum sdk::FetchOutcome;
    const std::pair<sdk::FetchOutcome, std::string> cases[] = {
        {Throttled, "Fetch throttled until 2025-01-01 01:00"},
        {Failed, "Fetch failed for unknown reason"},
        {Invalid, "Fetch encountered an error."},
        {Canceled, "Fetch canceled."},
        {Pending, "Latest Fetch call still pending."},
    };
    for (const auto& [outcome, line] : cases) {
        profile.fetch = outcome;
        const RemoteConfigManager& remote = Launch();
        // Taking the lines in every round keeps the rounds apart; the last two are the reason and
        // the closing report.
        const Lines lines = log.TakeInfos();
        EXPECT_THAT(Lines(lines.end() - 2, lines.end()),
                    ElementsAre(StartsWith(line), "RemoteConfig Fetched False"));
        // True although the log says False: the flag is also set when the defaults stand in for a
        // failed fetch.
        EXPECT_TRUE(remote.isFetchSuccess);
        EXPECT_EQ(remote.FetchStatus, RemoteFetchStatus::FetchFinish);
        EXPECT_EQ(remote.GetInt("count"), 7);
    }
}

TEST_F(RemoteConfiguration, ItNeverFinishesWithoutAnAnswer)
{
    // The fetch does not even begin, and the defaults are not loaded either: "count" reads 0 with
    // an error, not 7.
    profile.dependencies = sdk::DependencyStatus::Outdated;
    EXPECT_EQ(Launch().FetchStatus, RemoteFetchStatus::NotFetch);
    EXPECT_THAT(log.TakeInfos(), ElementsAre(EndsWith("Outdated")));
    EXPECT_EQ(RemoteConfigManager::Instance()->GetInt("count"), 0);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));

    profile.dependencies = sdk::DependencyStatus::Available;
    profile.fetch = sdk::FetchOutcome::NeverEnds;
    EXPECT_EQ(Launch().FetchStatus, RemoteFetchStatus::Fetching);
    EXPECT_FALSE(RemoteConfigManager::Instance()->isFetchSuccess);
}

using RemoteKeys = ServiceTest;

TEST_F(RemoteKeys, TheAuthorsCheckNamesTheFirstFaultAndPassesTheShippedList)
{
    using enum RemoteConfigType;
    // The index is that of the first faulty element, so "yes" at 0 is reported before the empty
    // name at 1. A wide space counts as empty, -1 is valid, 2147483648 is one more than an int
    // holds, and a repeated key is blamed on its later entry.
    const std::pair<std::vector<RemoteConfigEntry>, std::string> cases[] = {
        {Assets().Find<RemoteConfigData>("RemoteConfigData")->RemoteConfigList, ""},
        {{{"a", STRING, "\u3000"}}, "element 0 : name or default value MUST NOT EMPTY"},
        {{{"a", INT, "-1"}, {"b", INT, "2147483648"}}, "element 1 : default value IS INVALID"},
        {{{"a", BOOL, "yes"}, {"", INT, "1"}}, "element 0 : default value IS INVALID"},
        {{{"a", INT, "1"}, {"b", INT, "1"}, {"a", INT, "1"}}, "element 2 : Key is already existed"},
    };
    for (const auto& [list, expected] : cases) {
        // Filled beforehand, so that a valid list has to clear it.
        std::string message = "stale";
        EXPECT_EQ(RemoteConfigData::IsValidRemoteConfigList(list, message), expected.empty());
        EXPECT_EQ(message, expected);
    }
}

class Review : public ServiceTest {
protected:
    // Returns the info lines since the last take, so the first call in a test also brings those of
    // the start-up.
    Lines Rate()
    {
        AppReviewManager::Instance()->RateAndReview();
        RunFor(1);
        return log.TakeInfos();
    }

    SceneObject& manager = Place("[{template: AppReviewManager}]");
};

TEST_F(Review, EachLaunchUsesItsInformationUp)
{
    RunFor(1);
    EXPECT_THAT(Rate(), ElementsAre("start init review", "init review complete", "Open Review",
                                    HasSubstr("request 1")));
    // The first rating used up the information requested at start-up, so this one has to request
    // anew after "Open Review".
    EXPECT_THAT(Rate(), ElementsAre("Open Review", "start init review", "init review complete",
                                    HasSubstr("request 2")));
}

TEST_F(Review, AnEarlyRatingReplacesTheStartUpRequest)
{
    // One frame begins the start-up request without finishing it. The rating asks again, and the
    // log shows two starts but one completion.
    RunFrames(1);
    EXPECT_THAT(Rate(), ElementsAre("start init review", "Open Review", "start init review",
                                    "init review complete", HasSubstr("request 2")));
}

TEST_F(Review, AFailureOpensTheStorePageOnceButNotAtStartUp)
{
    // The identifier needs escaping: the space becomes %20, the ampersand %26 and the accented
    // letter its two UTF-8 bytes, while the dot stays.
    theEngine.Make<Application>(DeviceProfile{.identifier = "a.b c&\u00e9"});
    profile.review = sdk::ReviewOutcome::RequestError;
    // The start-up request fails here. Its lines are taken by the first `Rate`, where a page
    // opened at start-up would break `Times(1)`.
    RunFor(1);
    for (const auto outcome : {sdk::ReviewOutcome::RequestError, sdk::ReviewOutcome::LaunchError}) {
        profile.review = outcome;
        EXPECT_THAT(
            Rate(),
            Contains("Opening https://store.example/store/apps/details?id=a.b%20c%26%C3%A9").Times(1));
    }
}

using Launching = ServiceTest;

TEST_F(Launching, AllManagersStartOnceAndOutlastTheirScene)
{
    assets.Write("scenes/loading.yaml", "[{template: Services}]");
    // The second load brings the same managers again, yet five behaviours and single start lines
    // must remain.
    for (int load = 0; load < 2; ++load) {
        Scenes().LoadScene(0);
        RunFor(1);
    }
    EXPECT_THAT(Scenes().FindAll<Behaviour>(), SizeIs(5));
    EXPECT_THAT(log.TakeInfos(), AllOf(Contains(HasSubstr("messaging is set up")).Times(1),
                                       Contains("RemoteConfig Fetched True").Times(1)));
}

} // namespace
