/*
 * Exercises the slot's pay lines from combination lists through selection and win labels to the
 * renderers that draw them. The scene cases build a ControlsFixture, and those that need their own
 * LinesController set it up between BeginBatch and EndBatch, run a frame, and then drive the lines
 * and read their state back. The combination, sorting order, dot and gradient cases call static
 * functions directly and need no scene. The sorting order counter is shared static state, so its
 * case resets it first.
 */
#include "slot/lines/LinesController.h"

#include <gtest/gtest.h>

#include <vector>

#include "../controls/ControlsFixture.h"
#include "effects/Creator.h"
#include "slot/lines/DotLineRenderer.h"
#include "slot/lines/GradientLineRenderer.h"
#include "slot/lines/LineButtonBehavior.h"
#include "slot/lines/LineCreator.h"
#include "slot/lines/SolidLineRenderer.h"

namespace Tarvo {
namespace {

using Combo = std::vector<int>;

// Places count from 1 and the last one turns fastest: after {1, 1, 3} at index 2 the middle place
// carries, giving {1, 2, 1} at index 3.
TEST(LinesController, CombosRunLikeAnOdometer) {
    auto all = LinesController::CreateRCCombos({3, 3, 3});
    ASSERT_EQ(all.size(), 27u);
    EXPECT_EQ(all[0], (Combo{1, 1, 1}));
    EXPECT_EQ(all[1], (Combo{1, 1, 2}));
    EXPECT_EQ(all[3], (Combo{1, 2, 1}));
    EXPECT_EQ(all[26], (Combo{3, 3, 3}));
    // A zero count keeps its place in the combination as 0 and does not multiply the total: 3 * 1
    // * 3 = 9, not 0.
    auto gap = LinesController::CreateRCCombos({3, 0, 3});
    ASSERT_EQ(gap.size(), 9u);
    for (auto& c : gap) EXPECT_EQ(c[1], 0);
    EXPECT_EQ(gap[8], (Combo{3, 0, 3}));
    // With nothing to choose from in any place the list is empty, not a single combination of
    // zeros.
    EXPECT_TRUE(LinesController::CreateRCCombos({0, 0}).empty());
}

// Generated lines take the reels' probes; a reel without probes leaves its place empty, and the win label
// sits in the middle of the probes there are.
TEST(LinesController, GeneratesEveryLineThroughTheProbes) {
    ControlsFixture f;
    f.Build(3, 3, 0);
    // rebuild over a machine whose middle reel has no probes
    f.machine->probes[1].clear();
    GameObject& go = f.game.CreateObject("All ways");
    f.game.world().BeginBatch();
    auto& lc = go.AddComponent<LinesController>();
    // The flag and the machine are set inside the batch, and the lines are read only after it has
    // ended and a frame has run.
    lc.createAllPossibleLines = true;
    lc.slot = f.machine;
    f.game.world().EndBatch();
    f.game.RunFrames(1);
    ASSERT_EQ(lc.LinesCount(), 9);
    // Line numbers start at 1 while Lines() is indexed from 0. Combinations are one-based too, but
    // probes are zero-based: the ninth line comes from {3, 0, 3}, so its last place holds probe 2
    // of reel 2.
    LineBehavior& first = *lc.Lines()[0];
    EXPECT_EQ(first.number, 1);
    ASSERT_EQ(first.rayCasters.size(), 3u);
    EXPECT_EQ(first.rayCasters[0].get(), f.machine->probes[0][0]);
    EXPECT_EQ(first.rayCasters[1].get(), nullptr);
    EXPECT_EQ(lc.Lines()[8]->rayCasters[2].get(), f.machine->probes[2][2]);
    Vector3 mid;
    ASSERT_TRUE(first.MiddlePoint(mid));
    EXPECT_FLOAT_EQ(mid.x, 2.0f);  // between reel 0 (x 0) and reel 2 (x 4)
}

// Touching unselected line 5 with 2 selected plays 1..5; touching it again leaves 4. Lowering the count
// deselects only the lines past it.
TEST(LinesController, TouchingALineSelectsUpToIt) {
    ControlsFixture f;
    f.Build(10);
    SlotControls& c = *f.controls;
    LinesController& lc = *f.lines;
    c.SetSelectedLinesCount(2, false);
    std::vector<int> burns;
    // The sign records the burn flag: a count sent without burning goes in negative. {5, 4}
    // therefore shows both the counts and that each touch asked for a burn. The list is compared
    // before the direct count changes further down, which may add entries of their own.
    auto s = c.ChangeSelectedLinesEvent.Subscribe([&](int n, bool burn) { burns.push_back(burn ? n : -n); });
    lc.LineButton_Click(*lc.Lines()[4]);
    EXPECT_EQ(c.SelectedLinesCount(), 5);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lc.Lines()[i]->IsSelected(), i < 5) << i;
    lc.LineButton_Click(*lc.Lines()[4]);
    EXPECT_EQ(c.SelectedLinesCount(), 4);
    EXPECT_EQ(burns, (std::vector<int>{5, 4}));
    lc.SetControlActivity(false);  // no button on these lines: nothing to switch
    // All ten lines are selected first so that the drop to 4 has lines to deselect, at indexes 4
    // to 9. Going from 4 to 4 would prove nothing.
    c.SetSelectedLinesCount(10, false);
    c.SetSelectedLinesCount(4, false);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lc.Lines()[i]->IsSelected(), i < 4) << i;
}

// A winning line shows its pay over the middle probe while it flashes; a win of free spins only shows none.
TEST(LineBehavior, WinLabelWhileFlashing) {
    ControlsFixture f;
    f.Build(0, 3, 0);
    GameObject& go = f.game.CreateObject("Labelled lines");
    f.game.world().BeginBatch();
    auto& lc = go.AddComponent<LinesController>();
    lc.showWinText = true;
    lc.winTextPrefab =
        Template::FromJson("WinText", {{"name", "WinText"}, {"components", {{{"type", "TextMesh"}}}}});
    auto& paid =
        lc.CreateLine({f.machine->probes[0][1], f.machine->probes[1][0], f.machine->probes[2][1]}, 1);
    // The empty middle place is allowed in a hand-made line as well as in a generated one.
    auto& spins = lc.CreateLine({f.machine->probes[0][0], nullptr, f.machine->probes[2][0]}, 2);
    f.game.world().EndBatch();
    f.game.RunFrames(1);
    // The two wins differ in their second and third arguments: 0 and 40 gives the label "40",
    // while 5 and 0 gives no label. Both have an empty symbol list, which the LineWinPlay check at
    // the end depends on.
    paid.win = std::make_shared<WinData>(std::vector<Ref<SlotSymbol>>{}, 0, 40, 1, 1, SceneEvent{});
    spins.win = std::make_shared<WinData>(std::vector<Ref<SlotSymbol>>{}, 5, 0, 1, 1, SceneEvent{});
    paid.LineFlashing(true);
    spins.LineFlashing(true);
    ASSERT_NE(paid.WinText(), nullptr);
    EXPECT_EQ(paid.WinText()->text, "40");
    EXPECT_TRUE(paid.WinText()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(paid.WinText()->transform().position().x, 2.0f);  // reel 1's probe
    EXPECT_FLOAT_EQ(paid.WinText()->transform().position().y, 0.0f);
    // No label object exists at all here, unlike the paid line, whose label stays available
    // through WinText() after flashing and is only deactivated.
    EXPECT_EQ(spins.WinText(), nullptr);
    paid.LineFlashing(false);
    EXPECT_FALSE(paid.WinText()->gameObject().activeSelf());
    bool done = false;
    // No frame runs between the call and the check, so the callback has to come from inside
    // LineWinPlay itself. It gets a null WinData even though the line has a win set.
    paid.LineWinPlay("win", 0.5f, [&](std::shared_ptr<const WinData> w) { done = w == nullptr; });
    EXPECT_TRUE(done);  // no symbols: at once
}

// Each variant is hidden after it is made, shows while a selection burns in, and hides again after.
TEST(LineRenderers, BurnShowsTheLineBriefly) {
    const char* variants[] = {"SolidLineRenderer", "DotLineRenderer", "GradientLineRenderer"};
    for (const char* type : variants) {
        // A fresh fixture for each variant keeps the renderers of one from being seen by the next.
        ControlsFixture f;
        f.Build(0, 3, 0);
        GameObject& go = f.game.CreateObject("Lines");
        f.game.world().BeginBatch();
        auto& lc = go.AddComponent<LinesController>();
        Json fields = std::string(type) == "DotLineRenderer"
                          ? Json{{"dotSprite", "dot"}, {"dotDistance", 0.5}}
                          : Json::object();
        lc.slotLineRendererPrefab = Template::FromJson(
            type, {{"name", type}, {"components", {{{"type", type}, {"fields", fields}}}}});
        auto& line =
            lc.CreateLine({f.machine->probes[0][0], f.machine->probes[1][1], f.machine->probes[2][2]}, 1);
        f.game.world().EndBatch();
        f.game.RunFrames(1);
        SlotLineRenderer* r = line.Renderer();
        ASSERT_NE(r, nullptr) << type;
        ASSERT_EQ(r->Path().size(), 3u) << type;
        // Counts the enabled parts under the renderer. Variants may have different numbers of
        // parts, so the checks ask only for none or more than none.
        auto visible = [&] {
            int on = 0;
            for (Renderer* part : r->gameObject().GetComponentsInChildren<Renderer>(true))
                on += part->enabled();
            return on;
        };
        EXPECT_EQ(visible(), 0) << type;
        line.Select(true, 0);
        f.game.RunFrames(2);
        EXPECT_GT(visible(), 0) << type;
        // The burn is seen after 2 frames and must be over within 40 more. Flashing, in contrast,
        // has to show the line without any frame being run.
        f.game.RunFrames(40);
        EXPECT_EQ(visible(), 0) << type;
        line.LineFlashing(true);
        EXPECT_GT(visible(), 0) << type;
        line.LineFlashing(false);
    }
}

// A path component on the renderer lays its handles through the probes, half a spacing past both ends.
TEST(LineRenderers, PathComponentExtendsTheLine) {
    ControlsFixture f;
    f.Build(0, 3, 0);
    GameObject& go = f.game.CreateObject("Lines");
    f.game.world().BeginBatch();
    auto& lc = go.AddComponent<LinesController>();
    lc.slotLineRendererPrefab = Template::FromJson(
        "Extended",
        {{"name", "Extended"},
         {"components",
          {{{"type", "SolidLineRenderer"}}, {{"type", "LineCreator"}, {"fields", {{"extendLine", true}}}}}}});
    auto& line =
        lc.CreateLine({f.machine->probes[0][1], f.machine->probes[1][1], f.machine->probes[2][1]}, 1);
    f.game.world().EndBatch();
    f.game.RunFrames(1);
    std::vector<float> xs;
    for (Vector3 p : line.Renderer()->Path()) xs.push_back(p.x);
    // The probes lie at x 0, 2 and 4, so the spacing is 2 and the extra ends fall 1 beyond them,
    // at -1 and 5.
    EXPECT_EQ(xs, (std::vector<float>{-1, 0, 2, 4, 5}));
    auto* path = line.Renderer()->GetComponent<LineCreator>();
    // The new handle goes in after index 1, halfway between x 0 and x 2, and so becomes index 2 at
    // x 1. Removing index 2 takes that same handle out and leaves five again.
    path->AddPoint(1);
    EXPECT_FLOAT_EQ(path->handlesPositions[2].x, 1);
    path->RemovePoint(2);
    EXPECT_EQ(path->HandlesCount(), 5);
}

TEST(LineRenderers, SortingOrderCyclesEveryElevenLines) {
    // The counter outlives a single test, so without the reset the sequence would start wherever
    // earlier renderers left it. The first value after a reset is 1, and 0 comes only after 10.
    SlotLineRenderer::ResetAddSortingOrder();
    std::vector<int> got;
    for (int i = 0; i < 12; ++i) got.push_back(SlotLineRenderer::GetNextAddSortingOrder());
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
}

// The count is not simply length over distance: 5 and 7 both get four dots at a distance of 2. The
// dots are spread evenly, so for length 5 the three gaps are 5/3 each instead of 2.
TEST(LineRenderers, DotCountsPerSegment) {
    struct Case {
        float length;
        size_t dots;
    } cases[] = {{5, 4}, {3, 2}, {2, 2}, {1, 2}, {7, 4}};
    for (auto k : cases) {
        auto dots = DotLineRenderer::DotPositions({{0, 0, 0}, {k.length, 0, 0}}, 2.0f);
        EXPECT_EQ(dots.size(), k.dots) << k.length;
    }
    auto five = DotLineRenderer::DotPositions({{0, 0, 0}, {5, 0, 0}}, 2.0f);
    EXPECT_NEAR(five[1].x, 5.0f / 3, 1e-5);
    // a shared joint is one dot
    EXPECT_EQ(DotLineRenderer::DotPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2.0f).size(), 3u);
}

TEST(LineRenderers, GradientTexturesAreSharedPerGradient) {
    std::vector<Color> blue{{0, 0, 1, 1}, {1, 1, 1, 1}};
    std::vector<Color> red{{1, 0, 0, 1}, {1, 1, 1, 1}};
    auto a = GradientLineRenderer::Bake(blue);
    auto b = GradientLineRenderer::Bake(blue);
    auto c = GradientLineRenderer::Bake(red);
    // These compare the textures' identity, not their pixels: equal colour lists must give back
    // the same textures, and a different list its own.
    EXPECT_EQ(a.lineTexture, b.lineTexture);
    EXPECT_EQ(a.dotTexture, b.dotTexture);
    EXPECT_NE(a.lineTexture, c.lineTexture);
    EXPECT_EQ(a.lineTexture->Width(), 4096);
    EXPECT_EQ(a.lineTexture->Height(), 16);
    // Colour components from 0 to 1 become bytes, so 1 reads back as 255.
    EXPECT_EQ(a.lineTexture->GetPixel(0, 0).b, 255);
    EXPECT_EQ(a.dotTexture->GetPixel(0, 0).a, 0);  // outside the disc
}

}  // namespace
}  // namespace Tarvo
