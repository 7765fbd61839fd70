/*
 * Draws red and blue squares over each other and reads the middle pixel to see which is on top:
 * the layer decides first, then the order, then nearness to the camera, and last which was made
 * later. A line test counts lit pixels per column to measure thickness.
 */
#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/OffscreenScene.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {
namespace {

// Two white squares tinted red and blue over each other, drawn offscreen; which colour shows in the middle.
class Overlap : public OffscreenScene {
protected:
    Rgba8 Centre() {
        int w = 0, h = 0;
        auto px = Draw(w, h);
        // Pixel (32, 32) on the 64×64 screen. Both squares cover it, each being about 20 pixels
        // wide.
        return px[static_cast<size_t>(h / 2) * w + w / 2];
    }

    SpriteRenderer& Square(Color c, int layer, int order, float z) {
        auto& sr = game.Spawn<SpriteRenderer>("Square");
        sr.sprite = Sprite::Find("white");  // 0.64 units
        sr.color = c;
        sr.sortingLayerID = layer;
        sr.sortingOrder = order;
        // The camera is at z -10, so the smaller z is the nearer: 1 lies over 2.
        sr.transform().SetPosition({0, 0, z});
        return sr;
    }
};

TEST_F(Overlap, LayerThenOrderThenTheNearerOnTop) {
    struct Case {
        const char* name;
        int redLayer, redOrder;
        float redZ;
        int blueLayer, blueOrder;
        float blueZ;
        bool redOnTop;
    };
    const Case cases[] = {
        {"higher layer wins over order", 1, 0, 0, 0, 9, 0, true},
        {"higher order wins over depth", 0, 2, 5, 0, 1, -5, true},
        {"same order: the nearer on top", 0, 1, 1, 0, 1, 2, true},
        {"same order, farther red", 0, 1, 3, 0, 1, 2, false},
        {"all equal: the later made on top", 0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto& red = Square({1, 0, 0, 1}, c.redLayer, c.redOrder, c.redZ);
        auto& blue = Square({0, 0, 1, 1}, c.blueLayer, c.blueOrder, c.blueZ);
        Rgba8 p = Centre();
        EXPECT_EQ(p.r > 200, c.redOnTop) << c.name;
        EXPECT_EQ(p.b > 200, !c.redOnTop) << c.name;
        // Both squares must be gone before the next case, or they would cover its pair; the frame
        // run afterwards lets the removal take effect.
        Destroy(red.gameObject());
        Destroy(blue.gameObject());
        game.RunFrames(1);
    }
    auto& faded = Square({1, 0, 0, 0.5f}, 0, 0, 0);
    // Order -1 puts blue underneath although it is made later. Red at half alpha then gives about
    // 128 and leaves about 127 of the blue.
    Square({0, 0, 1, 1}, 0, -1, 0);
    Rgba8 p = Centre();
    EXPECT_NEAR(p.r, 128, 3) << "half-transparent red over blue";
    EXPECT_NEAR(p.b, 127, 3);
    faded.SetEnabled(false);
    EXPECT_EQ(Centre().r, 0) << "a disabled renderer is not drawn";
}

TEST_F(Overlap, LineKeepsItsWidthAcrossTheScreen) {
    auto& line = game.Spawn<LineRenderer>("Line");
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.SetWidth(0.25f, 0.25f);  // 8 pixels
    backend->Draw();
    int w = 0, h = 0;
    std::vector<Rgba8> px;
    backend->device().ReadPixels(w, h, px);
    // The line spans the full 64 pixels, so columns near both ends and in the middle should be
    // equally thick.
    for (int x : {4, 32, 60}) {
        int lit = 0;
        for (int y = 0; y < h; ++y) lit += px[static_cast<size_t>(y) * w + x].r > 128;
        EXPECT_NEAR(lit, 8, 1) << "column " << x;
    }
}

}  // namespace
}  // namespace Tarvo
