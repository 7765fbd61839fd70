#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneShot.h"
#include "platform/ui/Canvas.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

struct PixelBox {
    int width = 0, height = 0;
    int Extent() const { return std::max(width, height); }
};

struct Drawn {
    std::string symbol;
    PixelBox picture;  // what shows of it
    PixelBox quad;     // the whole sprite, its transparent margin included
};

class ReelSymbolSize : public SeededSceneShot, public ::testing::WithParamInterface<const char*> {
protected:
    ReelSymbolSize() : SeededSceneShot(4) {}

    // Only the reels' symbols are drawn, on the camera's clear colour: no cards, frames or panels.
    void ShowOnlySymbols() {
        std::vector<Renderer*> symbols;
        for (auto* s : game.world().FindObjectsOfType<SlotSymbol>())
            if (SpriteRenderer* r = s->sR()) symbols.push_back(r);
        for (Renderer* r : Renderer::All())
            if (std::find(symbols.begin(), symbols.end(), r) == symbols.end()) r->SetEnabled(false);
        for (Canvas* c : Canvas::All()) c->SetEnabled(false);
    }

    // The box of what is drawn inside the bottom row's cell of `reel`.
    PixelBox DrawnInBottomCell(SlotController& slot, int reel) {
        SlotGroupBehavior& r = *slot.slotGroupsBeh[static_cast<size_t>(reel)];
        const Vector3 at = r.rayCasters.back()->transform().position();
        const float half = (r.tileSizeY + r.gapY) / 2;
        const Camera* cam = Camera::main();
        const Vector3 lo = cam->WorldToScreenPoint({at.x - half, at.y - half, at.z});
        const Vector3 hi = cam->WorldToScreenPoint({at.x + half, at.y + half, at.z});
        const Color bg = cam->backgroundColor;
        auto differs = [&](const Rgba8& p) {
            return std::abs(p.r - bg.r * 255) > 24 || std::abs(p.g - bg.g * 255) > 24 ||
                   std::abs(p.b - bg.b * 255) > 24;
        };
        int x0 = width, x1 = -1, y0 = height, y1 = -1;
        for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(height, static_cast<int>(hi.y)); ++y)
            for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(width, static_cast<int>(hi.x));
                 ++x)
                if (differs(pixels[static_cast<size_t>(height - 1 - y) * width + x])) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return x1 < 0 ? PixelBox{} : PixelBox{x1 - x0 + 1, y1 - y0 + 1};
    }

    static PixelBox QuadOnScreen(const SpriteRenderer& r) {
        Vector3 corners[4];
        if (!r.WorldCorners(corners)) return {};
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const Vector3& c : corners) {
            const Vector3 s = Camera::main()->WorldToScreenPoint(c);
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
        return {static_cast<int>(x1 - x0 + 0.5f), static_cast<int>(y1 - y0 + 0.5f)};
    }

    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
};

// Every symbol of a machine fills its cell on the reels alike: the drawn picture of each is about as large
// as the others' (gold coins and gold stars were once drawn at half the size of the gems beside them).
TEST_P(ReelSymbolSize, EverySymbolFillsItsCellAlike) {
    const std::string scene = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadScene(scene));
    game.RunFrames(2);
    auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
    ASSERT_TRUE(slot && slot->Ready());
    ShowOnlySymbols();
    std::vector<Drawn> drawn;
    for (int id = 0; id < static_cast<int>(slot->slotIcons.size()); ++id) {
        // Each reel whose strip holds the symbol stops with it in the bottom row.
        std::vector<int> showing;
        for (int reel = 0; reel < slot->ReelsCount(); ++reel) {
            SlotGroupBehavior& r = *slot->slotGroupsBeh[static_cast<size_t>(reel)];
            auto at = std::find(r.symbOrder.begin(), r.symbOrder.end(), id);
            if (at == r.symbOrder.end()) continue;
            r.ShowAt(static_cast<int>(at - r.symbOrder.begin()));
            showing.push_back(reel);
        }
        ASSERT_FALSE(showing.empty()) << slot->slotIcons[static_cast<size_t>(id)].name << " is on no reel";
        backend->Draw();
        ASSERT_TRUE(backend->device().ReadPixels(width, height, pixels));
        for (int reel : showing) {
            SlotSymbol* s = slot->slotGroupsBeh[static_cast<size_t>(reel)]->rayCasters.back()->GetSymbol();
            ASSERT_TRUE(s);
            ASSERT_EQ(s->IconID, id);
            drawn.push_back({slot->slotIcons[static_cast<size_t>(id)].name, DrawnInBottomCell(*slot, reel),
                             QuadOnScreen(*s->sR())});
        }
    }
    std::vector<int> extents;
    for (const Drawn& d : drawn) extents.push_back(d.picture.Extent());
    std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
    const int median = extents[extents.size() / 2];
    ASSERT_GT(median, 40);
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(d.symbol + " drawn " + std::to_string(d.picture.width) + "x" +
                     std::to_string(d.picture.height) + " in a sprite of " + std::to_string(d.quad.width) +
                     "x" + std::to_string(d.quad.height));
        EXPECT_NEAR(d.quad.width, drawn.front().quad.width, 2);
        EXPECT_NEAR(d.quad.height, drawn.front().quad.height, 2);
        // Shapes differ (a bar is wide and low, a seven narrow), so the pictures only roughly match.
        EXPECT_GE(d.picture.Extent(), median * 0.7);
        EXPECT_LE(d.picture.Extent(), median * 1.3);
    }
    Shoot(scene + "-symbols-alone");
}

INSTANTIATE_TEST_SUITE_P(ShippedMachines, ReelSymbolSize,
                         ::testing::Values("lucky_sevens", "gem_cavern", "cosmic_ways"));

}  // namespace
}  // namespace Tarvo
