/*
 * Checks the order and number of combinations that the two counters step through, and when they
 * stop. Both work like an odometer whose last position turns fastest, and Drain runs either one to
 * its end.
 */
#include "slot/ComboCounter.h"

#include <gtest/gtest.h>

#include "slot/ComboCounterT.h"

namespace Tarvo {
namespace {

using Combos = std::vector<std::vector<int>>;

// Steps before it copies, so the all-zero combination a counter starts from is not in the result.
template <class Counter>
Combos Drain(Counter& c) {
    Combos out;
    while (c.NextCombo()) out.push_back(c.combo);
    return out;
}

TEST(ComboCounter, CountsInBinaryWithTheLastPositionFastest) {
    // The sizes 4, 7 and 9 all become 1, the highest value of a position, which leaves 2 x 2 x 2 -
    // 1 = 7 steps.
    ComboCounter c({4, 7, 9});
    EXPECT_EQ(c.counterSizes, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Drain(c),
              (Combos{{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}));
    EXPECT_EQ(c.combo, (std::vector<int>{1, 1, 1}));  // left as it was after the last success
    EXPECT_FALSE(c.Next());

    // With no positions there is nothing to advance, so the first step already fails.
    ComboCounter none({});
    EXPECT_FALSE(none.NextCombo());
}

TEST(ComboCounterT, VisitsOneTriplePerReelStartingFromZeros) {
    ComboCounterT c(std::vector<int>{2, 1, 3});
    EXPECT_EQ(c.combo, (std::vector<int>{0, 0, 0}));
    // Here a size is a count, so position values stop one below it: 2 x 1 x 3 - 1 = 5 steps.
    EXPECT_EQ(Drain(c), (Combos{{0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}}));

    // Built from the reels' triple lists; more than 255 triples on a reel still counts correctly.
    std::vector<std::vector<Triple>> reels(2);
    for (int i = 0; i < 300; ++i) reels[0].emplace_back(std::vector<int>{0, 1, 2}, 299);
    reels[1].emplace_back(std::vector<int>{0, 1, 2}, 0);
    ComboCounterT wide(reels);
    EXPECT_EQ(wide.counterSizes, (std::vector<int>{300, 1}));
    EXPECT_EQ(Drain(wide).size(), 299u);
}

}  // namespace
}  // namespace Tarvo
