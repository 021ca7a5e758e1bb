/*
 * Loads small YAML levels into a scene and checks both what the loader builds and what it refuses.
 * The fixture registers three test types and writes two data files; the tests then place YAML, or
 * look up assets, that draw on them by name. Describe tells the loader which keys, operations and
 * checks a type has, so the C++ members and the YAML in the tests have to agree.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Cross };

constexpr EnumNames<Mood, 2> NamesOf(Mood)
{
    return {{{"calm", Mood::Calm}, {"cross", Mood::Cross}}};
}

struct Varnish final : DataAsset {
    static void Describe(Fields<Varnish>& fields)
    {
        fields.Optional("color", &Varnish::color);
        fields.Optional("coats", &Varnish::coats);
        fields.Optional("can", &Varnish::can);
    }

    Color color;
    std::map<Mood, int> coats;
    Ref<SceneObject> can;
};

struct Counter : Behaviour {
    static void Describe(Fields<Counter>& fields)
    {
        fields.Optional("total", &Counter::total);
        fields.Operation("Add", &Counter::Add);
        fields.Operation("Clear", &Counter::Clear);
        fields.Check("the total cannot be negative",
                     [](const Counter& counter) { return counter.total >= 0; });
    }

    void Add(int amount) { total += amount; }
    void Clear() { total = 0; }

    int total = 0;
};

struct Lamp final : Counter {
    static void Describe(Fields<Lamp>& fields)
    {
        // Brings in Counter's total, operations and check, so a Lamp accepts total in YAML, can be
        // called as Lamp.Add and refuses a negative total.
        fields.Base<Counter>();
        fields.Required("bulbs", &Lamp::bulbs);
        fields.Optional("mains", &Lamp::mains);
        fields.Optional("varnish", &Lamp::varnish);
        fields.Optional("mood", &Lamp::mood);
        fields.Optional("onPull", &Lamp::onPull);
    }

    std::vector<Ref<SceneObject>> bulbs;
    Ref<Counter> mains;
    Ref<Varnish> varnish;
    Mood mood = Mood::Calm;
    BoundEvent onPull;
};

class LevelData : public EngineTest {
protected:
    LevelData()
    {
        Types().AddComponent<Counter>("Counter");
        Types().AddComponent<Lamp>("Lamp");
        Types().AddAsset<Varnish>("Varnish", "varnishes");
        assets.Write("varnishes.yaml", R"(
Red: {color: "#ff0000", coats: {cross: 2}}
Loop: {like: Loop}
Spoilt: {can: {template: BrokenLamp}})");
        assets.Write("templates/lamps.yaml", R"(
TestLamp:
  tag: Trap
  Lamp: {bulbs: [Bulb], varnish: Red, total: 1, onPull: {call: Lamp.Add, with: 10}}
  children: [{name: Shade, children: [{name: Bulb}]}]
BrokenLamp: {Lamp: {bulbs: [Nowhere]}}
Nest: {children: [{template: Nest}]})");
    }
};

TEST_F(LevelData, APlacementOverridesItsTemplateFieldByField)
{
    assets.Write(
        "zones/hall.yaml",
        "[{template: TestLamp, at: [0, 0, 2], repeat: {count: 2, step: [0, 1, 0], turn: [0, 90, 0]}}]");
    Place(R"(
- {name: Mains, Counter: {}}
- {name: Hall, include: zones/hall}
- name: Odd
  template: TestLamp
  Lamp: {mood: cross, mains: Mains, varnish: {like: Red, color: [0, 1, 0]}}
  with: {Shade/Bulb: {at: [0, 3, 0]}})");

    const auto hall = Named("Hall").FindAllBelow<Lamp>();
    ASSERT_EQ(hall.size(), 2);
    // The second copy starts from (0, 0, 2), which a quarter turn about the vertical carries to
    // (2, 0, 0), and the step raises it to (2, 1, 0). The bulb has no offset of its own, so it
    // sits there too.
    EXPECT_TRUE(IsNear(hall[1]->bulbs[0]->Position(), {2, 1, 0})) << "each lamp finds its own bulb";
    EXPECT_EQ(hall[0]->varnish, hall[1]->varnish);
    EXPECT_EQ(hall[0]->varnish->color, kRed);

    const Lamp& odd = Named<Lamp>("Odd");
    EXPECT_TRUE(odd.HasTag("Trap"));
    EXPECT_EQ(odd.total, 1);
    EXPECT_EQ(odd.mood, Mood::Cross);
    EXPECT_EQ(odd.mains, Named("Mains").Find<Counter>());
    // The inline varnish is like Red except for what it states: the colour becomes (0, 1, 0),
    // while the two cross coats still come from Red.
    EXPECT_EQ(odd.varnish->color.g, 1);
    EXPECT_EQ(odd.varnish->coats.at(Mood::Cross), 2);
    EXPECT_TRUE(IsNear(odd.bulbs[0]->Position(), {0, 3, 0}));
}

TEST_F(LevelData, ACloneRefersToItsOwnPartsAndSharesWhatIsOutside)
{
    // The lamp names Mains before the list reaches it. Mains lies outside the lamp's tree, so the
    // clone must keep pointing at the same one.
    SceneObject& source = Place("[{template: TestLamp, Lamp: {mains: Mains}}, {name: Mains, Counter: {}}]");
    SceneObject& clone = Scenes().Clone(source, {.position = kUp});
    Lamp& lamp = *clone.Find<Lamp>();
    EXPECT_TRUE(lamp.bulbs[0]->IsWithin(clone));
    EXPECT_EQ(lamp.mains, source.Find<Lamp>()->mains);

    // The event has to act on the clone's own lamp: 1 from the template plus 10 makes 11 there,
    // while the source stays at 1.
    lamp.onPull();
    EXPECT_EQ(lamp.total, 11);
    EXPECT_EQ(source.Find<Lamp>()->total, 1);

    clone.Send("Clear");
    EXPECT_EQ(lamp.total, 0);
}

TEST_F(LevelData, BadDataIsRefusedWithItsFileLineAndReason)
{
    struct Case {
        const char* object;
        const char* reason;
        const char* place = "placed:2:";
    };
    // Cases aimed at another Lamp field fill bulbs with [.], since a missing list would be refused
    // in its own right and hide the error under test.
    for (const auto& [object, reason, place] : std::initializer_list<Case>{
             {"{Lantern: {}}", "unknown component or key 'Lantern'"},
             {"{Counter: {sum: 1}}", "unknown field 'sum'"},
             {"{Counter: {total: 1.5}}", "not a whole number"},
             {"{template: TestLamp, Lamp: {total: -1}}", "cannot be negative"},
             {"{Lamp: {}}", "'bulbs' is required"},
             {"{Lamp: {bulbs: []}}", "'bulbs' is required"},
             {"{Lamp: {bulbs: [Nowhere]}}", "no object 'Nowhere'"},
             {"{Lamp: {bulbs: [A]}, children: [{name: A}, {name: A}]}", "several objects"},
             {"{Lamp: {bulbs: [.], mains: A}, children: [{name: A}]}", "'A' has no"},
             {"{Lamp: {bulbs: [.], mood: glad}}", "not one of: calm cross"},
             {"{Lamp: {bulbs: [.], varnish: Blue}}", "unknown Varnish 'Blue'"},
             {"{Lamp: {bulbs: [.], varnish: Loop}}", "like itself", "varnishes.yaml:3:"},
             {"{Lamp: {bulbs: [.], onPull: Lamp.Add}}", "takes an argument"},
             {"{template: Nest}", "'Nest' includes itself", "lamps.yaml:7:"},
             {"{template: TestLamp, with: {Cord: {}}}", "no object 'Cord'"},
             {"{include: nowhere}", "no file 'nowhere.yaml'"},
             {"{at: [1, 2]}", "expected 3 numbers"},
             {"{at: [1, 2, nan]}", "not a number"},
             {"{tag: Tarp}", "unknown tag"},
             {"{name: A, name: B}", "given twice"},
             {"{repeat: {count: 2000000000}}", "too many objects"},
             {"{name: [}", ""},
         }) {
        const std::string yaml = std::string("- {name: Fine}\n- ") + object;
        EXPECT_THAT([&] { Place(yaml); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(place), HasSubstr(reason))))
            << object;
        // The good first object must be gone as well: a refused list places nothing.
        EXPECT_EQ(Scenes().ObjectCount(), 0);
    }
}

TEST_F(LevelData, AFailedLoadLeavesNothingHalfLoaded)
{
    EXPECT_THROW(Assets().Find<Varnish>("Spoilt"), DataError);
    // Asking again must fail again, which shows that the first failure left no half-built asset to
    // be found.
    EXPECT_THROW(Assets().Find<Varnish>("Spoilt"), DataError);
    EXPECT_THROW(Assets().FindTemplate("BrokenLamp"), DataError);
    EXPECT_TRUE(Assets().FindTemplate("TestLamp"));
}

TEST_F(LevelData, FilesReadAheadAreTakenWhenFirstUsedAndABadOneIsRefusedThen)
{
    assets.Write("zones/attic.yaml", "[{name: Attic}]");
    assets.Write("zones/cellar.yaml", "[{name: [}]");
    assets.Write("zones/hall.yaml", "[{name: Hall}, {name: Stair}]");
    // The malformed cellar file raises nothing here; its error waits until the file is asked for,
    // and comes back on the second attempt too.
    Assets().ReadAhead("zones");
    Assets().ReadAhead("templates");

    EXPECT_EQ(Assets().File("zones/hall.yaml").AsList().at(1).Find("name")->text, "Stair");
    EXPECT_EQ(Assets().File("zones/attic.yaml").AsList().at(0).Find("name")->text, "Attic");
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { Assets().File("zones/cellar.yaml"); },
                    testing::ThrowsMessage<DataError>(HasSubstr("cellar.yaml:1:")));
    EXPECT_TRUE(Place("[{template: TestLamp}]").Find<Lamp>());
}

} // namespace
