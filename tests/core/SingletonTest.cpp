/*
 * Checks how managers derived from Singleton fare when their scene is loaded again, when several
 * stand in one scene and when there is none. Three managers note their hooks in a shared trace and
 * differ just in the attribute they declare. The fixture registers them and writes a template and
 * a scene, so a test loads the scene, runs a frame and compares the trace. Taking the trace
 * empties it, so an expectation covers what happened since the one before.
 */
#include "core/singleton/Singleton.h"
#include "tests/core/CoreTest.h"

using namespace engine;
using namespace Zorvik::Core::Runtime::Singleton;
using testing::ElementsAre;
using testing::IsEmpty;

namespace managers {

template <class T>
struct Noting : Singleton<T> {
    void Init() override { Trace::Note("init " + this->Object().Name() + ';'); }
    void OnFrame() override { Trace::Note("frame " + this->Object().Name() + ';'); }
};

struct Kept final : Noting<Kept> {
    // The second argument sets this manager apart from Named: with it, the instance lives through
    // a scene load.
    static constexpr SingletonAttribute kSingleton{"KeptTemplate", true};
};

struct Named final : Noting<Named> {
    // The fixture writes no template of this name, so Named comes from the scene alone.
    static constexpr SingletonAttribute kSingleton{"NoSuchTemplate"};
};

struct Plain final : Noting<Plain> {};

} // namespace managers

namespace {

using managers::Kept;
using managers::Plain;

class Singletons : public CoreTest {
protected:
    Singletons()
    {
        Types().AddComponent<Kept>("Kept");
        Types().AddComponent<managers::Named>("Named");
        Types().AddComponent<Plain>("Plain");
        assets.Write("templates/kept.yaml", "KeptTemplate: {Kept: {}}");
        assets.Write("scenes/loading.yaml",
                     "[{name: K, Kept: {}}, {name: N, Named: {}}, {name: P, Plain: {}}]");
    }

    static void LoadScene()
    {
        // The load takes effect within the frame run next. On a second load the old objects still
        // get that frame, before the new ones are initialised.
        Scenes().LoadScene(0);
        RunFrames(1);
    }

    // Builds the description by hand, so that a test can pair Kept with an attribute other than
    // its own.
    static Ref<Behaviour> ResolveKept(std::optional<SingletonAttribute> attribute)
    {
        const auto includes = [](const Behaviour& behaviour) { return typeid(behaviour) == typeid(Kept); };
        return SingletonClass{typeid(Kept), attribute, includes}.Resolve();
    }
};

TEST_F(Singletons, OnlyAKeptManagerOutlastsItsSceneAndItsCopyLeavesUnheard)
{
    // Kept has a template, yet Instance() makes nothing from it here.
    EXPECT_FALSE(Kept::Instance());
    LoadScene();
    EXPECT_EQ(Trace::Take(), "init K;init N;init P;");
    const auto kept = Kept::Instance();
    const auto named = managers::Named::Instance();
    const auto plain = Plain::Instance();

    LoadScene();
    // There is no second "init K": the copy in the reloaded scene goes before it can note
    // anything.
    EXPECT_EQ(Trace::Take(), "frame K;frame N;frame P;init N;init P;");
    RunFrames(1);
    EXPECT_EQ(Trace::Take(), "frame K;frame N;frame P;");

    EXPECT_THAT(Scenes().FindAll<Kept>(Among::All), ElementsAre(kept));
    EXPECT_EQ(Kept::Instance(), kept);
    // These references were taken before the reload, and read as false once their objects are
    // destroyed.
    EXPECT_FALSE(named || plain);
    EXPECT_TRUE(managers::Named::Instance() && Plain::Instance());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(Singletons, ResolvingAmongSeveralKeepsTheFirstAndWarns)
{
    Place("[{name: A, Plain: {}}, {name: B, Plain: {}}, {name: C, Plain: {}}]");

    EXPECT_EQ(Plain::Instance()->Object().Name(), "A");
    EXPECT_EQ(Scenes().FindAll<Plain>(Among::All).size(), 1U);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("There is more than one instance of Singleton of type "
                            "\"managers.Plain\". Keeping the first. Destroying the others."));
}

TEST_F(Singletons, WithNoInstanceTheTemplateIsUsedOrTheLogSaysWhyNot)
{
    // The three calls fail at different points, and their errors are expected in this order.
    EXPECT_FALSE(ResolveKept(std::nullopt));
    EXPECT_FALSE(ResolveKept(SingletonAttribute{""}));
    EXPECT_FALSE(ResolveKept(SingletonAttribute{"Missing"}));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("managers.Keptclass does not have SingletonAttribute ! Please add "
                    "SingletonAttribute for managers.Kept",
                    "Cannot find prefab of managers.Kept",
                    "Cannot find prefab of managers.Kept! Put prefab ofmanagers.Kept into Resources folder"));

    const auto made = ResolveKept(Kept::kSingleton);
    EXPECT_EQ(made.Get(), Kept::Instance().Get());
    // Init noted "KeptTemplate", so the object gets its class name after Init has run.
    EXPECT_EQ(made->Object().Name(), "managers.Kept");
    EXPECT_EQ(Trace::Take(), "init KeptTemplate;");
}

} // namespace
