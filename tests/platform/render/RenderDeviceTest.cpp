/*
 * Checks pixels after the fact: triangles and textures drawn by a headless RenderDevice, text and
 * emoji made by TextRasterizer, and a picture decoded from a PNG that the device has just saved.
 * The drawing tests clear, draw and then call ReadPixels, which fills in the size and the pixels.
 * Sample points lie well inside a shape, away from its edges.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/render/RenderDevice.h"
#include "platform/render/TextRasterizer.h"

namespace Tarvo {
namespace {

// Rows follow one another without gaps: (10, 10) at width 64 is index 650. The point must lie
// inside the picture, as nothing checks it.
Rgba8 At(const std::vector<Rgba8>& px, int w, int x, int y) { return px[static_cast<size_t>(y) * w + x]; }

TEST(RenderDevice, OffscreenDrawsTexturedAndPlainTriangles) {
    auto device = RenderDevice::Create({.headless = true, .width = 64, .height = 32});
    ASSERT_TRUE(device);
    device->Clear({0, 0, 40, 255});
    // Left half: a plain red quad. Right half: a 2x1 texture (green | yellow) stretched over a quad, tinted
    // by half alpha.
    DrawVertex red[4] = {{0, 0, {255, 0, 0, 255}},
                         {32, 0, {255, 0, 0, 255}},
                         {32, 32, {255, 0, 0, 255}},
                         {0, 32, {255, 0, 0, 255}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    int quad[6] = {0, 1, 2, 0, 2, 3};
    device->Draw(nullptr, red, quad);
    Texture tex(2, 1);
    // With point filtering each half is one flat colour: column 38 lies at about u 0.2, in the
    // green texel, and column 60 at about 0.89, in the yellow one.
    tex.filterMode = FilterMode::Point;
    tex.SetPixel(0, 0, {0, 255, 0, 255});
    tex.SetPixel(1, 0, {255, 255, 0, 255});
    // White vertices at full alpha leave the texture's colours as they are.
    DrawVertex textured[4] = {{32, 0, {255, 255, 255, 255}, 0, 0},
                              {64, 0, {255, 255, 255, 255}, 1, 0},
                              {64, 32, {255, 255, 255, 255}, 1, 1},
                              {32, 32, {255, 255, 255, 255}, 0, 1}};
    device->Draw(&tex, textured, quad);
    int w = 0, h = 0;
    std::vector<Rgba8> px;
    ASSERT_TRUE(device->ReadPixels(w, h, px));
    ASSERT_EQ(w, 64);
    EXPECT_EQ(At(px, w, 10, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(px, w, 38, 16).g, 255);
    // Both texels have full green, so red is what tells them apart.
    EXPECT_EQ(At(px, w, 38, 16).r, 0);
    EXPECT_EQ(At(px, w, 60, 16).r, 255);

    // A changed texture is uploaded again after Apply.
    tex.SetPixel(0, 0, {0, 0, 255, 255});
    tex.Apply();
    device->Draw(&tex, textured, quad);
    device->ReadPixels(w, h, px);
    EXPECT_EQ(At(px, w, 38, 16).b, 255);
}

// A picture turned by a quarter, a half or three quarters on screen keeps its corners in turn: it is
// turned, never mirrored (a label on a wheel must read the same way round at every sector).
TEST(RenderDevice, TurnedTexturedRectanglesTurnAndNeverMirror) {
    auto device = RenderDevice::Create({.headless = true, .width = 32, .height = 32});
    ASSERT_TRUE(device);
    Texture tex(2, 2);
    tex.filterMode = FilterMode::Point;
    // Four different colours, so that a corner in the wrong place cannot pass for another.
    const Rgba8 colour[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 0, 255, 255}};
    tex.SetPixel(
        0, 0, colour[0]);  // the texture's corners in the order of the quad's: (0, 0), (1, 0), (1, 1), (0, 1)
    tex.SetPixel(1, 0, colour[1]);
    tex.SetPixel(1, 1, colour[2]);
    tex.SetPixel(0, 1, colour[3]);
    const float corner[4][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};  // screen corners, clockwise
    // Points 4 pixels in from the corners, in the same order as corner, so one index serves both
    // tables.
    const int inset[4][2] = {{4, 4}, {27, 4}, {27, 27}, {4, 27}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn * 90);
        DrawVertex v[4];
        for (int i = 0; i < 4; ++i) {
            // Vertex i keeps its texture corner but moves to screen corner c. With turn 1, vertex
            // 0 and its red texel go to the top right at (32, 0), and the others each move one
            // step clockwise.
            const int c = (i + turn) % 4;
            v[i] = {corner[c][0], corner[c][1], {255, 255, 255, 255}, uv[i][0], uv[i][1]};
        }
        device->Clear({0, 0, 0, 255});
        device->Draw(&tex, v, quad);
        int w = 0, h = 0;
        std::vector<Rgba8> px;
        ASSERT_TRUE(device->ReadPixels(w, h, px));
        // All four corners are needed: a picture mirrored along a diagonal would still have two of
        // them right.
        for (int i = 0; i < 4; ++i) {
            const int c = (i + turn) % 4;
            EXPECT_EQ(At(px, w, inset[c][0], inset[c][1]), colour[i]) << "texture corner " << i;
        }
    }
}

TEST(TextRasterizer, DrawsTextWhiteAndEmojiInColour) {
    auto text = TextRasterizer::Render("Win 40", {.size = 24});
    ASSERT_TRUE(text);
    EXPECT_GT(text->Width(), 40);
    int opaque = 0;
    // Faint edge pixels are passed over; only mostly opaque, pure white ones count.
    for (auto p : text->Pixels()) opaque += p.a > 128 && p.r == 255 && p.g == 255 && p.b == 255;
    EXPECT_GT(opaque, 30);

    auto emoji = TextRasterizer::Render("\xF0\x9F\x8D\x92", {.size = 24});  // cherries
    ASSERT_TRUE(emoji);
    // The emoji has to fit the line height of the requested size, so it can stand in a line of
    // text.
    EXPECT_LE(emoji->Height(), TextRasterizer::LineHeight({.size = 24}));
    int red = 0;
    for (auto p : emoji->Pixels()) red += p.a > 200 && p.r > 150 && p.g < 80;
    EXPECT_GT(red, 20) << "the cherries keep their colour";

    auto wrapped = TextRasterizer::Render("one two three four", {.size = 20, .wrapWidth = 60});
    ASSERT_TRUE(wrapped);
    // Four words do not fit on two lines of 60 pixels at this size.
    EXPECT_GE(wrapped->Height(), 3 * TextRasterizer::LineHeight({.size = 20}));
    // Empty text gives a null pointer, not an empty texture, so callers have to expect null.
    EXPECT_EQ(TextRasterizer::Render("", {}), nullptr);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

TEST(Texture, DecodesDownloadedBytesAndRefusesOthers) {
    auto device = RenderDevice::Create({.headless = true, .width = 8, .height = 4});
    ASSERT_TRUE(device);
    // One flat colour, so whichever pixel is sampled after decoding must have it.
    device->Clear({10, 200, 30, 255});
    // The process id keeps test runs at the same time from writing to one file.
    auto path =
        std::filesystem::temp_directory_path() / ("tarvo-decode-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(device->SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    auto tex = Texture::Decode(bytes, "picture");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width(), 8);
    EXPECT_EQ(tex->GetPixel(3, 2), (Rgba8{10, 200, 30, 255}));
    // A web page in place of a picture and an empty download both give null.
    EXPECT_EQ(Texture::Decode({'<', 'h', 't', 'm', 'l', '>'}), nullptr);
    EXPECT_EQ(Texture::Decode({}), nullptr);
}

}  // namespace
}  // namespace Tarvo
