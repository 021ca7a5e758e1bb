// The rules that keep a player out of dead ends, as far as they can be read off the level data.
#include "app/App.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavArea.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/Physics.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/checkpoints/MapController.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/flow/screens/CheckPointUi.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/world/boss/Boss.h"
#include "game/world/bots/Bot.h"
#include "game/world/doors/DoorAuto.h"
#include "game/world/doors/GateMove.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Scenery.h"
#include "tools/pilot/Nearest.h"
#include "tools/pilot/Route.h"

#include <gmock/gmock.h>

#include <set>
#include <unordered_set>

using namespace engine;

namespace {

/// The course as it is loaded, before its first frame.
class CourseRules : public testing::Test {
protected:
    CourseRules()
    {
        RunFrames(1);
        // The load takes effect in the frame that follows, so the next line is needed before
        // anything can be looked up.
        Scenes().LoadScene(kCourseScene);
        RunFrames(1);
    }

    template <class T>
    static std::vector<Ref<T>> All()
    {
        // Among::All also finds what lies in inactive objects. Zones start inactive, so a plain
        // search would miss their contents.
        return Scenes().FindAll<T>(Among::All);
    }

    // The reference points into a component of the loaded scene, and must not be used after that
    // scene is gone.
    static const auto& CheckPoints() { return Scenes().Find<CheckPointController>()->listCheckPoint; }
    static const auto& Zones() { return Scenes().Find<MapController>()->zones; }

    // Gives the first entry whose zone contains the object, or null if it lies in none. The
    // pointer refers to the list in MapController.
    static const MapInfo* ZoneOf(const SceneObject& object)
    {
        const auto zone =
            std::ranges::find_if(Zones(), [&](const MapInfo& info) { return object.IsWithin(*info.zone); });
        return zone == Zones().end() ? nullptr : &*zone;
    }

    static void ShowEveryZone()
    {
        for (const MapInfo& info : Zones())
            info.zone->SetActive(true);
    }

    // Goes by the start of the tag, so "TrapTele" counts as well.
    static bool IsHazard(const Collider& collider) { return collider.Object().Tag().starts_with("Trap"); }

    /// The checkpoints that a ball can fly to from `start` without passing through one. It moves on a
    /// lattice, and is just too fat to slip through a thin wall between two points of it.
    static std::set<int> CheckPointsMetFrom(Vec3 start)
    {
        // Lattice points are 1 apart, so spheres around two neighbours overlap by 0.02.
        constexpr float kRadius = 0.51f;
        constexpr float kEndOfTheWorld = 1000;
        // Packs a lattice point into one number for the set. Adding 1000 makes the coordinates
        // positive: they run from 0 to 2000, which fits into the 16 bits given to y and z. The
        // start becomes 1000 in all three places.
        const auto keyOf = [](Vec3 offset) {
            const glm::i64vec3 cell(offset + kEndOfTheWorld);
            return cell.x << 32 | cell.y << 16 | cell.z;
        };

        std::set<int> met;
        std::unordered_set seen{keyOf(Vec3(0))};
        // The open points form a stack. The order of visits does not matter, since the search goes
        // on until no reachable point is left.
        for (std::vector open{Vec3(0)}; !open.empty();) {
            const Vec3 offset = open.back();
            open.pop_back();
            // Without this limit a gap in the walls would let the search run on for ever. It also
            // keeps the coordinates within the range that keyOf can pack.
            if (glm::length(offset) >= kEndOfTheWorld) {
                ADD_FAILURE() << "there is a way out of the world";
                break;
            }
            bool isStopped = false;
            for (const auto& collider : FindInSphere(start + offset, kRadius)) {
                const Ref<CheckPoint> checkPoint = collider->Object().Find<CheckPoint>();
                if (checkPoint)
                    met.insert(checkPoint->ID);
                // A checkpoint ends the way even if it is a trigger. Otherwise only solid
                // colliders without a body do, so things that physics can move do not count as
                // walls.
                isStopped |= checkPoint || (!collider->isTrigger && !collider->Body());
            }
            for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
                for (const Vec3& next : {offset + axis, offset - axis})
                    if (!isStopped && seen.insert(keyOf(next)).second)
                        open.push_back(next);
        }
        return met;
    }

    // Members are made in this order and destroyed in reverse: the log is there before the App
    // starts and after it ends, and the folder outlasts the App that is given its path.
    LogCapture log;
    TemporaryFolder data;
    App app{{.assetFolders = {ShippedAssets()}, .dataFolder = data.Path()}};
};

TEST_F(CourseRules, EveryAssetAndSceneLoads)
{
    EXPECT_NO_THROW(Assets().LoadAll());
}

TEST_F(CourseRules, CheckPointsAreNumberedHaveAPercentageAndStandOnSafeGround)
{
    ASSERT_GE(CheckPoints().size(), 25);
    // Equal counts mean that no checkpoint in the scene is left out of the controller's list.
    EXPECT_EQ(All<CheckPoint>().size(), CheckPoints().size());
    EXPECT_EQ(Scenes().Find<CheckPointUi>()->percent.size(), CheckPoints().size());

    for (int id = 0; id < std::ssize(CheckPoints()); ++id) {
        SCOPED_TRACE(id);
        const Vec3 place = CheckPoints()[id]->Position();
        // Other tests pass an ID to LoadMap or compare it with a position in the list, so the two
        // must agree.
        EXPECT_EQ(CheckPoints()[id]->ID, id);

        // A skip puts the character here while the zones of the checkpoint before are still shown.
        for (const int shown : {std::max(id - 1, 0), id}) {
            Scenes().Find<MapController>()->LoadMap(shown);
            // The ray starts 0.3 above the place and is 0.6 long, so the ground may lie at most
            // 0.3 below it.
            EXPECT_TRUE(CastRayAtScenery(place + kUp * 0.3f, -kUp, 0.6f, kAllLayers));
        }
        // The loop above ended with LoadMap(id), so these are the hazards around the place while
        // its own zones are shown.
        for (const auto& collider : FindInSphere(place + kUp, 2))
            EXPECT_FALSE(IsHazard(*collider)) << collider->Object().Path();
        for (const auto& area : All<NavArea>()) {
            const Vec3 offset = glm::abs(area->Object().ToLocal(place) - area->center);
            // A point lies inside the area if its offset from the centre is under half the size on
            // all three axes. With a size of 4, an offset of 1.9 is inside and 2 is not.
            EXPECT_FALSE(glm::all(glm::lessThan(offset, area->size / 2.0f))) << area->Object().Path();
        }
    }
}

// A player takes the pad for the place to stand, so standing anywhere on it has to count.
TEST_F(CourseRules, StandingAnywhereOnAPadCompletesItsCheckPoint)
{
    constexpr float kPadRadius = 1.15f; // The checkpoint template's pad is 2.3 across.
    constexpr float kCharacterRadius = 0.36f;
    constexpr Vec3 kWaist{0, 0.8f, 0};
    for (const auto& checkPoint : CheckPoints()) {
        SCOPED_TRACE(checkPoint->ID);
        Scenes().Find<MapController>()->LoadMap(checkPoint->ID);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float around = glm::radians(45.0f * static_cast<float>(eighth));
            // Goes round the edge of the pad in the checkpoint's own space, so its turn and scale
            // are taken into account. At an eighth of 2 the angle is 90 degrees and the point is
            // 1.15 along x.
            const Vec3 feet =
                checkPoint->Object().ToWorld(Vec3(std::sin(around), 0, std::cos(around)) * kPadRadius);
            // There are two ways to complete a checkpoint, and one is enough. With an
            // activationDistance of 0 a player on the edge is not near, so the touch has to do it.
            const bool isNear = glm::distance(feet, checkPoint->Position()) <= checkPoint->activationDistance;
            const bool touches =
                std::ranges::any_of(FindInSphere(feet + kWaist, kCharacterRadius), [&](const auto& collider) {
                    return collider->Object().template Find<CheckPoint>() == checkPoint;
                });
            EXPECT_TRUE(isNear || touches) << "standing " << eighth * 45 << " degrees round";
        }
    }
}

TEST_F(CourseRules, NotEvenAJetpackGetsPastACheckPointWithoutTouchingIt)
{
    // The first checkpoint has no zones before it to load, and the last is left out as well.
    for (int id = 1; id + 1 < std::ssize(CheckPoints()); ++id) {
        Scenes().Find<MapController>()->LoadMap(id - 1);
        // This point is 1.7 behind the checkpoint along its own z axis and 1.2 up, so the search
        // starts on the near side.
        const Vec3 justBefore = CheckPoints()[id]->Object().ToWorld({0, 1.2f, -1.7f});
        // The checkpoint itself must be met, and none with a higher number. For 5, the set {4, 5}
        // passes, while {5, 6} means there is a way round.
        EXPECT_THAT(CheckPointsMetFrom(justBefore),
                    testing::AllOf(testing::Contains(id), testing::Each(testing::Le(id))))
            << "before checkpoint " << id;
    }
}

// Any sooner, and a replay would find the way shut. Any later, and the player could turn back into a zone
// that has just been switched off.
TEST_F(CourseRules, DoorsShutJustAsACheckPointIsTouched)
{
    for (const auto& closer : All<TriggerCloseDoor>())
        EXPECT_TRUE(std::ranges::any_of(CheckPoints(), [&](const auto& checkPoint) {
            // The closer must stand within a centimetre of a checkpoint. The distance of 0 asked
            // for next means that this checkpoint is completed by touch, not from further off.
            return glm::length(Flat(checkPoint->Position() - closer->Position())) < 0.01f &&
                   checkPoint->activationDistance == 0;
        })) << closer->Object().Path();
}

TEST_F(CourseRules, ZonesStartInactiveAndHoldNothingThatMustOutlastThem)
{
    for (const MapInfo& info : Zones()) {
        EXPECT_FALSE(info.zone->IsSwitchedOn()) << info.zone->Path();
        // ZoneOf returns the first match. If a zone is listed twice, or lies inside an earlier
        // one, its own entry is not the one returned.
        EXPECT_EQ(ZoneOf(*info.zone), &info) << info.zone->Path() << " has two ranges";
        EXPECT_FALSE(info.zone->FindBelow<Player>(Among::All) ||
                     info.zone->FindBelow<CheckPoint>(Among::All) ||
                     info.zone->FindBelow<GateMove>(Among::All))
            << info.zone->Path();
    }
}

TEST_F(CourseRules, EveryPitHasAFloorInsideIt)
{
    // The search and the rays below would otherwise pass over whatever lies in an inactive zone.
    ShowEveryZone();
    for (const auto& pit : Scenes().FindAll<BoxCollider>()) {
        if (!pit->HasTag("TrapTele"))
            continue;
        // The middle of the box's upper face, worked out in the box's own space and then moved
        // into the world.
        const Vec3 top = pit->Object().ToWorld(pit->center + kUp * pit->size.y / 2.0f);
        // The size is local, so it has to be scaled: a box 4 high at a scale of 0.5 is 2 deep. The
        // ray then goes 2.8 down, half a character's height past the bottom.
        const float depth = pit->size.y * pit->Object().Scale().y;
        constexpr float kCharacterHeight = 1.6f;
        EXPECT_TRUE(CastRayAtScenery(top, -kUp, depth + kCharacterHeight / 2, kAllLayers))
            << pit->Object().Path();
    }
}

TEST_F(CourseRules, NoTriggerStopsShotsAndOneColliderIsThePlayer)
{
    std::vector<std::string> players;
    for (const auto& collider : All<Collider>()) {
        const SceneObject& object = collider->Object();
        // The name is looked up with at(), so a project without this layer throws instead of
        // passing the test.
        const bool meetsShots = object.Layer() != Assets().ProjectInfo().layers.at("Volume");
        EXPECT_FALSE(collider->isTrigger && object.HasTag("Untagged") && meetsShots) << object.Path();
        if (object.HasTag("Player"))
            players.push_back(object.Path());
    }
    // Exactly one collider may carry the tag, and its object must have the path "Player".
    EXPECT_THAT(players, testing::ElementsAre("Player"));
    for (const auto& damageable : All<Damageable>())
        EXPECT_EQ(std::ranges::count_if(
                      damageable->Object().Components(),
                      [](const auto& part) { return dynamic_cast<Collider*>(part.get()) != nullptr; }),
                  1)
            << damageable->Object().Path();
}

TEST_F(CourseRules, PatrolPointsAreFarEnoughApart)
{
    for (const auto& bot : All<Bot>()) {
        EXPECT_GE(bot->posMove.size(), 2) << bot->Object().Path();
        // Compares each pair of points in both orders. The same point meets itself as well, which
        // a == b lets through.
        for (const auto& a : bot->posMove)
            for (const auto& b : bot->posMove)
                EXPECT_TRUE(a == b || glm::distance(a->Position(), b->Position()) > 6)
                    << a->Path() << ", " << b->Path();
    }
}

TEST_F(CourseRules, EverythingThatAPlayerCanMeetIsInTheCourse)
{
    std::set<std::string> met;
    for (const auto& component : All<Component>()) {
        const Component& part = *component;
        // Used on a reference, typeid gives the class the object really has, not Component, so the
        // set holds the registered names of the derived types.
        met.insert(Types().Get(typeid(part)).name);
    }
    EXPECT_THAT(
        met, testing::IsSupersetOf({"Ammobox",       "AnimLava",       "Boom",           "Boss",
                                    "Bot",           "Bot_Cheif",      "Bot_MPolice",    "Box",
                                    "BreakBrick",    "Buss",           "ButtonDoor",     "ButtonDoorAuto",
                                    "Cabinet",       "Chest",          "Door",           "DoorActionBot",
                                    "DoorAuto",      "DoorBreak",      "DoorKey",        "Door_scifi",
                                    "Doorknob",      "EnemaStair",     "GateMove",       "Glass",
                                    "HandleGate",    "Hellicorp",      "KeyDoor",        "Kitchen",
                                    "LadderSwitch",  "Laser",          "LightDistance",  "LoopTrap",
                                    "RoomPolice",    "SpawnFireBall",  "TrapCanNotSkip", "TriggerCloseDoor",
                                    "TriggerSoound", "VerticalLadder", "Weapon",         "Wind",
                                    "WoodenTrap",    "Zone6"}));
}

// The boss falls wherever it stands, and its wreck stays. Felled anywhere on its beat, it must leave the
// route free from every point of the round that the fight is fought on, on to the bus.
TEST_F(CourseRules, TheBossFallsClearOfTheWayOn)
{
    constexpr float kCharacterRadius = 0.36f;
    constexpr float kCharacterHeight = 1.6f;
    constexpr float kMargin = 0.15f;
    const auto placeOf = [](const Step& step) {
        // A step names either a thing or a point. For a name, the match nearest to the origin is
        // taken.
        return step.target.name.empty() ? step.target.point : Nearest(step.target.name, Vec3(0))->Position();
    };
    int fights = 0;
    for (int span = 0; span < std::ssize(CheckPoints()); ++span) {
        const auto steps = RouteOf(span);
        const auto fight = std::ranges::find(steps, Step::Kind::Fight, &Step::kind);
        if (fight == steps.end())
            continue;
        // The zones of this span must be shown before the foe can be looked up by name.
        Scenes().Find<MapController>()->LoadMap(span);
        RunFrames(2);
        const Ref<SceneObject> foe = Nearest(fight->target.name, fight->along.front());
        const Ref<Boss> boss = foe ? foe->FindAbove<Boss>() : Ref<Boss>();
        // Fights against other foes are left out. The counter goes up after this check, so the
        // last line of the test proves that at least one boss was really tried.
        if (!boss)
            continue;
        ++fights;
        SCOPED_TRACE(fmt::format("span {}", span));

        // The lines walked: round the fight, from anywhere on it to the first place after it, and on.
        std::vector<std::pair<Vec3, Vec3>> lines;
        std::vector<Vec3> wayOn;
        for (auto step = std::next(fight); step != steps.end(); ++step)
            if (step->kind == Step::Kind::Go || step->kind == Step::Kind::Pass ||
                step->kind == Step::Kind::Jump)
                wayOn.push_back(placeOf(*step));
        // The first place after the fight is used below, so the list must not be empty.
        ASSERT_FALSE(wayOn.empty());
        for (std::size_t i = 0; i < fight->along.size(); ++i) {
            const Vec3 from = fight->along[i];
            // The remainder leads from the last point back to the first, which closes the round.
            const Vec3 to = fight->along[(i + 1) % fight->along.size()];
            lines.emplace_back(from, to);
            // Adds a way out from about every metre of the edge. An edge of 4 metres gives steps
            // of 0.25 and so four starts, while one shorter than a metre is left from its first
            // point alone.
            for (float part = 0; part < 1; part += 1 / std::max(1.0f, glm::distance(from, to)))
                lines.emplace_back(glm::mix(from, to, part), wayOn.front());
        }
        for (std::size_t i = 0; i + 1 < wayOn.size(); ++i)
            lines.emplace_back(wayOn[i], wayOn[i + 1]);

        const auto areas = All<NavArea>();
        // Finds the area the boss stands in before it is felled, as that limits where it can fall.
        const auto beat = std::ranges::find_if(areas, [&](const auto& area) {
            const Vec3 offset = glm::abs(area->Object().ToLocal(boss->Position()) - area->center);
            return glm::all(glm::lessThan(offset, area->size / 2.0f));
        });
        ASSERT_NE(beat, areas.end()) << "the boss stands on no NavArea";
        const Extent reach = (*beat)->WorldExtent();
        // Damage equal to its whole HP fells the boss once. The loops below then move the wreck
        // about instead of fighting again.
        boss->Damageable->TakeDamage(boss->Damageable->HP);

        // A sphere at the character's feet and one at its head, each a little fatter than its capsule.
        const auto isInTheWay = [&](const std::pair<Vec3, Vec3>& line) {
            const float length = glm::distance(line.first, line.second);
            for (float walked = 0; walked <= length; walked += 0.2f) {
                // The lower limit avoids dividing by zero when both ends are the same point, which
                // is then tested once.
                const Vec3 feet = glm::mix(line.first, line.second, walked / std::max(length, 0.01f));
                // The two heights are 0.36 and 1.24, and with the margin the spheres have a radius
                // of 0.51.
                for (const float height : {kCharacterRadius, kCharacterHeight - kCharacterRadius})
                    for (const auto& collider : FindInSphere(feet + kUp * height, kCharacterRadius + kMargin))
                        if (!collider->isTrigger && collider->Object().IsWithin(boss->Object()))
                            return true;
            }
            return false;
        };
        const float radius = (*beat)->agentRadius;
        // Tries places a metre apart, keeping the agent's radius away from the edges of the area.
        for (float x = reach.low.x + radius; x <= reach.high.x - radius; x += 1)
            for (float z = reach.low.z + radius; z <= reach.high.z - radius; z += 1) {
                // The height stays as it is, so the wreck is moved over the ground plane only.
                boss->SetPosition({x, boss->Position().y, z});
                RunFrames(2);
                // Stops at the first blocked line, so a place where the wreck is in the way is
                // reported once.
                const auto blocked = std::ranges::find_if(lines, isInTheWay);
                if (blocked != lines.end())
                    ADD_FAILURE() << fmt::format("a wreck at [{:.1f}, {:.1f}] stands in the way from "
                                                 "[{:.1f}, {:.1f}] to [{:.1f}, {:.1f}]",
                                                 x, z, blocked->first.x, blocked->first.z, blocked->second.x,
                                                 blocked->second.z);
            }
    }
    EXPECT_GT(fights, 0);
}

} // namespace
