/*
 * Checks the text the history window shows for rounds already played. The first test hands single
 * rounds to the static RowOf and compares the five strings, so it needs neither a game nor a
 * window. The second loads the window's template inside a headless game, calls Show twice on the
 * same instance and reads the text fields back.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Template.h"
#include "slot/ledger/HistoryWindow.h"

namespace Tarvo {
namespace {

TEST(HistoryWindowTest, ARoundReadsAsItsTimeStopsBetLinesAndWin) {
    struct Case {
        SpinRound round;
        std::int64_t offset;
        HistoryWindow::Row row;
    };
    const std::int64_t noon = 1'798'113'600;  // 2026-12-24 12:00:00 UTC
    // The offset is in seconds, added before the date is formed: midnight UTC on 25 December with
    // -60 reads 23:59:00 on the 24th. In that round a win of 1 250 with a 1 000 jackpot stays 1
    // 250, not 2 250.
    const Case cases[] = {
        {{noon + 5, {3, 17, 5}, 15, 3, 5, false, 45, 0, 0},
         0,
         {"24.12  12:00:05", "3 17 5", "15", "5", "45"}},
        {{noon, {0, 1, 2, 3, 4}, 0, 1, 20, true, 0, 0, 6},
         3600,
         {"24.12  13:00:00", "0 1 2 3 4", "free", "20", "0 +6 free"}},
        {{noon + 12 * 3600, {9, 9, 9, 9, 9}, 20, 1, 20, false, 1'250, 1'000, 0},
         -60,
         {"24.12  23:59:00", "9 9 9 9 9", "20", "20", "1 250 jackpot"}},
    };
    for (const Case& c : cases) {
        HistoryWindow::Row row = HistoryWindow::RowOf(c.round, c.offset);
        EXPECT_EQ(row.time, c.row.time);
        EXPECT_EQ(row.stops, c.row.stops);
        EXPECT_EQ(row.bet, c.row.bet);
        EXPECT_EQ(row.lines, c.row.lines);
        EXPECT_EQ(row.win, c.row.win);
    }
}

// The shipped window: ten rows, newest first, the rest blank; "no rounds yet" only while there are none.
TEST(HistoryWindowTest, FillsItsRowsNewestFirstAndSaysWhenThereAreNone) {
    HeadlessGame game;
    GameObject* go = Template::Load("HistoryWindow").Instantiate(nullptr);
    ASSERT_NE(go, nullptr);
    auto* w = go->GetComponent<HistoryWindow>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->timeTexts.size(), 10u);
    std::vector<SpinRound> rounds(3);
    // The wins differ so that the order can be told: Show keeps the order it is given, and the
    // first round lands in row 0.
    for (int i = 0; i < 3; ++i) rounds[i].win = 100 * (i + 1);
    w->Show(rounds);
    EXPECT_EQ(w->winTexts[0]->text, "100");
    EXPECT_EQ(w->winTexts[2]->text, "300");
    EXPECT_EQ(w->winTexts[3]->text, "");
    EXPECT_FALSE(w->emptyText->gameObject().activeSelf());
    w->Show({});
    EXPECT_EQ(w->winTexts[0]->text, "");
    EXPECT_TRUE(w->emptyText->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tarvo
