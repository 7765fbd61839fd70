/*
 * Checks how the designer's pay table is expanded into the full table, with wild variants placed
 * after their source row, and how all-ways combinations are numbered. The tests set the wild
 * fields and payTable first and call CreateFullPaytable last, then read its results back from the
 * machine itself: payTableFull, payTableFullSource and the clamped payTable.
 */
#include <gtest/gtest.h>

#include "TestMachine.h"
#include "platform/system/Log.h"
#include "slot/maths/Machine.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {
namespace {

using Testing::Lines;
using Testing::SmallMachine;
using Ids = std::vector<int>;
using Testing::any;
constexpr int A = 1, B = 2, W = 0, X = 3;

struct WildCase {
    const char* name;
    Ids row;
    bool useWild;
    bool firstPosition;
    std::vector<Ids> expected;  // the full table of this one row, in order
};

// Variants count in binary over the replaceable cells, the rightmost being the lowest bit. A A A
// keeps its first A, so the two cells behind it run AA, AW, WA, WW.
TEST(FullPaytable, WildVariantsInTheCountersOrder) {
    const WildCase cases[] = {
        {"no wild: the clamped row alone", {A, B, A, A, A, A}, false, false, {{A, B, A, any, any}}},
        {"A B: the first real symbol stays",
         {A, B},
         true,
         false,
         {{A, B, any, any, any}, {A, W, any, any, any}}},
        {"A B with the first position: all but the all-wild one",
         {A, B},
         true,
         true,
         {{A, B, any, any, any}, {A, W, any, any, any}, {W, B, any, any, any}}},
        {"A A A",
         {A, A, A},
         true,
         false,
         {{A, A, A, any, any}, {A, A, W, any, any}, {A, W, A, any, any}, {A, W, W, any, any}}},
        {"a written wild is no candidate and not the first",
         {W, A, B},
         true,
         false,
         {{W, A, B, any, any}, {W, A, W, any, any}}},
        {"a symbol without substitution is never replaced but is the first",
         {X, A},
         true,
         false,
         {{X, A, any, any, any}, {X, W, any, any, any}}},
        {"nor replaced in the middle", {A, X, B}, true, false, {{A, X, B, any, any}, {A, X, W, any, any}}},
        {"nothing to replace", {any, A}, true, false, {{any, A, any, any, any}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m = SmallMachine(3, 3, 4);
        // Substitution has to be off before the table is built; A and B keep the true that
        // SmallMachine gives them.
        m.slotIcons[X].useWildSubstitute = false;
        m.useWild = c.useWild;
        m.wild_id = W;
        m.useWildInFirstPosition = c.firstPosition;
        m.payTable = {PayLine(c.row, 10, 1)};
        m.payTable[0].payMult = 2;
        m.CreateFullPaytable();
        EXPECT_EQ(Lines(m.payTableFull), c.expected);
        EXPECT_EQ(m.payTable[0].line, c.expected[0]);  // the designer row is clamped in place
        for (const auto& row : m.payTableFull)
            EXPECT_EQ(std::tuple(row.pay, row.freeSpins, row.payMult), std::tuple(10, 1, 2));
        EXPECT_EQ(m.payTableFullSource, std::vector<int>(c.expected.size(), 0));
    }
}

// Sources are indices into payTable: two rows with one variant apiece give 0, 0, 1, 1. The third
// row shows that bad ids are logged yet stay in the full table as written, without variants.
TEST(FullPaytable, RowsThenTheirVariantsAndBadIdsAreLogged) {
    Machine m = SmallMachine(2, 3, 3);
    m.useWild = true;
    m.wild_id = W;
    m.payTable = {PayLine({A, A}, 5, 0), PayLine({B, B}, 7, 0), PayLine({-3, 9}, 1, 0)};
    LogCapture log;
    m.CreateFullPaytable();
    EXPECT_EQ(Lines(m.payTableFull), (std::vector<Ids>{{A, A, any, any, any},
                                                       {A, W, any, any, any},
                                                       {B, B, any, any, any},
                                                       {B, W, any, any, any},
                                                       {-3, 9, any, any, any}}));
    EXPECT_EQ(m.payTableFullSource, (std::vector<int>{0, 0, 1, 1, 2}));
    EXPECT_TRUE(log.Contains("payTable[2] reel 0: id -3 read as any"));
    EXPECT_TRUE(log.Contains("payTable[2] reel 1: id 9 is no symbol"));
}

// The last reel turns fastest and counting starts at 1, so {a, b, c} sits at 9(a-1) + 3(b-1) +
// (c-1); {1, 2, 1} is at 3.
TEST(FullPaytable, AllWaysLinesCountLikeAnOdometer) {
    const auto combos = Machine::CreateRCCombos({3, 3, 3});
    ASSERT_EQ(combos.size(), 27u);
    EXPECT_EQ(combos[0], (Ids{1, 1, 1}));
    EXPECT_EQ(combos[1], (Ids{1, 1, 2}));
    EXPECT_EQ(combos[3], (Ids{1, 2, 1}));
    EXPECT_EQ(combos[26], (Ids{3, 3, 3}));
    // A count of 0 adds the single value 0 instead of emptying the product: 2 x 1 x 2 = 4
    // combinations.
    const auto withEmpty = Machine::CreateRCCombos({2, 0, 2});
    EXPECT_EQ(withEmpty, (std::vector<Ids>{{1, 0, 1}, {1, 0, 2}, {2, 0, 1}, {2, 0, 2}}));
}

}  // namespace
}  // namespace Tarvo
