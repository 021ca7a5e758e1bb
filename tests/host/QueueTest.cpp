/*
 * Checks how Queue orders instances and cuts them into batches of one style, reading the order
 * back through the red that Numbered gave each instance.
 */
#include "host/scene/Queue.h"

#include <gmock/gmock.h>

namespace host {
namespace {

/// Each instance is told apart by its colour's red.
Instance Numbered(float number)
{
    Instance instance{};
    instance.color.r = number;
    return instance;
}

std::vector<float> OrderOf(const Queue& queue)
{
    std::vector<float> order;
    for (const Instance& instance : queue.Instances())
        order.push_back(instance.color.r);
    return order;
}

TEST(Queue, NearFirstKeepsLikeStylesTogetherInABandButPutsWhatHidesMuchFirstByDistance)
{
    const Style brick{Shading::Shadowed, 7, 1};
    const Style tile{Shading::Shadowed, 8, 1};
    Queue queue(Queue::Order::NearFirst);
    queue.Add(tile, 1.1f, Numbered(1));
    queue.Add(brick, 1.3f, Numbered(2));
    queue.Add(tile, 1.2f, Numbered(3));
    queue.Add(brick, 1.6f, Numbered(4), true);
    queue.Add(tile, 1.5f, Numbered(5), true);
    queue.Add(brick, 40, Numbered(6));
    queue.Add(brick, 0.1f, Numbered(7));
    queue.Arrange();

    // 7 and 6 lie in bands of their own. Between them, 5 (at 1.5) and 4 (at 1.6) go first by
    // distance because of the true flag; then come brick 2 and tiles 1 and 3.
    EXPECT_THAT(OrderOf(queue), testing::ElementsAre(7, 5, 4, 2, 1, 3, 6));
    ASSERT_EQ(queue.Batches().size(), 5U) << "4 and 2 share a call";
    EXPECT_EQ(queue.Batches()[3].style, tile);
    EXPECT_EQ(queue.Batches()[3].first, 4U);
    EXPECT_EQ(queue.Batches()[3].count, 2U);

    // Arranging again with nothing added empties the queue, so instances have to be added anew
    // before each call.
    queue.Arrange();
    EXPECT_TRUE(queue.Instances().empty());
}

TEST(Queue, FarFirstIsStrictlyByDistance)
{
    Queue queue(Queue::Order::FarFirst);
    for (const float distance : {3.0f, 30.0f, 0.5f, 9.0f})
        queue.Add({}, distance, Numbered(distance), distance == 3);
    queue.Arrange();
    EXPECT_THAT(OrderOf(queue), testing::ElementsAre(30, 9, 3, 0.5f));
}

} // namespace
} // namespace host
