/*
 * Checks the frame statistics on a small fixed series: the longest frames kept, with their notes,
 * and the percentiles.
 */
#include "app/FrameTimes.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

TEST(FrameTally, KeepsTheLongestFewWithWhatHappenedAndCountsAsThePilotDoes)
{
    const FrameWatch watch;
    FrameTally tally;
    // In order these are five times 16, then 17, 18, 30, 40, 55, 90, 90. The expected percentiles
    // sit at percent * 11 / 100, rounded down: 50 gives place 5, which is 17, and 60 gives place
    // 6, which is 18.
    const float lengths[]{16, 40, 17, 90, 16, 16, 55, 16, 18, 90, 30, 16};
    for (int i = 0; i < std::ssize(lengths); ++i)
        tally.Add(lengths[i], watch, "frame " + std::to_string(i));

    EXPECT_EQ(tally.Count(), 12);
    // An equal length keeps the earlier frame first, and the shortest of the kept ones gives way.
    EXPECT_THAT(tally.Worst(),
                ElementsAre(Field(&FrameTally::Frame::index, 3), Field(&FrameTally::Frame::index, 9),
                            Field(&FrameTally::Frame::index, 6), Field(&FrameTally::Frame::index, 1),
                            Field(&FrameTally::Frame::index, 10)));
    EXPECT_EQ(tally.Worst()[2].what, "frame 6");
    EXPECT_EQ(tally.Worst()[2].milliseconds, 55);

    struct Case {
        int percent;
        float length;
    };
    for (const auto [percent, length] :
         {Case{0, 16}, Case{50, 17}, Case{60, 18}, Case{99, 90}, Case{100, 90}})
        EXPECT_EQ(tally.Percentile(percent), length) << percent;
    // An empty tally has no frame to pick and answers 0.
    EXPECT_EQ(FrameTally().Percentile(50), 0);
}

} // namespace
