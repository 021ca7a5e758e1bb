/*
 * Runs the AdManager against the local mediation and checks when each format is loaded, shown,
 * refused and answered. A test edits the template through config, calls Launch to clone and start
 * the manager, and from then on changes the clone through ads. Two clocks are at work: Pass moves
 * the wall clock, by which the intervals between advertisements are measured, while RunFor and
 * RunFrames let loads, countdowns and cards proceed. Callbacks made by Noting add to one string,
 * which Answers empties as it reads.
 */
#include "core/events/EventManager.h"
#include "engine/data/AssetLibrary.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationModuleExtensions.h"
#include "services/tracking/TrackingManager.h"
#include "tests/services/ServiceTest.h"

using namespace engine;
using namespace Zorvik::Ads;
using namespace testing;
using sdk::AdFormat;
using sdk::AdOutcome;

namespace {

class Advertising : public ServiceTest {
protected:
    Advertising()
    {
        Device().SetWallClock([this] { return now; });
        Place("[{template: TrackingManager}]");
    }

    /// The manager's template, to be changed before `Launch`.
    static AdManager& Authored() { return *Assets().FindTemplate("AdManger")->Find<AdManager>(); }

    /// Starts the manager and lets everything load; gives the events of that time.
    Lines Launch()
    {
        ads = Scenes().Clone(Authored().Object()).Find<AdManager>();
        RunFor(0.6f);
        return TakeEvents();
    }

    AdCallback Noting(std::string what)
    {
        // The caller owns the callback: once it is destroyed, the answer is dropped.
        return {*caller, [this, what] { answers += what; }};
    }

    std::string Answers() { return std::exchange(answers, {}); }
    bool AskForReward() { return ads->ShowRewardedVideo(Noting("reward"), Noting("skip"), "revive"); }
    void Pass(int seconds) { now += std::chrono::seconds(seconds); }

    /// Watches and closes a card, if one comes, and waits for the reload.
    bool CardFollows()
    {
        RunFrames(1);
        if (!IsCardUp())
            return false;
        WatchAndClose();
        RunFor(1.5f);
        return true;
    }

    bool ShowsInterstitial()
    {
        ads->ShowInterstitialAds("win");
        return CardFollows();
    }

    bool ShowsOnReturn()
    {
        theEngine.SetForeground(false);
        theEngine.SetForeground(true);
        return CardFollows();
    }

    WallTime now;
    engine::Ref<AdManager> ads;
    // Refers to the template, so changes after Launch no longer reach the running manager.
    AdsConfig& config = Authored().adsConfig;
    std::unique_ptr<Entity> caller = std::make_unique<Entity>();
    std::string answers;
};

TEST_F(Advertising, TheOtherFormatsWaitForTheAppOpenResult)
{
    config.shouldShowMREC = config.isTestAds = true;
    // The app open's result is recorded fifth, after the other three have asked for their loads;
    // the medium rectangle records no request.
    EXPECT_THAT(Launch(), ElementsAre("AdsAOA_CallLoad", "AdsBanner_CallLoad", "AdsInter_CallLoad",
                                      "AdsReward_CallLoad", "AdsAOA_LoadDone", "AdsBanner_LoadDone",
                                      "AdsInter_LoadDone", "AdsReward_LoadDone", "AdsMREC_Loaded"));
    EXPECT_THAT(log.TakeInfos(), Each(Not(HasSubstr(ads->adsNetworkConfig.extras.front()))));
}

TEST_F(Advertising, FormatsThatAreSwitchedOffAreNeverLoaded)
{
    // Assigning the whole struct puts the other settings back to their defaults, under which only
    // the rewarded format loads; the empty unit below keeps the rectangle out as well.
    config = {.shouldShowMREC = true};
    Authored().AndroidUnitId[AdsType::MREC] = "";
    EXPECT_THAT(Launch(), AllOf(Contains("AdsReward_LoadDone"), Each(StartsWith("AdsReward_"))));
}

TEST_F(Advertising, FailedLoadsAreRepeatedInRealTimeWhileThereIsANetwork)
{
    for (const auto& [name, format] : NamesOf(AdFormat{}))
        profile.ads[format].outcome = AdOutcome::NoFill;
    EXPECT_THAT(Launch(), IsSupersetOf({"AdsAOA_LoadFailded", "AdsBanner_LoadFailed"}));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("OnInterstitial Failed android-interstitial : No fill",
                                                "OnRewardedAdFailedEvent"));

    profile.ads.clear();
    // A paused game must not stop the repeats, but a missing network must: 2 s without one bring
    // nothing, 2 s with one bring the three formats listed, the banner not among them.
    Time().SetScale(0);
    Device().SetReachability(Reachability::None);
    RunFor(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Device().SetReachability(Reachability::CarrierData);
    RunFor(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("AdsInter_CallLoad", "AdsReward_CallLoad", "AdsAOA_CallLoad",
                                          "AdsInter_LoadDone", "AdsReward_LoadDone", "AdsAOA_LoadDone"));
}

TEST_F(Advertising, InterstitialsKeepTheirIntervals)
{
    config.interAdsIntervalTime = 100;
    config.interAfterRewardTime = 30;
    Launch();
    // Comes too late for the first interval, which was fixed at 100 on starting, but holds for the
    // later ones.
    ads->adsConfig.interAdsIntervalTime = 50;

    Pass(100);
    EXPECT_FALSE(ShowsInterstitial()) << "the first interval is the authored one, and must be exceeded";
    Pass(1);
    ads->ShowInterstitialAds("win");
    // The card stays open for 20 s. Counted from the showing, 50 s more would make 70 and pass;
    // counted from the close they are exactly 50, which is not enough.
    Pass(20);
    EXPECT_TRUE(CardFollows());
    Pass(50);
    EXPECT_FALSE(ShowsInterstitial()) << "it counts from the close";
    Pass(1);
    EXPECT_TRUE(ShowsInterstitial());

    Pass(10);
    AskForReward();
    WatchAndClose();
    // A rewarded advertisement puts its own wait of 30 s in place of the other: 31 s after it, and
    // only 41 s after the last interstitial closed, one is shown although the interval is 50.
    Pass(30);
    EXPECT_FALSE(ShowsInterstitial());
    Pass(1);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Advertising, AnInterstitialAlwaysAnswersItsCaller)
{
    Launch();
    // With false the interval counts, and it has not passed, so the answer comes at once. With
    // true it is skipped: the second call shows a card and answers on its close, while the third
    // finds nothing ready and answers at once.
    ads->ShowInterstitialAds("win", false, Noting("early"));
    ads->ShowInterstitialAds("win", true, Noting("closed"));
    ads->ShowInterstitialAds("win", true, Noting(" unready"));
    EXPECT_EQ(Answers(), "early unready");
    WatchAndClose();
    EXPECT_EQ(Answers(), "closed");
    EXPECT_THAT(TakeEvents(), ElementsAre("AdsInter_CallShow", "AdsInter_PassedLogic", "AdsInter_PassedLogic",
                                          "AdsInter_Displayed", "custom_ad_impression", "AdsInter_Closed"));

    // Even with an app open set to follow, a display that fails brings no card and still answers
    // the caller.
    ads->adsConfig.isShowOpenWhenShowInter = true;
    profile.ads[AdFormat::Interstitial].outcome = AdOutcome::DisplayFailure;
    RunFor(1.5f);
    ads->ShowInterstitialAds("win", true, Noting("failed"));
    RunFrames(3);
    EXPECT_EQ(Answers(), "failed");
    EXPECT_EQ(TakeEvents().back(), "AdsInter_FailedToDisplay");
    EXPECT_FALSE(IsCardUp());
}

TEST_F(Advertising, AnAppOpenFollowsAnInterstitialOnlyWhenAskedTo)
{
    Launch();
    // The false round goes first because the app open card that true brings is left standing.
    for (const bool follows : {false, true}) {
        ads->adsConfig.isShowOpenWhenShowInter = follows;
        ads->ShowInterstitialAds("win", true);
        EXPECT_TRUE(CardFollows());
        EXPECT_EQ(IsCardUp(), follows);
    }
}

TEST_F(Advertising, TheRewardIsForWatchingOrForAFailedDisplay)
{
    struct Case {
        AdOutcome outcome;
        float secondsWatched;
        std::string answer;
        Lines events;
    };
    // Watching for 1.1 s is enough for the reward and 0.1 s is not; a display that fails grants it
    // without watching.
    const Case cases[] = {
        {AdOutcome::Shown, 1.1f, "reward", {"AdsReward_ReceivedReward", "AdsReward_Closed"}},
        {AdOutcome::Shown, 0.1f, "skip", {"AdsReward_Skip", "AdsReward_Closed"}},
        {AdOutcome::DisplayFailure, 0.1f, "reward", {"AdsReward_PassedLogic", "AdsReward_FailedToDisplay"}},
    };
    // Keeps the manager's own reload from adding events behind the two that are compared; the loop
    // loads the next advertisement itself.
    config.checkLoadAdsInterval = 1000;
    Launch();
    for (const auto& [outcome, seconds, answer, events] : cases) {
        profile.ads[AdFormat::Rewarded].outcome = outcome;
        EXPECT_TRUE(AskForReward());
        RunFor(seconds);
        if (IsCardUp())
            Tap("AdClose");
        const Lines sent = TakeEvents();
        EXPECT_EQ(Lines(sent.end() - 2, sent.end()), events);
        EXPECT_EQ(Answers(), answer);
        EXPECT_FALSE(ads->isInterOrRewardShowing);

        The<sdk::Mediation>().Load(AdFormat::Rewarded, "android-rewarded");
        RunFor(0.5f);
    }
}

TEST_F(Advertising, WithNoRewardedAdvertisementAnInterstitialMayStandIn)
{
    profile.ads[AdFormat::Rewarded].outcome = AdOutcome::NoFill;
    // Interstitials are switched off, yet one is ready to stand in while isShowInterWhenNoReward
    // is set.
    config.shouldShowInter = false;
    Launch();
    EXPECT_TRUE(AskForReward());
    // The answer waits until the card that stands in has closed.
    EXPECT_EQ(Answers(), "");
    EXPECT_TRUE(CardFollows());
    EXPECT_EQ(Answers(), "reward");

    ads->adsConfig.isShowInterWhenNoReward = false;
    EXPECT_FALSE(AskForReward());
    EXPECT_EQ(Answers(), "skip");
}

TEST_F(Advertising, ACallerDestroyedMeanwhileIsNotCalled)
{
    Launch();
    AskForReward();
    caller.reset();
    EXPECT_TRUE(CardFollows());
    EXPECT_EQ(Answers(), "");
}

TEST_F(Advertising, ReturnsShowAnAppOpenExceptTheFirstAndWithinTheInterval)
{
    config.appOpenAdsInterval = 60;
    Launch();
    EXPECT_FALSE(ShowsOnReturn());
    EXPECT_TRUE(ShowsOnReturn());
    // At 59 s of 60 a direct request is refused too, and its callback is not called. Exactly 60 s
    // suffice, whereas the interstitial interval has to be exceeded.
    Pass(59);
    EXPECT_FALSE(ShowsOnReturn());
    EXPECT_FALSE(ads->ShowAppOpenAds("none", Noting("refused")));
    Pass(1);
    EXPECT_TRUE(ShowsOnReturn());
    EXPECT_EQ(Answers(), "");
}

TEST_F(Advertising, FakingAnswersAtOnceAndHidesTheBanner)
{
    Launch();
    ads->ShowBanner();
    RunFrames(1);
    EXPECT_TRUE(Named("AdBanner").IsActive());

    // From here on requests are answered within the call, with no frame run and no card, and the
    // banner already up goes away even though ShowBanner is called again.
    ads->OnFake(true, true, true, true);
    ads->ShowBanner();
    ads->ShowInterstitialAds("win", true, Noting("inter "));
    EXPECT_TRUE(ads->ShowAppOpenAds("none", Noting("open ")));
    EXPECT_TRUE(AskForReward());
    EXPECT_EQ(Answers(), "inter open reward");
    EXPECT_FALSE(CardFollows());
    EXPECT_FALSE(Named("AdBanner").IsActive());
}

TEST_F(Advertising, ThePlatformChoosesTheUnitsAndTheEditorFakes)
{
    theEngine.Make<Application>(DeviceProfile{.platform = Platform::IPhone});
    Launch();
    EXPECT_TRUE(The<sdk::Mediation>().IsReady(AdFormat::Rewarded, "ios-rewarded"));

    // The platform also matters after Launch: the running manager starts to fake without being
    // cloned again.
    theEngine.Make<Application>(DeviceProfile{.platform = Platform::Editor});
    EXPECT_TRUE(AskForReward());
    EXPECT_EQ(Answers(), "reward");
}

TEST_F(Advertising, WithoutAModuleOrAKeyEveryRequestIsStillAnswered)
{
    // Nothing loads in either round, yet all three callbacks run, the rewarded one as a skip.
    for (const auto module : {AdsModuleType::SecondaryNetwork, AdsModuleType::PrimaryMediation}) {
        Authored().adsNetworkConfig = {module, {}};
        EXPECT_THAT(Launch(), IsEmpty());
        ads->ShowBanner();
        ads->ShowMREC();
        ads->ShowInterstitialAds("win", true, Noting("inter "));
        EXPECT_FALSE(ads->ShowAppOpenAds("none", Noting("open ")));
        EXPECT_FALSE(AskForReward());
        EXPECT_EQ(Answers(), "inter open skip");
        RunFor(2);
        // Removes the manager at once, so that the next Launch does not run beside it.
        Scenes().DestroyNow(ads->Object());
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no key")));
}

TEST_F(Advertising, AMissingUnitCostsOnlyItsFormat)
{
    Authored().AndroidUnitId.erase(AdsType::AppOpen);
    Launch();
    // Leaves time for repeats, which must not log the error a second time.
    RunFor(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no AppOpen advertisements")));
    EXPECT_FALSE(ads->IsAppOpenAdsLoaded());
    EXPECT_TRUE(ads->IsRewardAdsLoaded());
}

TEST_F(Advertising, RevenueGoesToTheBusAndThenToAnalytics)
{
    struct Accountant : Entity {
        void OnPaid(const AdsRevPaidEvent& e)
        {
            // 0.25 is exact as a float, so the narrowed value is written unchanged.
            Zorvik::Tracking::TrackingManager::TrackEvent(NameOf(e.adsType), "unit", e.adUnitId, "revenue",
                                                          static_cast<float>(e.info.revenue));
        }
    } accountant;
    Zorvik::Core::Runtime::EventManager::EventManager::Instance().AddListener<AdsRevPaidEvent>(
        {accountant, &Accountant::OnPaid});
    profile.ads[AdFormat::Rewarded].revenue = 0.25;
    Launch();
    AskForReward();
    RunFrames(1);

    EXPECT_THAT(TakeJournal(),
                ElementsAre(R"({"event":"AdsReward_CallShow","params":{"placement":"revive"}})",
                            R"({"event":"AdsReward_PassedLogic","params":{"placement":"revive"}})",
                            R"({"event":"AdsReward_Displayed","params":{"placement":"none"}})",
                            R"({"event":"Rewarded","params":{"unit":"android-rewarded","revenue":0.25}})",
                            R"({"event":"custom_ad_impression","params":{"ad_platform":"LocalMediation",)"
                            R"("ad_source":"LocalNetwork","ad_unit_name":"android-rewarded",)"
                            R"("ad_format":"Rewarded","ad_creative":"placeholder","country":"US",)"
                            R"("value":0.25,"currency":"USD"}})"));
}

TEST_F(Advertising, TheMediumRectangleIsPlacedInDensityIndependentUnits)
{
    theEngine.Make<Application>(DeviceProfile{.dotsPerInch = 420}).SetScreenSize({1080, 1920});
    // 420 dots per inch make 420 / 160 = 2.625 pixels to a unit, so the screen measures 411.43 by
    // 731.43. BottomRight is then 411.43 - 300 and 731.43 - 250, counted from the top left.
    // TopCenterCenter centres the rectangle a quarter of the way down: 731.43 / 4 - 125 = 57.86.
    // CenterCenterRigh centres it at three quarters of the width: 308.57 - 150 = 158.57.
    const std::pair<BannerExtraPos, Vec2> cases[] = {
        {BannerExtraPos::BottomRight, {111.43f, 481.43f}},
        {BannerExtraPos::Centered, {55.71f, 240.71f}},
        {BannerExtraPos::TopCenterCenter, {55.71f, 57.86f}},
        {BannerExtraPos::CenterCenterRigh, {158.57f, 240.71f}},
    };
    for (const auto& [pos, corner] : cases)
        EXPECT_TRUE(IsNear({MediationModuleExtensions::GetPositionBannerExtra(pos, {300, 250}), 0},
                           {corner, 0}, 0.01f));

    config.shouldShowMREC = true;
    config.mrecExtraPos = BannerExtraPos::BottomRight;
    Launch();
    ads->ShowMREC();
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("AdsMREC_CallShow", "custom_ad_impression"));
    // Back in pixels, the panel's bottom right corner meets the screen's, with y counted from the
    // bottom.
    EXPECT_TRUE(IsNear({ScreenRectOf(Named("AdRectangle/AdPanel")).At({1, 0}), 0}, {1080, 0, 0}, 0.1f));
}

} // namespace
