/*
 * Checks that types, singletons and their members can be found, read and written by name in the
 * real game. A bare Launch is enough for the tests that only look up types, while those that touch
 * running managers go through Play. Successful lookups add to a shared TypeCache, so what a test
 * expects there depends on its own earlier calls. Expected messages are taken from `log`.
 */
#include "core/tutorial/GuideMask.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/data/TypeRegistry.h"
#include "game/flow/managers/RfHolder.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

using namespace Zorvik::Core::Runtime::Utils::ReflectionUtils;
using engine::MemberFlags;
using engine::Ref;
using testing::ElementsAre;
using testing::Key;
using testing::StartsWith;
using Zorvik::Core::Runtime::Tutorial::GuideMask;
using Zorvik::RemoteConfig::RemoteFetchStatus;

namespace {

using Reflection = GameTest;

// A lookup finds only members that fit these flags: `Instance` goes with the public pair and
// `_instance` with the private one.
constexpr MemberFlags kPublicStatic = MemberFlags::Static | MemberFlags::Public;
constexpr MemberFlags kPrivateStatic = MemberFlags::Static | MemberFlags::NonPublic;

// Gives the address of the registry's own entry, so comparing it with a lookup's result tests for
// the very same entry, not for an equal name.
template <class T>
Type TypeOf()
{
    return &engine::Types().Get(typeid(T));
}

TEST_F(Reflection, FindsTheGamesTypesByNameAndRemembersThemAsAsked)
{
    Launch();
    EXPECT_EQ(GetTypeByQualifiedName("Player"), TypeOf<Player>());
    EXPECT_EQ(GetTypeByQualifiedName("Zorvik.Ads.AdManager"), TypeOf<AdManager>());
    EXPECT_EQ(GetTypeByQualifiedName("Camera"), TypeOf<engine::Camera>()) << "by way of its module's name";
    // A class inside a namespace is not found by its bare name, and the failure leaves no entry in
    // the cache below.
    EXPECT_FALSE(GetTypeByQualifiedName("AdManager"));
    EXPECT_THAT(TypeCache(), ElementsAre(Key("Camera"), Key("Player"), Key("Zorvik.Ads.AdManager")));
    ASSERT_EQ(AssemblyNames().size(), GetAllAssemblies().size());
    EXPECT_THAT(AssemblyNames().front(), StartsWith("engine,"));

    // An empty name gives null and one logged error, and no exception reaches the caller.
    EXPECT_FALSE(GetTypeByQualifiedName(""));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("ZAdazudevur - Get Type by Qualified Name : Can't find the type -  - "
                            "with the exception.a type's name cannot be empty"));
}

TEST_F(Reflection, SearchesByPartsOfANameInTheModulesThatItFirstSaw)
{
    Launch();
    const std::string name = GetQualifiedName("AdMan", "Zorvik");
    EXPECT_THAT(name, StartsWith("Zorvik.Ads.AdManager,services,"));
    // An empty second part sets no limit, but upper and lower case must match.
    EXPECT_EQ(GetQualifiedName("AdMan", ""), name);
    EXPECT_EQ(GetQualifiedName("adman", ""), "");
    // Asking for a name alone caches nothing. GetType does cache, under the full name with its
    // module, and only when it finds something.
    EXPECT_TRUE(TypeCache().empty());
    EXPECT_EQ(GetType("AdMan", "Ads"), TypeOf<AdManager>());
    EXPECT_FALSE(GetType("AdMan", "Tracking"));
    EXPECT_THAT(TypeCache(), ElementsAre(Key(name)));

    // The searches work from a list of modules taken earlier. A module begun now is therefore not
    // searched, and the full list is longer than theirs by one.
    struct Latecomer : engine::Behaviour {};
    engine::Types().BeginModule("late");
    engine::Types().AddComponent<Latecomer>("Latecomer");
    EXPECT_FALSE(GetType("Latecomer", ""));
    EXPECT_EQ(Assemblies().size() + 1, GetAllAssemblies().size());
}

TEST_F(Reflection, ListsAModulesNamespacesAndResources)
{
    Launch();
    const engine::ModuleInfo& flow = *engine::Types().FindModule("flow");
    NameSpaces& names = GetNameSpaces(flow);
    // The entry without a value stands for types outside any namespace.
    EXPECT_THAT(names, testing::UnorderedElementsAre(std::nullopt, "tarnvault"));
    // The set comes by reference and is kept: once emptied here it stays empty, as the next call
    // does not fill it again.
    names.clear();
    EXPECT_TRUE(GetNameSpaces(flow).empty());

    // Drops what the launch logged, so that only the printed resources are compared.
    log.TakeInfos();
    PrintManifestResources();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("UpdateManager"));
}

TEST_F(Reflection, ReadsAndWritesTheRunningManagers)
{
    Play();
    const Type holder = GetTypeByQualifiedName("RfHolder");
    // `_instance` is asked for with false and `Instance` with true. The next test shows that
    // `Instance` with false finds nothing.
    EXPECT_EQ(std::any_cast<Ref<RfHolder>>(GetSingletonInstance(holder, "_instance", false, kPrivateStatic)),
              RfHolder::Instance());
    EXPECT_EQ(std::any_cast<Ref<Player>>(GetSingletonField(holder, "Instance", "player", true, kPublicStatic))
                  .Get(),
              &Character());

    const Type ads = GetType("AdManager", "Ads");
    EXPECT_TRUE(SetSingletonField(ads, "Instance", "isFakeReward", true, true, kPublicStatic));
    EXPECT_TRUE(AdManager::Instance()->isFakeReward);
    // The value must hold the field's exact type: an int 1 is not converted to a bool, it throws.
    EXPECT_THROW(SetSingletonField(ads, "Instance", "isFakeReward", 1, true, kPublicStatic),
                 std::bad_any_cast);
    EXPECT_THROW(SetSingletonProperty(ads, "Instance", "Instance", {}, true, kPublicStatic),
                 std::invalid_argument);

    const Type remote = GetType("RemoteConfigManager", "");
    const std::any status = GetSingletonProperty(remote, "Instance", "FetchStatus", true, kPublicStatic);
    EXPECT_EQ(std::any_cast<RemoteFetchStatus>(status), RemoteFetchStatus::FetchFinish);
    // The write goes through the private `_instance`, and the check reads through Instance(),
    // which shows that both lead to the same manager.
    EXPECT_TRUE(SetSingletonProperty(remote, "_instance", "FetchStatus", RemoteFetchStatus::NotFetch, false,
                                     kPrivateStatic));
    EXPECT_EQ(RemoteConfigManager::Instance()->FetchStatus, RemoteFetchStatus::NotFetch);
}

// A null type, a wrong flag, a field asked for as a property and an unknown field all give an
// empty value or false. None of them throws.
TEST_F(Reflection, WhatIsMissingIsNoError)
{
    Play();
    const Type ads = TypeOf<AdManager>();
    EXPECT_FALSE(GetSingletonInstance(nullptr, "Instance", true, kPublicStatic).has_value());
    EXPECT_FALSE(GetSingletonInstance(ads, "Instance", false, kPublicStatic).has_value());
    EXPECT_FALSE(GetSingletonInstance(ads, "_instance", false, kPublicStatic).has_value());
    EXPECT_FALSE(GetSingletonProperty(ads, "Instance", "isFakeReward", true, kPublicStatic).has_value());
    EXPECT_FALSE(SetSingletonField(ads, "Instance", "nothing", true, true, kPublicStatic));

    // The same write is tried twice: it fails while there is no mask to write to, and succeeds
    // once one has been made and initialised.
    const auto tint = [] {
        return SetSingletonField(TypeOf<GuideMask>(), "Self", "color", engine::kRed, false, kPublicStatic);
    };
    EXPECT_FALSE(tint());
    auto& mask = engine::Scenes().Create("Mask").Add<GuideMask>();
    mask.Init();
    EXPECT_TRUE(tint());
    EXPECT_EQ(mask.color, engine::kRed);
}

} // namespace
