/*
 * Checks the object pools: how copies are taken, returned, notified, cleared and despawned by
 * themselves. A manager placed in the scene owns the pools, found by a custom ID or by their
 * source. Predefine replaces that manager and hands back its pool 7, the ID that the despawners in
 * the templates name. Item writes its notifications to the shared trace, so a test can read their
 * order.
 */
#include "core/pool/FastPoolExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetLibrary.h"
#include "tests/core/CoreTest.h"
#include "tests/support/Allocations.h"

using namespace engine;
using namespace Zorvik::Core::Runtime::Pool;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Item final : Behaviour, IFastPoolItem {
    static void Describe(Fields<Item>& fields)
    {
        fields.Operation("OnFastInstantiate", &Item::OnFastInstantiate);
        fields.Operation("OnFastDestroy", &Item::OnFastDestroy);
    }

    // The mark depends on whether the item runs at that moment, so a notification sent before
    // activation or after deactivation shows up as a word.
    void OnFastInstantiate() override { Trace::Note(IsRunning() ? "+" : "early"); }
    void OnFastDestroy() override { Trace::Note(IsRunning() ? "-" : "late"); }
};

class ObjectPools : public CoreTest {
protected:
    ObjectPools()
    {
        Types().AddComponent<Item>("Item");
        assets.Write("templates/pooled.yaml", R"(
TestShot: {Item: {}, children: [{name: Tail, Item: {}}]}
TestTimed: {FPUniversalDespawner: {targetPoolID: 7, despawnDelayed: true, delay: 0.5}}
TestPuff:
  Particles: {burst: 3, lifetime: 1.5}
  FPUniversalDespawner: {targetPoolID: 7, despawnOnParticlesDead: true, resetParticleSystem: true}
TestHum:
  AudioSource: {clip: LaserHum, loop: true, playOnEnable: true}
  FPUniversalDespawner: {targetPoolID: 7, despawnOnAudioSourceStop: true}
)");
    }

    static SceneObject& PlaceManager(const std::string& pools = "")
    {
        return Place("[{name: Pools, FastPoolManager: {predefinedPools: [" + pools + "]}}]");
    }

    /// A new manager with one predefined pool of `source`.
    static Ref<FastPool> Predefine(const std::string& source, const std::string& settings)
    {
        // The old manager has to go at once: while one exists, a second is rejected and its pools
        // are never made.
        if (const auto old = FastPoolManager::Instance())
            Scenes().DestroyNow(old->Object());
        PlaceManager("{sourcePrefab: {template: " + source + "}, useCustomID: true, customID: 7, " +
                     settings + "}");
        return FastPoolManager::GetPool(7, {}, false);
    }

    static Ref<SceneObject> Shot() { return Assets().FindTemplate("TestShot"); }
};

TEST_F(ObjectPools, CopiesComeBackResetInReverseOrderWithoutAllocating)
{
    PlaceManager();
    const auto pool = FastPoolManager::GetPool(Shot()->Find<Item>(), true);
    EXPECT_FALSE(Named("Pools/TestShot_SceneSource").IsActive());
    EXPECT_EQ(pool->Cached(), 0);

    const auto first = pool->FastInstantiate<Item>(Vec3(1, 2, 3), kNoRotation);
    const auto second = pool->FastInstantiate<Item>();
    EXPECT_TRUE(first->IsRunning());
    EXPECT_TRUE(IsNear(first->Position(), {1, 2, 3}));
    // The cache is a stack. Returning second and then first makes first the next one out.
    pool->FastDestroy(second);
    pool->FastDestroy(first);
    EXPECT_FALSE(first->Object().IsActive());

    EXPECT_EQ(pool->FastInstantiate<Item>(), first);
    // The position (1, 2, 3) of the earlier use must not cling to the copy.
    EXPECT_TRUE(IsNear(first->Position(), {0, 0, 0}));
    EXPECT_EQ(pool->FastInstantiate<Item>(Named("Pools")), second);
    EXPECT_EQ(second->Object().Parent()->Name(), "Pools");

    // By now the cache and the copy exist, so a round trip only moves what is there.
    const auto before = AllocationCount();
    pool->FastDestroy(first);
    pool->FastInstantiate<Item>();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(ObjectPools, ACopyReturnedTwiceStillHasOneUser)
{
    const auto pool = Predefine("TestShot", "Capacity: 1");
    const auto copy = pool->FastInstantiate();
    pool->FastDestroy(copy);
    // The cache is already full at capacity 1, so this call must neither store the copy again nor
    // destroy it as surplus. The frame below gives a pending destruction time to happen.
    pool->FastDestroy(copy);
    RunFrames(1);
    EXPECT_EQ(&*pool->FastInstantiate(), &*copy);
    // Had the copy been stored twice, two users would now share it.
    EXPECT_NE(pool->FastInstantiate(), copy);
}

TEST_F(ObjectPools, AFullCacheDestroysAndALostCopyIsSkipped)
{
    const auto pool = Predefine("TestShot", "Capacity: 2, ParentOnCache: true");
    const std::array copies{pool->FastInstantiate(), pool->FastInstantiate(), pool->FastInstantiate()};
    for (const auto& copy : copies)
        pool->FastDestroy(copy);
    // The third copy found the cache full and was destroyed. This one is destroyed behind the
    // pool's back while it lies on top of the stack, so the next request must step over it and
    // take copies[0].
    Scenes().Destroy(*copies[1]);
    RunFrames(1);

    EXPECT_FALSE(copies[2]);
    EXPECT_EQ(copies[0]->Parent()->Name(), "Pools");
    EXPECT_EQ(pool->FastInstantiate(), copies[0]);
    // The reference is null by now; returning it costs a warning, not a failure.
    pool->FastDestroy(copies[2]);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(HasSubstr("prefab contains null entry"), "Attempt to destroy a null object"));
}

TEST_F(ObjectPools, OnlyReusedCopiesAreNotifiedAndWhileTheyAreActive)
{
    // The first take creates the copy and is silent, or the marks would begin with a plus.
    // BroadcastMessage also reaches the Item on the child Tail, hence two marks for each event.
    const std::pair<std::string, std::string> cases[] = {
        {"None", ""}, {"Interface", "-+"}, {"SendMessage", "-+"}, {"BroadcastMessage", "--++"}};
    for (const auto& [type, heard] : cases) {
        const auto pool = Predefine("TestShot", "NotificationType: " + type);
        pool->FastDestroy(pool->FastInstantiate());
        pool->FastInstantiate();
        EXPECT_EQ(Trace::Take(), heard) << type;
    }
}

TEST_F(ObjectPools, AMissingPoolIsAlwaysCreatedUnderItsOwnKey)
{
    PlaceManager();
    // The last argument asks for no warning-free creation on demand, yet a pool is made all the
    // same.
    const auto custom = FastPoolManager::GetPool(-5, Shot(), false);
    const auto byTemplate = FastPoolManager::GetPool(Shot(), false);
    EXPECT_NE(custom, byTemplate);
    EXPECT_EQ(byTemplate->Cached(), 5);

    // The copy leaves the template's pool, whose stock falls from 5 to 4, but the ID sends it back
    // to the custom pool.
    FastPoolExtensions::FastDestroy(FastPoolExtensions::FastInstantiate(Shot()), -5);
    EXPECT_EQ(byTemplate->Cached(), 4);
    EXPECT_EQ(custom->Cached(), 1);

    EXPECT_FALSE(FastPoolManager::GetPool(Ref<Component>(), true));
    EXPECT_FALSE(FastPoolManager::CreatePool({}, true, 0, 0));
    EXPECT_FALSE(FastPoolManager::CreatePoolC({}, true, 0, 0));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Trying to get pool for null object", "Creating pool with null object"));
}

TEST_F(ObjectPools, FaultyPredefinedPoolsAndASecondManagerAreLeftOut)
{
    const std::string pool = "{sourcePrefab: {template: TestShot}}";
    // The empty entry has no prefab and the third repeats the key of the second, so one pool is
    // left of three.
    const SceneObject& first = PlaceManager("{}, " + pool + ", " + pool);
    const SceneObject& second = PlaceManager(pool);

    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Creating pool with null prefab!", HasSubstr("with the same ID"),
                            HasSubstr("more than one instance of FastPoolManager")));
    EXPECT_EQ(&FastPoolManager::Instance()->Object(), &first);
    EXPECT_EQ(FastPoolManager::Instance()->Pools().size(), 1U);
    // The rejected manager has created no source or copy under itself.
    EXPECT_TRUE(second.Children().empty());
}

TEST_F(ObjectPools, TheSlowClearTakesOneCopyAFrameAndSurvivesItsPool)
{
    const auto pool = Predefine("TestShot", "PreloadCount: 4");
    const auto other = FastPoolManager::CreatePool(8, Shot(), true, 1, 0);
    const auto objects = Scenes().ObjectCount();
    // The routine empties one pool after the other: after two frames pool 7 has gone from 4 to 2,
    // and pool 8 is untouched.
    FastPoolManager::Instance()->StartRoutine(FastPoolManager::CoDestroyPoolSlowly());
    RunFrames(2);
    EXPECT_EQ(pool->Cached(), 2);
    EXPECT_EQ(other->Cached(), 1);

    // The pool vanishes while the routine is working on it; the routine has to notice and move on
    // to pool 8.
    FastPoolManager::DestroyPool(*pool);
    RunFrames(2);
    EXPECT_FALSE(pool);
    EXPECT_EQ(other->Cached(), 0);
    // Five copies are gone, each made of the shot and its Tail.
    EXPECT_EQ(Scenes().ObjectCount(), objects - 5 * 2);
}

TEST_F(ObjectPools, ADespawnerReturnsItsObjectOnEveryUse)
{
    // The checks at 0.1 s before and after enclose the moment of return. TestPuff comes back
    // around 2 s, later than the 1.5 s its particles live.
    for (const auto& [source, seconds] : {std::pair{"TestTimed", 0.5f}, std::pair{"TestPuff", 2.0f}}) {
        const auto pool = Predefine(source, "NotificationType: Interface");
        // The second use gets the same copy back, so its delay and particles must start afresh.
        for (int use = 0; use < 2; ++use) {
            pool->FastInstantiate();
            RunFor(seconds - 0.1f);
            EXPECT_EQ(pool->Cached(), 0) << source;
            RunFor(0.2f);
            EXPECT_EQ(pool->Cached(), 1) << source;
        }
    }
}

TEST_F(ObjectPools, ADespawnerWaitsForItsSoundAndNeedsAManager)
{
    const auto source = Predefine("TestHum", "")->FastInstantiate<AudioSource>();
    RunFor(2.5f);
    // The looping sound has kept the object out of the pool so far. The manager disappears right
    // after the stop, before the despawner has reacted, so the error appears only once time runs
    // on.
    source->Stop();
    Scenes().DestroyNow(FastPoolManager::Instance()->Object());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    RunFor(2);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("AutoDespawn will not working on SceneObject TestHum")));
}

} // namespace
