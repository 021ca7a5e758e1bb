/*
 * Brings the character to harm by steering it into a trap, placing it inside one or dealing damage
 * directly, then checks its life state, its pose and the screens that open. Hazard() writes the
 * room as text for Play, and OpenScreens() sums up the interface in one string that can be
 * compared. Play comes first in the tests, because the character and its health are reached
 * through shared accessors and belong to the running game.
 */
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/CanNotSkipPanel.h"
#include "game/flow/screens/CheckPointSkipUi.h"
#include "game/flow/screens/ReviveUi.h"
#include "game/player/Damageable.h"
#include "game/player/hud/ButtonController.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "tests/game/player/PlayerTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using Life = PlayerTest;

/// A block with that tag whose face is at z = 3.
std::string Hazard(std::string_view tag, bool isTrigger)
{
    return fmt::format("- {{tag: {}, layer: Volume, at: [0, 1, 4], size: 2, BoxCollider: {{isTrigger: {}}}}}",
                       tag, isTrigger);
}

// Joins the names of the visible screens without a separator, so two open at once give a string
// such as hudrevive, which matches none of the expected names.
std::string OpenScreens()
{
    const UIManager& screens = *UIManager::Instance();
    return fmt::format("{}{}{}{}", screens.ButtonController->IsVisible() ? "hud" : "",
                       screens.ReviveUi->IsVisible() ? "revive" : "",
                       screens.CheckPointSkipUi->IsVisible() ? "skip" : "",
                       screens.CanNotSkipPanel->IsVisible() ? "no skip" : "");
}

TEST_F(Life, TheTagOfWhatIsTouchedChoosesTheDeathScreen)
{
    struct Case {
        std::string_view tag;
        bool isTrigger;
        std::string_view screen;
    };
    // The solid TrapTele is the one harmless case: the character ends up standing against the
    // block with the HUD still up.
    for (const auto& [tag, isTrigger, screen] :
         {Case{"Trap", true, "revive"}, Case{"Trap", false, "revive"}, Case{"TrapTele", true, "skip"},
          Case{"TrapTele", false, "hud"}, Case{"TrapCanNotSkip", true, "no skip"}}) {
        SCOPED_TRACE(Hazard(tag, isTrigger));
        Play(Hazard(tag, isTrigger));
        Push(kForward, 3.5f);
        EXPECT_EQ(OpenScreens(), screen);
        EXPECT_EQ(Pose() == "Dead", screen != "hud");
    }
}

TEST_F(Life, ATrapKillsOnlyTheBodyAndSparesItWhileFrozen)
{
    Play(Hazard("Trap", true));
    Character().SetPosition({0, 0, 2.5f});
    RunFor(0.2f);
    EXPECT_FALSE(Character().isDie) << "only the weapons reach that far";

    Character().isCannotMove = true;
    Character().SetPosition({0, 0, 4});
    RunFor(0.2f);
    EXPECT_FALSE(Character().isDie);

    // The character has not moved since it was frozen inside the trigger, so reacting only to the
    // moment of entry would miss this death.
    Character().isCannotMove = false;
    RunFrames(2);
    EXPECT_TRUE(Character().isDie);
}

TEST_F(Life, ACorpseLiesWhereItFellThoughTheStickOrAKeyIsStillHeld)
{
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "stick");
        Play(Hazard("Trap", true));
        if (byKey)
            Fingers().SetKey(Key::W, true);
        else
            hands.Steer(kForward);
        ASSERT_TRUE(RunUntil([] { return Character().isDie; }));
        const Vec3 fell = Feet();
        // The jump key joins the steering that is still held, and neither may move the body during
        // the next 1.8 seconds.
        Fingers().SetKey(Key::Space, true);
        RunFor(1.8f);
        EXPECT_TRUE(IsNear(Feet(), fell, 0.1f)) << Feet().z - fell.z;
    }
}

TEST_F(Life, DamageIsReportedAndKillsOnce)
{
    Play();
    Damageable& health = *Character().Damageable;
    std::vector<float> reports;
    int deaths = 0;
    health.HP = health.HPCur = 10;
    health.acTakeDamage = {health, [&](float share) { reports.push_back(share); }};
    health.acDie.Add(health, [&] { ++deaths; });

    // Out of 10 health, the 5 leaves a share of 0.5 and the 10 leaves -0.5, which kills. The last
    // blow meets a dead character and must add neither a report nor a death.
    for (const int damage : {5, 10, 1})
        Character().DamageDealer->CauseDamage(health, damage);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Character().isDie);

    Tap("ReviveButton");
    WatchAdvertisement();
    // Without the shield this blow would report 0. It reports 1, so a shielded hit is still
    // announced but takes nothing.
    health.TakeDamage(10);
    EXPECT_THAT(reports, testing::ElementsAre(0.5f, -0.5f, 1.0f)) << "refilled, and then shielded";
    EXPECT_EQ(Pose(), "Idle");
}

TEST_F(Life, AReplayKeepsWhatIsCarriedButNotTheAmmunition)
{
    Play();
    Wield(WeaponType::BazookaFruit);
    Character().playerWeapons->ChangeBullet(3, false);
    Character().PickUpItemType = PickUpItemType::Key;
    Character().CarryItemType = CarryItemType::Box;
    Character().Damageable->TakeDamage(1000);
    DeclineAndReplay();

    EXPECT_FALSE(Character().isDie);
    EXPECT_EQ(Character().Damageable->HPPercent(), 1);
    EXPECT_EQ(Character().bulletCount, 0);
    for (const char* kept : {"HeldFruitBazooka", "KeyIcon", "CarriedBox"})
        EXPECT_TRUE(IsShown(kept)) << kept;
    EXPECT_EQ(Character().playerAnimator->animator->LayerWeight(1), 1);
}

} // namespace
