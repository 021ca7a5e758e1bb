/*
 * Checks the containers and helpers of the core: pools, weighted draws, shuffles, list and map
 * helpers, and JSON. Tests of random behaviour run a twin generator from the same seed, or work
 * out a seed that yields a chosen draw, so they can predict exact results and also notice a draw
 * too many or too few. Token and Loot are small types that let a test step into a pool's reset and
 * describe a record for JSON.
 */
#include "core/extensions/ArrayAndListExtensions.h"
#include "core/extensions/DictionaryExtenstions.h"
#include "core/pool/MemoryPool.h"
#include "core/random/WeightedRandomizer.h"
#include "core/utils/GameHelper.h"
#include "core/utils/Pair.h"
#include "engine/graphics/Shape.h"
#include "tests/core/CoreTest.h"
#include "tests/support/Allocations.h"

#include <set>
#include <thread>

using namespace engine;
using namespace Zorvik::Core::Runtime;
using namespace Extensions::ArrayAndListExtensions;
using namespace Extensions::DictionaryExtenstions;
using testing::ElementsAre;
using Utils::GameHelper;
using WeightedRandomization::WeightedRandomizer;

namespace {

using Collections = CoreTest;
using Numbers = std::vector<int>;

/// A seed with which the engine's generator draws `drawn` next from any range [0, n) with n above it. The
/// generator (SplitMix64) can be run backwards, which finds in an instant a draw that could take millions of
/// tried seeds.
std::uint64_t SeedDrawing(std::uint64_t drawn)
{
    // Undoes x ^= x >> shift by xoring in every further multiple of the shift. For 31 these are 31
    // and 62; beyond 63 nothing is left to shift.
    const auto unshift = [](std::uint64_t bits, int shift) {
        std::uint64_t undone = bits;
        for (int by = shift; by < 64; by += shift)
            undone ^= bits >> by;
        return undone;
    };
    // Newton's method for the inverse modulo 2^64, which exists only for odd numbers. An odd
    // number is its own inverse in the lowest 3 bits, and each round doubles the correct bits: 6,
    // 12, 24, 48, 96, so five rounds are enough.
    const auto inverse = [](std::uint64_t odd) {
        std::uint64_t inverse = odd;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - odd * inverse;
        return inverse;
    };
    // The generator's steps are undone in reverse order, the last shift first and the increment of
    // the state at the end.
    std::uint64_t state = unshift(drawn, 31) * inverse(0x94d049bb133111eb);
    state = unshift(state, 27) * inverse(0xbf58476d1ce4e5b9);
    return unshift(state, 30) - 0x9e3779b97f4a7c15;
}

struct Token final : Pool::IPoolable {
    void Reset() override
    {
        // The callback is taken out before it runs, so it runs once, even if it throws, and a
        // nested call cannot destroy it while it is running.
        std::exchange(onReset, [] {})();
    }

    // Not left empty, since calling an empty std::function throws.
    std::function<void()> onReset = [] {};
};

// A record with one field of each kind that JSON must carry: text, number, enum, optional and map.
// Describe also sets the order in which the fields are written, and the comparison lets a round
// trip be checked as a whole.
struct Loot {
    static void Describe(Fields<Loot>& fields)
    {
        fields.Optional("name", &Loot::name);
        fields.Optional("weight", &Loot::weight);
        fields.Optional("shape", &Loot::shape);
        fields.Optional("at", &Loot::at);
        fields.Optional("counts", &Loot::counts);
    }

    bool operator==(const Loot&) const = default;

    std::string name;
    float weight = 0;
    Shape shape = Shape::Box;
    std::optional<Vec2> at;
    std::map<int, bool> counts;
};

TEST_F(Collections, APoolHandsOutItsStockThenGrowsAndTheLastFreedComesFirst)
{
    Pool::MemoryPool<Token> pool(2);
    const std::size_t before = AllocationCount();
    const auto first = pool.Get();
    const auto second = pool.Get();
    EXPECT_EQ(AllocationCount(), before);
    const auto third = pool.Get();

    // The pool must bear being called from within Reset. Here second goes in before first, so
    // first is on top and comes out first.
    first->onReset = [&] { pool.Free(second); };
    pool.Free(first);
    // An item whose reset fails must not return to the stock. The test still holds third, so no
    // new item can share its address and spoil the last check.
    third->onReset = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(pool.Free(third), std::runtime_error);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Get(), second);
    EXPECT_NE(pool.Get(), third);
}

TEST_F(Collections, ThreadsNeverGetTheSameItemFromAPool)
{
    // Fewer than the 8000 items taken, so the pool has to grow while the threads are using it.
    Pool::MemoryPool<Token> pool(5000);
    std::vector<std::shared_ptr<Token>> taken(8000);
    {
        std::vector<std::jthread> threads;
        for (std::size_t first = 0; first < 4; ++first)
            threads.emplace_back([&, first] {
                // Each thread writes only every fourth slot, so the vector needs no lock. The
                // closing brace below joins the threads before the slots are read.
                for (std::size_t i = first; i < taken.size(); i += 4) {
                    pool.Free(pool.Get());
                    taken[i] = pool.Get();
                }
            });
    }
    EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), taken.size());
}

TEST_F(Collections, WeightsShareOutTheDrawsOfTheSeededGenerator)
{
    WeightedRandomizer<char> chances(1, 7);
    // An empty randomizer gives zero and may not use up a draw, or the twin made later from the
    // same seed would be out of step.
    EXPECT_EQ(chances.GetRandom(), 0);
    // The second 'a' replaces the first weight, leaving 1 + 0 + 3 = 4. A draw of 0 then means 'a',
    // 1 to 3 mean 'b', and 'n' never comes.
    for (const auto& [value, weight] : {std::pair('a', 5), {'n', 0}, {'b', 3}, {'a', 1}})
        chances.AddOrUpdateValue(value, weight);
    EXPECT_EQ(chances.ElementList().back().AdjustedWeight, 4);
    EXPECT_EQ(chances.GetWeight('a'), 1);
    EXPECT_EQ(chances.GetWeight('x'), 0);

    RandomGenerator twin(7);
    for (int i = 0; i < 50; ++i) {
        // Seeding another randomizer must not disturb the sequence of this one.
        WeightedRandomizer<char>(0, 0).SetSeed(i);
        ASSERT_EQ(chances.GetRandom(), twin.Range(0, 4) == 0 ? 'a' : 'b');
    }

    EXPECT_THROW(chances.AddOrUpdateValue('h', std::numeric_limits<int>::max()), std::overflow_error);
    chances.ClearElementList();
    EXPECT_EQ(chances.GetRandom(), 0);
}

TEST_F(Collections, WeightsPastWhatAFloatHoldsExactlyKeepTheirShares)
{
    // Floats from 2^30 up are 128 apart, so 2^30 + 60 would round to 2^30 and 'b' would lose its
    // whole share. The cases draw the first and the last number of each share.
    constexpr int kLarge = 1 << 30;
    constexpr int kTotal = kLarge + 60;
    WeightedRandomizer<char> chances(2, 0);
    chances.AddOrUpdateValue('a', kLarge);
    chances.AddOrUpdateValue('b', 60);
    const std::pair<int, char> cases[] = {{0, 'a'}, {kLarge - 1, 'a'}, {kLarge, 'b'}, {kTotal - 1, 'b'}};
    for (const auto& [drawn, value] : cases) {
        const std::uint64_t seed = SeedDrawing(drawn);
        // Checked first, so that a changed generator is not mistaken for a fault in the weights.
        ASSERT_EQ(RandomGenerator(seed).Range(0, kTotal), drawn) << "the engine's generator has changed";
        Random().Seed(seed);
        EXPECT_EQ(chances.GetRandom(), value) << "drawn " << drawn;
    }
}

TEST_F(Collections, OneShuffleReachesEveryOrderAndTheOtherOnlyTheCycles)
{
    std::map<Numbers, int> orders;
    std::set<Numbers> cycles;
    for (int i = 0; i < 6000; ++i) {
        Numbers list{1, 2, 3};
        Shuffle(list);
        ++orders[list];
        ShuffleList(list = {1, 2, 3});
        cycles.insert(list);
    }
    ASSERT_EQ(orders.size(), 6u);
    // 6000 shuffles over 6 orders give 1000 each, with a standard deviation of about 29, so 90
    // allows roughly three of them.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 90);
    // This shuffle never leaves an item in its place, and three items have just two such orders.
    // With two items only the swap remains, which makes the array result below certain.
    EXPECT_THAT(cycles, ElementsAre(Numbers{2, 3, 1}, Numbers{3, 1, 2}));

    int pair[] = {1, 2};
    ShuffleArray(pair);
    EXPECT_EQ(ToString(pair, '-'), "2-1");
}

TEST_F(Collections, MixingDrawsOnceMoreThanTheListIsLong)
{
    Random().Seed(3);
    RandomGenerator twin(3);
    std::vector<std::string> prefixes{"a", "b", "c"};
    std::vector<std::string> suffixes{"w", "x", "y", "z"};
    std::array expected{prefixes, suffixes};
    for (auto& list : expected) {
        for (std::string& item : list)
            std::swap(item, twin.Pick(list));
        // The extra draw for each list has to be copied too: 3 + 1 and 4 + 1 make 9 draws.
        // Comparing the next value of both generators below proves that count.
        twin.Pick(list);
    }

    const auto joined = GameHelper::MixTwoListString(prefixes, suffixes);
    ASSERT_EQ(joined.size(), 3u);
    for (std::size_t i = 0; i < joined.size(); ++i)
        EXPECT_EQ(joined[i], expected[0][i] + " " + expected[1][i]);
    EXPECT_EQ(Random().Value(), twin.Value());
    // Each prefix needs a suffix of its own; spare suffixes are simply left over, as above.
    EXPECT_THROW(GameHelper::MixTwoListString(suffixes, prefixes), std::invalid_argument);
}

TEST_F(Collections, APickySelectorGetsItsAttemptsAndAtLeastOne)
{
    for (const auto& [allowed, made] : {std::pair(0, 1), {1, 1}, {4, 4}}) {
        int attempts = 0;
        // The selector refuses everything and counts its calls. The last pick is returned all the
        // same, and 0 allowed attempts still make one.
        EXPECT_EQ(GetRandomItemInList(Numbers{9}, allowed, [&](int) { return ++attempts < 0; }), 9);
        EXPECT_EQ(attempts, made);
    }
    // The chance of missing the 2 in all 100 attempts is (2/3)^100, below 10^-17.
    EXPECT_EQ(GetRandomItemInList(Numbers{1, 2, 3}, 100, [](int n) { return n == 2; }), 2);
    EXPECT_EQ(GetRandomItemInList(Numbers{}, 5, [](int) { return true; }), 0);
    EXPECT_THROW(GetRandomElement(Numbers{}), std::out_of_range);
}

TEST_F(Collections, AddingToListsAndMaps)
{
    Numbers list{1, 2};
    // The list is its own source here, and 1 and 2 are appended although present. The second
    // helper skips what the list holds by then, so of 2, 3, 3 a single 3 goes in.
    AddRangeNoDuplicate(list, list);
    AddRangeNoDuplicate2(list, {2, 3, 3});
    EXPECT_EQ(ToString(list, ", "), "1, 2, 1, 2, 3");
    // With a limit of 3 the five items are already too many. The flag decides whether the value is
    // refused or replaces the oldest item; only one item goes, the list is not cut to the limit.
    // Below the limit of 6 the 5 is just appended.
    AddValueToList(list, 3, false, 9);
    AddValueToList(list, 3, true, 4);
    AddValueToList(list, 6, true, 5);
    EXPECT_THAT(list, ElementsAre(2, 1, 2, 3, 4, 5));
    // A limit of 0 calls for removing an item from an empty list.
    EXPECT_THROW(AddValueToList(list = {}, 0, true, 1), std::out_of_range);

    std::map<std::string, int> map;
    EXPECT_TRUE(IsNullOrEmpty(map));
    EXPECT_TRUE(TryAddKey(map, "a", 1));
    EXPECT_FALSE(AddIfKeyNotPresent(map, "a", 2));
    EXPECT_EQ(map["a"], 1);
    AddOrUpdate(map, "a", 3);
    EXPECT_EQ(map["a"], 3);
}

TEST_F(Collections, ListsOfRecordsGoToJsonAndBack)
{
    const std::vector<Loot> loot{{"\"Käse\"", 0.1f, Shape::Cone, Vec2(1, 2.5f), {{7, true}}}, {}};
    EXPECT_EQ(
        GameHelper::ToJson(loot),
        R"({"Items":[{"name":"\"Käse\"","weight":0.1,"shape":"cone","at":[1.0,2.5],"counts":{"7":true}},)"
        R"({"name":"","weight":0.0,"shape":"box","at":null,"counts":{}}]})");
    EXPECT_THAT(GameHelper::ToJson(loot, true), testing::HasSubstr("\n"));
    for (const bool isPretty : {false, true})
        EXPECT_EQ(GameHelper::FromJson<Loot>(GameHelper::ToJson(loot, isPretty)), loot);
    // A std::vector<bool> hands out proxies instead of references to bool, so it needs a check of
    // its own.
    EXPECT_EQ(GameHelper::ToJson(std::vector{true, false}), R"({"Items":[true,false]})");

    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the number must stay an integer
    // both ways.
    const std::string text = R"({"Items":[{"_key":1,"_value":9007199254740993},{"_key":0,"_value":0}]})";
    EXPECT_EQ(GameHelper::ToJson<Utils::PairIntLong>({{1, 9007199254740993}, {}}), text);
    const auto pairs = GameHelper::FromJson<Utils::PairIntLong>(text);
    EXPECT_EQ(pairs.at(0).Value(), 9007199254740993);
    // Pairs compare by identity: this one equals itself but not another pair that also holds 0 and
    // 0.
    EXPECT_TRUE(pairs[1] == pairs[1] && pairs[1] != Utils::PairIntLong());
}

TEST_F(Collections, WhatJsonCannotHoldOrDoesNotSayIsRefused)
{
    EXPECT_TRUE(GameHelper::FromJson<int>("").empty());
    EXPECT_TRUE(GameHelper::FromJson<int>("{}").empty());
    // In turn: cut-off text, no object at the top, a wrong type, a number above the int limit of
    // 2147483647, a byte that is not UTF-8, and nesting deep enough to exhaust the stack of an
    // unbounded recursive parser.
    const std::string bad[] = {"{",
                               "[1]",
                               R"({"Items":["x"]})",
                               R"({"Items":[3000000000]})",
                               "{\"\xff\":1}",
                               std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : bad)
        EXPECT_THROW(GameHelper::FromJson<int>(text), DataError) << text.substr(0, 30);

    // JSON has no form for NaN, its text must be valid Unicode, and a reference to a scene object
    // is refused as well.
    EXPECT_THROW(GameHelper::ToJson(std::vector{std::nanf("")}), DataError);
    EXPECT_THROW(GameHelper::ToJson<std::string>({"\xff"}), DataError);
    EXPECT_THROW(GameHelper::ToJson<Ref<SceneObject>>({Scenes().Create("Object")}), DataError);
}

} // namespace
