#include "engine/canvas/Button.h"
#include "engine/scene/Behaviour.h"
#include "tests/sdk/StandInTest.h"

using namespace engine;
using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The game beneath the advertisements.
struct Game final : Behaviour {
    void OnFocusChanged(bool hasFocus) override { told.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnForeground() override { told.emplace_back("foreground"); }
    void OnFrame() override { ++frames; }
    // Empties the list as it reads it, so each expectation covers just the events since the one
    // before.
    std::vector<std::string> Told() { return std::exchange(told, {}); }

    std::vector<std::string> told;
    int frames = 0;
};

class LocalAds : public StandInTest {
protected:
    LocalAds()
    {
        // The inner lambda takes and ignores any arguments, so one helper fits events of different
        // signatures.
        const auto note = [this](const char* what) {
            return [this, what](auto&&...) { game.told.push_back(what); };
        };
        for (const auto& [name, format] : NamesOf(AdFormat{})) {
            ads.Events(format).displayed.Add(game, note("displayed"));
            ads.Events(format).revenuePaid.Add(game, note("paid"));
            ads.Events(format).rewardReceived.Add(game, note("reward"));
            ads.Events(format).hidden.Add(game, note("hidden"));
        }
        Named<Button>("GameButton").onClick.Add(game, note("click"));
        ads.Initialize({});
        RunFor(0.5f);
    }

    void Show(AdFormat format)
    {
        ads.Load(format, "unit");
        RunFor(0.5f);
        ads.Show(format, "unit", "test");
    }

    Mediation& ads = The<Mediation>();
    Game& game = Place("[{name: GameButton, Canvas: {}, Raycaster: {}, Button: {}}]").Add<Game>();
};

TEST_F(LocalAds, ACardCoversTheGameAndGivesItBackBeforeTheRewardAndTheClose)
{
    Show(AdFormat::Rewarded);
    // Show only asks: the card comes up, and the game is told, in the next frame.
    EXPECT_THAT(game.Told(), IsEmpty());
    const int frames = game.frames;
    RunFrames(1);
    Tap("GameButton");
    // The tap on the covered button gave no click, and neither the frame that brought the card nor
    // those run by Tap reached Game.
    EXPECT_THAT(game.Told(), ElementsAre("blur", "displayed", "paid"));
    EXPECT_EQ(game.frames, frames);

    WatchAndClose();
    EXPECT_THAT(game.Told(), ElementsAre("foreground", "focus", "reward", "hidden"));
    EXPECT_EQ(standIns.Ads().RewardedWatched(), 1);
    // A shown advertisement is used up and has to be loaded again.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(LocalAds, ClosingEarlyEarnsNothing)
{
    Show(AdFormat::Rewarded);
    RunFor(0.5f);
    game.Told();
    Tap("AdClose");
    EXPECT_THAT(game.Told(), ElementsAre("foreground", "focus", "hidden"));
}

TEST_F(LocalAds, NeitherTheWindowNorASecondAdvertisementGetsPastACard)
{
    ads.Load(AdFormat::AppOpen, "unit");
    Show(AdFormat::Interstitial);
    // The app open was asked for first, but counts as not ready while a card is up; below it is
    // ready once the card has closed.
    EXPECT_FALSE(ads.IsReady(AdFormat::AppOpen, "unit"));
    RunFrames(1);
    // These calls stand for the window's own changes; under a card they must not wake the game.
    theEngine.SetForeground(false);
    theEngine.SetForeground(true);
    theEngine.SetFocus(true);
    EXPECT_THAT(game.Told(), ElementsAre("blur", "displayed", "paid"));

    WatchAndClose();
    EXPECT_TRUE(theEngine.IsInForeground());
    EXPECT_TRUE(ads.IsReady(AdFormat::AppOpen, "unit"));
}

TEST_F(LocalAds, ABannerAskedForEarlyAppearsOnceLoadedAndLetsFingersThrough)
{
    // The wish to be visible is kept for a banner that does not exist yet.
    ads.SetVisible(AdFormat::Banner, "unit", true);
    RunFor(0.5f);
    ads.CreateBanner("unit", AdAnchor::BottomCenter);
    EXPECT_FALSE(Named("AdBanner").IsActive());
    RunFor(0.5f);
    Tap("AdBanner/AdPanel");
    EXPECT_THAT(game.Told(), ElementsAre("displayed", "paid", "click"));

    // Both points are the middle of the banner's bottom edge. Pixels count up from the bottom,
    // giving y = 0; the layout counts down from the top, giving 720, the screen's height.
    const Rect pixels = ScreenRectOf(Named("AdBanner/AdPanel"));
    EXPECT_EQ(pixels.At({0.5f, 0}), Vec2(640, 0));
    EXPECT_EQ(ads.BannerLayout("unit").At({0.5f, 1}), Vec2(640, 720));
}

TEST_F(LocalAds, AFailedBannerOrRectangleTriesAgainAndAShownBannerRefreshesWhileInSight)
{
    profile.adRefreshInterval = 5;
    for (const AdFormat format : {AdFormat::MediumRectangle, AdFormat::Banner}) {
        ads.Events(format).loaded.Add(game, [this] { game.told.emplace_back("loaded"); });
        ads.Events(format).loadFailed.Add(game, [this](auto&&...) { game.told.emplace_back("failed"); });
        profile.ads[format].outcome = AdOutcome::NoFill;
        ads.SetVisible(format, "unit", true);
        if (format == AdFormat::Banner)
            ads.CreateBanner("unit", AdAnchor::BottomCenter);
        else
            ads.CreateMediumRectangle("unit", {0, 0});
        RunFor(0.5f);
        EXPECT_THAT(game.Told(), ElementsAre("failed"));
        profile.ads[format].outcome = AdOutcome::Shown;
        // The load failed within the first 0.5 s and is repeated 5 s later: nothing by 4.5 s,
        // loaded by 5.5 s.
        RunFor(4);
        EXPECT_THAT(game.Told(), IsEmpty());
        RunFor(1);
        EXPECT_THAT(game.Told(), ElementsAre("loaded", "displayed", "paid")) << NameOf(format) << " again";
    }

    // The banner has been up for a moment; the rectangle stays as it is.
    RunFor(5);
    EXPECT_THAT(game.Told(), ElementsAre("loaded", "displayed", "paid")) << "a new banner";
    profile.ads[AdFormat::Banner].outcome = AdOutcome::NoFill;
    RunFor(5);
    EXPECT_THAT(game.Told(), ElementsAre("failed"));
    EXPECT_TRUE(Named("AdBanner").IsActive()) << "it keeps the one it has";

    profile.ads.clear();
    theEngine.SetForeground(false);
    // Twelve seconds would hold two refreshes of 5 s, but none happens in the background, and none
    // is made up for at the moment of return.
    RunFor(12);
    theEngine.SetForeground(true);
    EXPECT_THAT(game.Told(), ElementsAre("foreground"));
    RunFor(5);
    EXPECT_THAT(game.Told(), ElementsAre("loaded", "displayed", "paid"));

    ads.SetVisible(AdFormat::Banner, "unit", false);
    RunFor(12);
    EXPECT_THAT(game.Told(), IsEmpty());
}

TEST_F(LocalAds, AFullScreenAdvertisementLoadingLeavesTheRectangleAndTheBannerAlone)
{
    ads.SetVisible(AdFormat::MediumRectangle, "unit", true);
    ads.CreateMediumRectangle("unit", {0, 0});
    ads.SetVisible(AdFormat::Banner, "unit", true);
    ads.CreateBanner("unit", AdAnchor::BottomCenter);
    RunFor(0.5f);
    ASSERT_TRUE(Named("AdRectangle").IsActive());
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        ads.Load(format, "unit");
        RunFor(0.5f);
        EXPECT_TRUE(Named("AdRectangle").IsActive()) << NameOf(format);
        EXPECT_TRUE(Named("AdBanner").IsActive()) << NameOf(format);
    }
}

using LocalAdsAtStart = StandInTest;

TEST_F(LocalAdsAtStart, LoadsAskedForBeforeTheServiceIsReadyWaitForIt)
{
    Mediation& ads = The<Mediation>();
    const Entity owner;
    std::vector<std::string> told;
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial}) {
        ads.Events(format).loaded.Add(owner, [&told, format] { told.emplace_back(NameOf(format)); });
        ads.Events(format).loadFailed.Add(owner, [&told](auto&&...) { told.emplace_back("failed"); });
    }
    // Both requests come before Initialize. They are carried out after the ready callback, and the
    // banner loads first although it was asked for last.
    ads.Load(AdFormat::Interstitial, "unit");
    ads.CreateBanner("unit", AdAnchor::BottomCenter);
    ads.SetVisible(AdFormat::Banner, "unit", true);
    ads.Initialize({owner, [&told] { told.emplace_back("ready"); }});
    RunFor(1);
    EXPECT_THAT(told, ElementsAre("ready", "Banner", "Interstitial"));
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "unit"));
    EXPECT_TRUE(Named("AdBanner").IsActive());
}

using LocalJournal = StandInTest;

TEST_F(LocalJournal, KeepsTypesAndOrderAndOneRecordALine)
{
    // The byte 0xff is not valid UTF-8 and comes out as U+FFFD. The integer stays 3, the
    // floating-point value is written as 2.0, and z, n, d are not sorted.
    const AnalyticsParameter parameters[] = {{"z", "a\n\"\xff"}, {"n", std::int64_t{3}}, {"d", 2.0}};
    The<AppServices>().LogEvent("e", parameters);
    The<AppServices>().LogEvent("bare", {});
    The<AppServices>().SetUserProperty("p", "v");
    The<Attribution>().ReportAdRevenue({.currency = "USD", .revenue = 0.5});

    EXPECT_THAT(TakeJournal(),
                ElementsAre("{\"event\":\"e\",\"params\":{\"z\":\"a\\n\\\"\ufffd\",\"n\":3,\"d\":2.0}}",
                            R"({"event":"bare","params":{}})", R"({"user_property":"p","value":"v"})",
                            HasSubstr(R"("currency":"USD","revenue":0.5)")));
}

TEST_F(LocalJournal, StaysWithinItsSizeAndComplainsOnceOfABadFolder)
{
    // Only 5 bytes are left, too few for the next record, so the full file moves to
    // analytics.jsonl.old and the record starts a new one.
    data.Write("analytics.jsonl", std::string(Journal::kSizeLimit - 5, '\n'));
    The<AppServices>().LogEvent("next", {});
    EXPECT_THAT(TakeJournal(), ElementsAre(HasSubstr("next")));
    EXPECT_EQ(data.Read("analytics.jsonl.old").size(), Journal::kSizeLimit - 5);

    // A plain file stands where the folder should be, so neither write can succeed; just one
    // warning is expected for the two.
    Journal blocked(data.Write("file", "") + "/analytics.jsonl");
    blocked.WriteEvent("a", {});
    blocked.WriteEvent("b", {});
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
}

using LocalProfile = StandInTest;

TEST_F(LocalProfile, ABadProfileIsRefusedWithItsPlace)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\n  ads: {Rewarded: {countdown: 4}}", "odd.yaml:2: a countdown"},
        {"\n  adRefreshInterval: 0", "odd.yaml:1: a banner refreshes"}};
    for (const auto& [services, problem] : cases) {
        // Loading the profile must succeed; the values are refused when LocalServices is built
        // from it.
        const auto device = DeviceProfile::Load(assets.Write("odd.yaml", "services:" + services));
        EXPECT_THAT([&] { LocalServices(theEngine, data.Path(), device); },
                    testing::ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

} // namespace
