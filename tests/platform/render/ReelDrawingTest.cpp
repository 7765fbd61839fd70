/*
 * Draws red shapes on the 64×64 offscreen screen and counts red pixels to tell what was clipped,
 * turned away or left visible. Expected areas follow from 32 pixels a unit, with tolerances of
 * about one row of pixels on either side. The motion blur test needs no screen and reads the
 * texture's pixels directly.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/MotionBlur.h"
#include "platform/render/OffscreenScene.h"
#include "platform/render/RenderClip.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {
namespace {

// What a drum needs of the screen: windows that clip, faces seen from behind left out, blurred copies.
class ReelDrawing : public OffscreenScene {
protected:
    // How many pixels show red.
    int Red() {
        // Each call draws a new frame, so it shows changes made since the last one. The background
        // is black and adds nothing to the count.
        int w = 0, h = 0, n = 0;
        for (auto p : Draw(w, h)) n += p.r > 128;
        return n;
    }
    SpriteRenderer& Square(Transform* parent = nullptr) {
        auto& go = game.CreateObject("Square", parent);
        go.transform().SetLocalScale({2, 2, 1});  // 1.28 units: 41 pixels a side
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.sprite = Sprite::Find("white");
        sr.color = {1, 0, 0, 1};
        return sr;
    }
};

TEST_F(ReelDrawing, RenderersBelowAWindowDrawOnlyInsideIt) {
    auto& reel = game.CreateObject("Reel");
    auto& inside = Square(&reel.transform());
    int whole = Red();
    EXPECT_NEAR(whole, 41 * 41, 90);
    auto& clip = reel.AddComponent<RenderClip>();
    clip.size = {2, 0.5f};  // 16 pixels tall
    // The window is 64 pixels wide, more than the square's 41, so only its height cuts anything
    // off.
    EXPECT_NEAR(Red(), 41 * 16, 60);
    clip.offset = {0, 10};  // a window that shows none of it
    EXPECT_EQ(Red(), 0);
    Square();  // outside the reel: not clipped
    // The window still hides the first square, so this is the area of the new one alone.
    EXPECT_NEAR(Red(), whole, 90);
    clip.SetEnabled(false);
    // Both squares were centred on the origin, one hiding the other. A shift of 0.2 units, about 6
    // pixels, lets one stick out, so two visible squares give more red than one.
    inside.transform().SetLocalPosition({0.2f, 0, 0});
    EXPECT_GT(Red(), whole) << "without the window both show";
}

TEST_F(ReelDrawing, FacesTurnedAwayAreLeftOutWhenAsked) {
    auto& sprite = Square();
    auto& mesh = game.CreateObject("Mesh").AddComponent<MeshRenderer>();
    mesh.mesh = std::make_shared<Mesh>();
    // one cell, wound as the tile deformer winds it
    mesh.mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    // Both triangles run clockwise as the camera at z -10 sees them, so the two halves of the cell
    // are culled together.
    mesh.mesh->triangles = {0, 2, 3, 0, 3, 1};
    mesh.material = std::make_shared<Material>();
    mesh.material->color = {1, 0, 0, 1};
    mesh.transform().SetPosition({0, 0, 1});
    for (Renderer* r : std::initializer_list<Renderer*>{&sprite, &mesh}) {
        // Just one of the two is enabled at a time, so the red count speaks for that one.
        sprite.SetEnabled(r == &sprite);
        mesh.SetEnabled(r == &mesh);
        // Turning about x, the front faces the camera up to 90 degrees: 60 still shows, 120 and
        // -120 do not. The 180 degree pair shows that the back is hidden only when culling is on.
        for (auto [degrees, culled, shows] : {std::tuple{0.0f, true, true},
                                              {60.0f, true, true},
                                              {120.0f, true, false},
                                              {180.0f, true, false},
                                              {180.0f, false, true},
                                              {-120.0f, true, false}}) {
            r->cullBackFaces = culled;
            r->transform().SetEulerAngles({degrees, 0, 0});
            EXPECT_EQ(Red() > 0, shows) << (r == &sprite ? "sprite" : "mesh") << " at " << degrees;
        }
    }
}

TEST(MotionBlur, SmearsUpAndDownOnlyAndKeepsColourAtTheEdges) {
    Texture sharp(8, 16);
    // An opaque block of 4 by 4 pixels in columns 2 to 5 and rows 6 to 9; the rest stays
    // transparent.
    for (int y = 6; y < 10; ++y)
        for (int x = 2; x < 6; ++x) sharp.SetPixel(x, y, {200, 40, 40, 255});
    // Two passes of 2 pixels reach 4 rows past the block, to rows 2 and 13. Row 1 is therefore
    // empty, while rows 4 and 11 lie in the streak.
    auto blurred = VerticalMotionBlur(sharp, 2);
    ASSERT_EQ(blurred->Width(), 8);
    EXPECT_EQ(blurred->GetPixel(3, 1).a, 0) << "beyond the streak (two passes of 2 pixels)";
    EXPECT_GT(blurred->GetPixel(3, 4).a, 0) << "smeared upward";
    EXPECT_GT(blurred->GetPixel(3, 11).a, 0) << "and downward";
    // Row 8 is inside the block but mixes with transparent rows below it, so it loses some
    // opacity.
    EXPECT_LT(blurred->GetPixel(3, 8).a, 255);
    EXPECT_EQ(blurred->GetPixel(1, 8).a, 0) << "never sideways";
    Rgba8 edge = blurred->GetPixel(3, 4);
    EXPECT_EQ(edge.r, 200) << "transparent neighbours do not darken it";
    EXPECT_EQ(edge.g, 40);

    // The "_blur" name gives a sprite of the same size with a texture of its own, so it can take
    // the sharp one's place without moving anything. An unknown base name gives none.
    auto symbol = Sprite::Find("cherries"), fast = Sprite::Find("cherries_blur");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->Size().x, symbol->Size().x);
    EXPECT_EQ(fast->Size().y, symbol->Size().y);
    EXPECT_NE(fast->texture, symbol->texture);
    EXPECT_EQ(Sprite::Find("cherries_blur"), fast) << "made once";
    EXPECT_FALSE(Sprite::Find("no_such_symbol_blur"));
}

}  // namespace
}  // namespace Tarvo
