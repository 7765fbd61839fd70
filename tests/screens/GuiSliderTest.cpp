/*
 * Checks a slider that shows one page at a time, turns to the next after changeTime and marks the
 * page in view with a full dot. Build has to come first in a test: it creates the slider, its
 * pages and dots, and runs the frame in which the slider lays itself out. The tests then let time
 * pass or call MoveLeft themselves, and compare page positions, the turn counter and the dot
 * sprites.
 */
#include "screens/GuiSlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

// A 300-wide slider window with its pages side by side from x = 10 and a dot per page.
class PageSlider : public ::testing::Test {
protected:
    // Frames of 0.05 s are short enough to catch a turn of 0.2 s half done.
    HeadlessGame game{0.05f};
    GuiSlider* slider = nullptr;
    std::vector<RectTransform*> pages;
    std::vector<Image*> dots;
    SpritePtr full = std::make_shared<Sprite>(), empty = std::make_shared<Sprite>();

    void Build(int pageCount, int dotCount) {
        game.world().BeginBatch();
        auto& root = game.CreateObject("Slider");
        auto& rt = root.AddComponent<RectTransform>();
        rt.sizeDelta = {300, 100};
        slider = &root.AddComponent<GuiSlider>();
        slider->fullNav = full;
        slider->emptyNav = empty;
        for (int k = 0; k < pageCount; ++k) {
            auto& page = game.CreateObject("Page", &root.transform()).AddComponent<RectTransform>();
            page.sizeDelta = {300, 100};
            pages.push_back(&page);
            slider->sliderTransforms.push_back(&page);
        }
        for (int j = 0; j < dotCount; ++j) {
            dots.push_back(&game.CreateObject("Dot", &root.transform()).AddComponent<Image>());
            slider->navs.push_back(dots.back());
        }
        game.world().EndBatch();
        // The first page must be in place before the frame below, because the other positions are
        // derived from it: x = 10 and a width of 300 give 310 and 610. With no pages there is
        // nothing to place.
        pages.empty() ? void() : pages[0]->SetAnchoredPosition({10, 5});
        game.RunFrames(1);
    }
    float X(int page) const { return pages[page]->anchoredPosition().x; }
    // Index of the first dot with the full sprite, or -1 when there is none.
    int FullDot() const {
        for (std::size_t j = 0; j < dots.size(); ++j)
            if (dots[j]->sprite == full) return static_cast<int>(j);
        return -1;
    }
};

TEST_F(PageSlider, LaysPagesOutLeftToRightWithTheFirstDotFull) {
    Build(3, 3);
    EXPECT_TRUE(slider->sliderOn);
    // There is one position more than there are pages: the extra one, at 10 - 300 = -290, is where
    // a page goes when it leaves the view.
    EXPECT_EQ(*slider->sliderPositions, (std::vector<Vector2>{{-290, 5}, {10, 5}, {310, 5}, {610, 5}}));
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{10, 310, 610}));
    EXPECT_EQ(FullDot(), 0);
}

TEST_F(PageSlider, TurnsEveryChangeTimeInAFifthOfASecondAndTheFirstPageIsBackOnTheThirdTurn) {
    // Each turn takes a fifth of a second; the page that leaves on the left re-enters from the right, so
    // with three pages the first is in view again after three turns (one per page), not four.
    Build(3, 3);
    game.RunFor(2.9f);
    EXPECT_EQ(X(0), 10) << "no turn before changeTime";
    game.RunFor(0.15f);  // 3.05 s: the turn is under way
    EXPECT_TRUE(slider->moving);
    EXPECT_LT(X(0), 10);
    EXPECT_GT(X(0), -290);
    game.RunFor(0.2f);
    EXPECT_FALSE(slider->moving);
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{-290, 10, 310}));
    EXPECT_EQ(FullDot(), 1);
    game.RunFor(3);
    // The first page was waiting at -290 and is now at 310, one place short of the right end at
    // 610.
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{310, -290, 10}));
    EXPECT_EQ(FullDot(), 2);
    game.RunFor(3);
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{10, 310, -290}));
    EXPECT_EQ(FullDot(), 0);
    // The counter keeps counting turns instead of wrapping; the dot is found by remainder, 3 % 3 =
    // 0.
    EXPECT_EQ(slider->current, 3);
}

TEST_F(PageSlider, OnePageNeverTurns) {
    Build(1, 1);
    EXPECT_FALSE(slider->sliderOn);
    game.RunFor(10);
    EXPECT_EQ(X(0), 10);
    EXPECT_EQ(slider->current, 0);
}

TEST_F(PageSlider, InstantTurnsWrapAndDotsFollowTheCounterModuloTheirNumber) {
    Build(3, 3);
    slider->changeTime = 1000;
    // No frame runs between these calls and the checks, so a direct MoveLeft must place the pages
    // at once. Four turns of three pages look like a single turn.
    for (int turn = 1; turn <= 4; ++turn) slider->MoveLeft();
    EXPECT_EQ(slider->current, 4);
    EXPECT_EQ(FullDot(), 1) << "3 dots, current 4";
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{-290, 10, 310}));
}

TEST_F(PageSlider, NoDotsAndMissingPagesAreSkipped) {
    Build(2, 0);
    // The empty reference makes three entries with two real pages. Start is called again to take
    // in the changed list, and length must count the real ones.
    slider->sliderTransforms.insert(slider->sliderTransforms.begin(), Ref<RectTransform>());
    slider->Start();
    EXPECT_EQ(slider->length, 2);
    slider->MoveLeft();
    game.RunFor(3.5f);
    // One turn came from the direct call and one from the timer within 3.5 s.
    EXPECT_EQ(slider->current, 2);
}

}  // namespace
}  // namespace Tarvo
