/*
 * Checks how a pay line keeps its row of symbol ids at five entries, and how copying and comparing
 * treat that row. An id of -1 stands for "any" and is what fills missing places. A row whose line
 * was emptied by hand is the recurring edge case: plain copies keep it empty, CopyOf fills it, and
 * comparison rejects it.
 */
#include "slot/PayLine.h"

#include <gtest/gtest.h>

#include <tuple>

#include "slot/PayTable.h"

namespace Tarvo {
namespace {

using Ids = std::vector<int>;

TEST(PayLine, RowsAreAlwaysFiveReelsLong) {
    EXPECT_EQ(PayLine().line, (Ids{-1, -1, -1, -1, -1}));
    // Short lines are padded at the end with -1, and longer ones lose everything past the fifth
    // id.
    EXPECT_EQ(PayLine({3, 3}, 10, 2).line, (Ids{3, 3, -1, -1, -1}));
    EXPECT_EQ(PayLine({1, 2, 3, 4, 5, 6, 7}, 0, 0).line, (Ids{1, 2, 3, 4, 5}));
    const PayLine none({}, 10, 2);  // no line: an all-"any" row with no prize
    EXPECT_EQ(none.line, (Ids{-1, -1, -1, -1, -1}));
    EXPECT_EQ(none.pay, 0);

    PayLine clamped({1, 2, 3, 4, 5}, 0, 0);
    // On three reels the places from index 3 on become -1, while the row keeps its length of five.
    clamped.ClampLine(3);
    EXPECT_EQ(clamped.line, (Ids{1, 2, 3, -1, -1}));

    PayTable table;
    table.payLines.resize(2);
    // Assigning the field directly skips the constructor's padding, so Rebuild has to bring such
    // rows to five entries.
    table.payLines[0].line = {4};
    table.payLines[1].line = {};
    table.Rebuild();
    EXPECT_EQ(table.payLines[0].line, (Ids{4, -1, -1, -1, -1}));
    EXPECT_EQ(table.payLines[1].line, (Ids{-1, -1, -1, -1, -1}));
}

TEST(PayLine, OrdinaryCopiesKeepEveryField) {
    std::vector<PayLine> rows(2);
    rows[0] = PayLine({2, 2, 2}, 50, 3);
    rows[0].showEvent = true;
    rows[0].useWildInFirstPosition = true;
    rows[1].line.clear();  // a row without a line
    rows[1].pay = 70;

    // The vector copy goes through the copy constructor and the next lines through assignment, so
    // both paths are covered.
    const std::vector<PayLine> copied = rows;
    PayLine assigned;
    assigned = rows[0];
    for (const PayLine* c : std::initializer_list<const PayLine*>{&copied[0], &assigned}) {
        EXPECT_TRUE(c->showEvent);
        EXPECT_TRUE(c->useWildInFirstPosition);
        EXPECT_EQ(c->line, (Ids{2, 2, 2, -1, -1}));
    }
    EXPECT_TRUE(copied[1].line.empty());
    EXPECT_EQ(copied[1].pay, 70);
    // A default row is all -1, which matches neither the 2, 2, 2 row nor the empty one.
    EXPECT_FALSE(PayLine::ContainEqualLine(copied, PayLine(), 5));
}

TEST(PayLine, RowCopyHasItsOwnLineAndSharesTheEvent) {
    PayLine source({2, 2, 2}, 50, 3);
    source.payMult = 2;
    source.freeSpinsMult = 3;
    source.showEvent = true;
    source.useWildInFirstPosition = true;
    int raised = 0;
    auto sub = source.LineEvent.AddListener([&] { ++raised; });

    // CopyOf differs from a plain copy: the two flags go back to false, while prizes and
    // multipliers carry over.
    PayLine copy = PayLine::CopyOf(source);
    copy.line[0] = 9;
    EXPECT_EQ(source.line[0], 2);
    EXPECT_EQ(std::tuple(copy.pay, copy.freeSpins, copy.payMult, copy.freeSpinsMult),
              std::tuple(50, 3, 2, 3));
    EXPECT_FALSE(copy.showEvent);
    EXPECT_FALSE(copy.useWildInFirstPosition);
    // The listener was added to the source, yet raising the copy's event reaches it.
    copy.LineEvent.Invoke();
    EXPECT_EQ(raised, 1);

    PayLine lineless;
    lineless.line.clear();
    lineless.pay = 70;
    // A source without a line yields the default row, so its pay of 70 is dropped too.
    const PayLine fromLineless = PayLine::CopyOf(lineless);
    EXPECT_EQ(fromLineless.line, (Ids{-1, -1, -1, -1, -1}));
    EXPECT_EQ(fromLineless.pay, 0);
}

TEST(PayLine, EqualityLooksAtIdsOnly) {
    PayLine a({1, 2, 3}, 10, 0), b({1, 2, 3}, 99, 5), c({1, 2, 4}, 10, 0), empty;
    empty.line.clear();
    EXPECT_TRUE(a.IsEqual(b, 3));
    EXPECT_FALSE(a.IsEqual(c, 3));
    EXPECT_FALSE(a.IsEqual(empty, 3));
    // An empty line equals nothing, whichever side it is on, and the last check shows that this
    // includes itself.
    EXPECT_FALSE(empty.IsEqual(a, 3));
    EXPECT_TRUE(PayLine::ContainEqualLine({c, b}, a, 5));
    EXPECT_FALSE(PayLine::ContainEqualLine({c}, a, 5));
    EXPECT_FALSE(PayLine::ContainEqualLine({empty}, empty, 5));
}

}  // namespace
}  // namespace Tarvo
