/*
 * Checks the pay table window: paging through its tabs, the small grids that show which cells a
 * pay line crosses, and the price labels of an icon. A pay line comes as a probe per reel;
 * CellColors looks for that probe in the reel's column and paints the row where it finds it, which
 * gives a table indexed by row and then reel. RefreshWindow pulls the lines and reels from two
 * callbacks and builds a grid per line, and Cells reads the colours back from the built objects.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/ui/Canvas.h"
#include "slot/winshow/PayTableController.h"
#include "slot/winshow/PayTableIcon.h"

namespace Tarvo {
namespace {

const Color kLine{1, 0, 0, 1};
const Color kBg{0, 0, 1, 1};

class PayTable : public ::testing::Test {
protected:
    // A tabCount of 0 gives a window with an empty tab list. No frame is run here, so a test that
    // needs one runs it itself.
    PayTableController& Window(int tabCount) {
        game.world().BeginBatch();
        GameObject& canvas = game.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& w = game.CreateObject("PayTable", &canvas.transform()).AddComponent<PayTableController>();
        for (int i = 0; i < tabCount; ++i) w.tabs.push_back(&game.CreateObject("Tab", &w.transform()));
        auto& grids = game.CreateObject("Grids", &w.transform()).AddComponent<RectTransform>();
        grids.sizeDelta = {600, 400};
        w.payLinesGridParent = &grids;
        // Grids are made from this template: its PayLineHelper is what Grids() returns, and its
        // RectTransform is what the position checks read.
        w.payLineHelperPrefab = Template::FromJson(
            "Grid", Json{{"name", "Grid"},
                         {"components",
                          Json::array({Json{{"type", "RectTransform"}}, Json{{"type", "PayLineHelper"}}})}});
        game.world().EndBatch();
        return w;
    }
    std::vector<bool> Shown(PayTableController& w) {
        std::vector<bool> out;
        // Reads each tab's own flag, so the result does not depend on whether its parents are
        // active.
        for (auto& t : w.tabs) out.push_back(t->activeSelf());
        return out;
    }

    HeadlessGame game;
};

TEST_F(PayTable, PagingWrapsBothWaysAndShowingClampsWithoutMovingTheIndex) {
    auto& w = Window(3);
    // Starting on the last of three tabs makes both clicks wrap: next goes from 2 to 0, and
    // previous goes from 0 back to 2.
    w.currTabIndex = 2;
    w.NextTab_Click();
    EXPECT_EQ(w.currTabIndex, 0);
    EXPECT_EQ(Shown(w), (std::vector<bool>{true, false, false}));
    w.PrevTab_Click();
    EXPECT_EQ(w.currTabIndex, 2);
    EXPECT_EQ(Shown(w), (std::vector<bool>{false, false, true}));

    struct Case {
        int index;
        std::vector<bool> shown;
    };
    for (const Case& c : {Case{7, {false, false, true}}, Case{-1, {true, false, false}}}) {
        // Index 1 differs from both clamped results (7 becomes 2, -1 becomes 0), so a SetActiveTab
        // that moved the index would be noticed.
        w.currTabIndex = 1;
        w.SetActiveTab(c.index);
        EXPECT_EQ(Shown(w), c.shown) << c.index;
        EXPECT_EQ(w.currTabIndex, 1);
    }
}

TEST_F(PayTable, PagingWithNoTabsDoesNothing) {
    auto& w = Window(0);
    w.NextTab_Click();
    w.PrevTab_Click();
    // With no tabs there is no index to clamp to, so even an explicit request has to leave things
    // alone.
    w.SetActiveTab(3);
    EXPECT_EQ(w.currTabIndex, 0);
}

// Reels of three rows; probe objects stand for the window positions.
struct TableMachine {
    // Indexed by reel first and then by row, with row 0 at the top. CellColors takes the same
    // layout.
    std::vector<std::vector<const Object*>> reels;
    explicit TableMachine(int reelCount, int rows = 3) {
        for (int k = 0; k < reelCount; ++k) {
            reels.emplace_back();
            for (int r = 0; r < rows; ++r) {
                reels.back().push_back(&GameObject::Create("Probe"));
            }
        }
    }
    // The probes of row r from left to right, as a straight pay line would hold them. The
    // reelCount must not exceed the reels built, because the indexing is unchecked.
    std::vector<const Object*> Row(int r, int reelCount) const {
        std::vector<const Object*> p;
        for (int k = 0; k < reelCount; ++k) p.push_back(reels[k][r]);
        return p;
    }
};

TEST_F(PayTable, MiddleLineOfAFiveByThreeMachineLightsTheMiddleRow) {
    TableMachine m(5);
    auto grid = PayLineHelper::CellColors(m.Row(1, 5), m.reels, kLine, kBg);
    ASSERT_EQ(grid.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(grid[r].size(), 5u);
        for (const Color& c : grid[r]) EXPECT_EQ(c, r == 1 ? kLine : kBg) << r;
    }
}

TEST_F(PayTable, ReelsTheMachineLacksAndEmptyProbesAreBackground) {
    TableMachine m(3);
    auto probes = m.Row(0, 3);
    probes[1] = nullptr;
    // This probe does exist in reel 0, but it stands at position 3, so it must not be matched
    // against another reel's column.
    probes.push_back(m.reels[0][0]);  // a fourth reel the machine does not have
    probes.push_back(m.reels[0][0]);
    auto grid = PayLineHelper::CellColors(probes, m.reels, kLine, kBg);
    ASSERT_EQ(grid.size(), 3u);
    // Width follows the probes and height follows the reels. Columns 0 and 2 match at row 0,
    // column 1 is null, and columns 3 and 4 have no reel.
    EXPECT_EQ(grid[0], (std::vector<Color>{kLine, kBg, kLine, kBg, kBg}));
    // Without probes or without reels the result is an empty table, not rows of background.
    EXPECT_TRUE(PayLineHelper::CellColors({}, m.reels, kLine, kBg).empty());
    EXPECT_TRUE(PayLineHelper::CellColors(probes, {}, kLine, kBg).empty());
}

// The colours of a built grid, row by row, as its cells show them.
std::vector<std::vector<Color>> Cells(const PayLineHelper& grid) {
    std::vector<std::vector<Color>> out;
    for (auto& row : grid.gameObject().children()) {
        out.emplace_back();
        // Each cell must carry an Image, since the lookup is dereferenced without a check.
        for (auto& cell : row->children()) out.back().push_back(cell->GetComponent<Image>()->color);
    }
    return out;
}

TEST_F(PayTable, GridsAreListedByNameAsTextAndASecondOpeningShowsOneSet) {
    auto& w = Window(1);
    TableMachine m(5);
    // The lines arrive as 2, 10, 1 and are listed as 1, 10, 2, because names compare as text and
    // the character '1' sorts before '2'. Both callbacks capture m by reference, so it has to
    // outlive the refreshes.
    w.linesSource = [&] {
        return std::vector<PayLineCells>{{"Line 2", m.Row(2, 5), kLine, kBg},
                                         {"Line 10", m.Row(0, 5), kLine, kBg},
                                         {"Line 1", m.Row(1, 5), kLine, kBg}};
    };
    w.reelsSource = [&] { return m.reels; };
    w.RefreshWindow();
    // The second refresh has to replace the first set: three children are expected below, not six.
    // The frame that follows lets removed grids go before they are counted.
    w.RefreshWindow();
    game.RunFrames(1);
    EXPECT_EQ(w.payLinesGridParent->gameObject().children().size(), 3u);
    ASSERT_EQ(w.Grids().size(), 3u);
    const std::vector<Color> lit(5, kLine), dark(5, kBg);
    // 1, 10, 2: the middle, top and bottom rows.
    EXPECT_EQ(Cells(*w.Grids()[0]), (std::vector<std::vector<Color>>{dark, lit, dark}));
    EXPECT_EQ(Cells(*w.Grids()[1]), (std::vector<std::vector<Color>>{lit, dark, dark}));
    EXPECT_EQ(Cells(*w.Grids()[2]), (std::vector<std::vector<Color>>{dark, dark, lit}));
    // Cells sit side by side, rows one under another, grids do not overlap.
    auto* cell1 = w.Grids()[0]->gameObject().children()[0]->children()[1]->GetComponent<RectTransform>();
    EXPECT_GT(cell1->anchoredPosition().x, 0);
    auto* row2 = w.Grids()[0]->gameObject().children()[2]->GetComponent<RectTransform>();
    // The y axis points up, so a lower row has a negative y.
    EXPECT_LT(row2->anchoredPosition().y, 0);
    EXPECT_GT(w.Grids()[1]->GetComponent<RectTransform>()->anchoredPosition().x, 0);
}

TEST(PayTableIconTest, InitShowsTheSymbolAndWritesTheGivenPrices) {
    HeadlessGame game;
    game.world().BeginBatch();
    auto& icon = game.Spawn<PayTableIcon>("Icon");
    auto& image = game.CreateObject("Image", &icon.transform()).AddComponent<Image>();
    auto& t3 = game.CreateObject("T3", &icon.transform()).AddComponent<Text>();
    auto& t5 = game.CreateObject("T5", &icon.transform()).AddComponent<Text>();
    t5.text = "designer";
    icon.iconImage = &image;
    icon.iconText_3 = &t3;
    icon.iconText_5 = &t5;
    game.world().EndBatch();
    auto sprite = std::make_shared<Sprite>();
    // The price of 10 becomes "3x  10", while the final 0 leaves the label for five with its
    // former text. No label is connected for 50, which Init has to accept.
    icon.Init(sprite, 4, 10, 50, 0);
    EXPECT_EQ(image.sprite, sprite);
    EXPECT_EQ(icon.iconId, 4);
    EXPECT_EQ(t3.text, "3x  10");
    EXPECT_EQ(t5.text, "designer");
}

}  // namespace
}  // namespace Tarvo
