/*
 * Checks the win show: the order and timing in which a WinController presents winning lines,
 * scatters and the completion, pass after pass until it is cancelled. Win puts a made-up result
 * straight on a line, so no search is needed, and Show starts the show with callbacks that add a
 * name and the game time to log. A probe in place of the line's renderer records visibility and
 * flashing. SetUp builds the machine and the lines first, because the controller is given pointers
 * to them.
 */
#include "slot/winshow/WinController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slot/controls/ControlsFixture.h"
#include "slot/lines/SlotLineRenderer.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/WinSpriteScaleBehavior.h"

namespace Tarvo {

// Remembers what the show asked of its line.
class VisibilityProbe : public SlotLineRenderer {
public:
    bool visible = false;
    bool flashing = false;
    void LineFlashing(bool on) override { flashing = on; }
    void SetLineVisible(bool on) override { visible = on; }
};
// Registers the type under the name that the JSON template in SetUp asks for.
TARVO_COMPONENT(VisibilityProbe);

namespace {

struct Shown {
    std::string what;
    float at;
};

class WinShow : public ::testing::Test {
protected:
    void SetUp() override {
        f.Build(2);
        game().world().BeginBatch();
        GameObject& templates = game().CreateObject("Templates");
        auto& scale =
            game().CreateObject("Scale", &templates.transform()).AddComponent<WinSpriteScaleBehavior>();
        scale.winTag = "spritescale";
        icon.iconSprite = std::make_shared<Sprite>();
        // Tiles that share this icon get their win effect from here. Their wsb() is null until
        // their turn starts and again once it ends.
        icon.privateWinBehaviors = {&scale};
        win = &game().Spawn<WinController>("Win");
        win->linesController = f.lines;
        win->slot = f.machine;
        win->lineWinShowTime = 3;
        game().world().EndBatch();
        Template probe = Template::FromJson(
            "Probe",
            Json{{"name", "Renderer"}, {"components", Json::array({Json{{"type", "VisibilityProbe"}}})}});
        // Gives each line a renderer made from the probe template, which Probe() later finds among
        // the line's children.
        for (auto& l : f.lines->Lines()) l->InitStart(f.machine, f.lines, probe, false);
        game().RunFrames(1);
    }
    HeadlessGame& game() { return f.game; }
    SlotSymbol* Tile(const std::string& name) {
        GameObject& go = game().CreateObject(name);
        go.AddComponent<SpriteRenderer>();
        auto& s = go.AddComponent<SlotSymbol>();
        s.SetIcon(&icon, 0);
        return &s;
    }
    std::vector<Ref<SlotSymbol>> Tiles(int n) {
        std::vector<Ref<SlotSymbol>> out;
        for (int i = 0; i < n; ++i) out.push_back(Tile("Tile"));
        return out;
    }
    void Win(int line, std::vector<Ref<SlotSymbol>> symbols) {
        f.lines->Lines()[line]->win =
            std::make_shared<WinData>(std::move(symbols), 0, 10, 1, 1, SceneEvent{});
    }
    VisibilityProbe* Probe(int line) {
        return f.lines->Lines()[line]->GetComponentInChildren<VisibilityProbe>();
    }
    // The callbacks run when a turn ends, not when it starts: the first line is logged about 3 s
    // after the call. The line callback can receive null, which is logged as "line none".
    void Show(bool flashing) {
        win->WinSymbolShow(
            flashing,
            [this](std::shared_ptr<const WinData> w) {
                log.push_back({w ? "line " + std::to_string(w->Pay()) : "line none", Time::time()});
            },
            [this] {
                log.push_back({"scatter", Time::time()});
            },
            [this] {
                log.push_back({"jackpot", Time::time()});
            },
            [this] {
                log.push_back({"complete", Time::time()});
            });
    }
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (auto& s : log) out.push_back(s.what);
        return out;
    }

    ControlsFixture f;
    SlotIcon icon;
    WinController* win = nullptr;
    std::vector<Shown> log;
};

TEST_F(WinShow, TwoLinesThenTheScattersThenOneCompletionThenThePassesRepeat) {
    Win(0, Tiles(3));
    Win(1, Tiles(4));
    win->useScatter = true;
    win->scatterWinSymbols = Tiles(3);
    const float start = Time::time();
    Show(false);
    // Two lines and the scatters take 3 s each, so the first pass ends at 9 s and 0.2 s is left as
    // margin.
    game().RunFor(9.2f);
    ASSERT_EQ(What(), (std::vector<std::string>{"line 10", "line 10", "scatter", "complete"}));
    EXPECT_NEAR(log[0].at - start, 3, 0.1);
    EXPECT_NEAR(log[1].at - start, 6, 0.1);
    EXPECT_NEAR(log[2].at - start, 9, 0.1);
    game().RunFor(9.2f);
    // At 18.4 s the second pass is over too, but "complete" has not been logged again.
    EXPECT_EQ(What(), (std::vector<std::string>{"line 10", "line 10", "scatter", "complete", "line 10",
                                                "line 10", "scatter"}));
    // The pass in progress is counted as well: two are finished and the third began at 18 s.
    EXPECT_EQ(win->Passes(), 3);
    win->WinShowCancel();
    // Longer than one turn, so a show still running would have added an entry.
    game().RunFor(4);
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(WinShow, SymbolsPlayTheirEffectDuringTheirTurnOnly) {
    auto first = Tiles(2), scatters = Tiles(3);
    Win(0, first);
    win->useScatter = true;
    win->scatterWinSymbols = scatters;
    Show(false);
    game().RunFor(0.1f);
    EXPECT_NE(first[0]->wsb(), nullptr);
    EXPECT_EQ(scatters[0]->wsb(), nullptr);
    // Reaches 3.1 s, just inside the scatters' turn, when the line's symbols must have dropped
    // their effect.
    game().RunFor(3);
    EXPECT_EQ(first[0]->wsb(), nullptr);
    EXPECT_NE(scatters[0]->wsb(), nullptr);
    win->WinShowCancel();
    game().RunFrames(1);
    EXPECT_EQ(scatters[0]->wsb(), nullptr);
}

TEST_F(WinShow, WithFlashingEachLineIsVisibleAndFlashingOnlyDuringItsOwnTurn) {
    Win(0, Tiles(3));
    Win(1, Tiles(3));
    Show(true);
    game().RunFor(1);
    EXPECT_TRUE(Probe(0)->visible && Probe(0)->flashing);
    EXPECT_FALSE(Probe(1)->visible || Probe(1)->flashing);
    game().RunFor(3);
    EXPECT_FALSE(Probe(0)->visible || Probe(0)->flashing);
    EXPECT_TRUE(Probe(1)->visible && Probe(1)->flashing);
}

TEST_F(WinShow, WithoutFlashingLinesKeepTheirVisibility) {
    Win(0, Tiles(3));
    // Set by hand before the show, so a show without flashing that touched the visibility would be
    // caught after its turn ends.
    Probe(0)->visible = true;
    Show(false);
    game().RunFor(4);
    EXPECT_TRUE(Probe(0)->visible);
    EXPECT_FALSE(Probe(0)->flashing);
}

TEST_F(WinShow, APassInWhichNothingTakesTimeCompletesOnceAndStops) {
    Win(0, {});  // a win without symbols to show: its turn ends at once
    Show(true);
    game().RunFor(1);
    EXPECT_EQ(What(), (std::vector<std::string>{"line none", "complete"}));
    // A pass that takes no time must not repeat, or passes would follow one another with no game
    // time between them.
    EXPECT_EQ(win->Passes(), 1);
    log.clear();
    Show(false);  // nothing won at all
    f.lines->Lines()[0]->ResetLineWinning();
    Show(false);
    game().RunFor(1);
    EXPECT_EQ(What(), (std::vector<std::string>{"line none", "complete", "complete"}));
}

TEST_F(WinShow, ShowTimeIsNeverBelowThreeSeconds) {
    win->lineWinShowTime = 2;
    win->OnValidate();
    EXPECT_FLOAT_EQ(win->lineWinShowTime, 3);
    // Set directly, without OnValidate, so the show itself has to keep to the minimum of 3 s.
    win->lineWinShowTime = 1;
    Win(0, Tiles(1));
    const float start = Time::time();
    Show(false);
    game().RunFor(3.1f);
    ASSERT_FALSE(log.empty());
    EXPECT_NEAR(log[0].at - start, 3, 0.1);
}

TEST_F(WinShow, StaticEffectsShowWinningLinesAndClearWithFalse) {
    Win(1, Tiles(3));
    win->WinEffectsShow(true, false);
    EXPECT_TRUE(Probe(1)->visible && Probe(1)->flashing);
    EXPECT_FALSE(Probe(0)->visible);
    win->WinEffectsShow(false, false);
    EXPECT_FALSE(Probe(1)->visible || Probe(1)->flashing);
}

}  // namespace
}  // namespace Tarvo
