/*
 * Loads the gallery scene into a headless game, renders it offscreen and judges layout, sorting
 * and fills by the colours in the image read back. SetUp draws once and keeps the pixels in px;
 * the pixel tests turn world points or canvas boxes into positions in that buffer, so whatever
 * changes after SetUp is not in it. The button test sends pointer input and reads a label's text
 * instead. The last test starts the built program as a separate process and inspects the image
 * file it writes.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gallery/GalleryDrum.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvo {
namespace {

// The check scene drawn offscreen, read back as a player would see it.
class GalleryShot : public ::testing::Test {
protected:
    void SetUp() override {
        // Pointer state is static and outlives a test, so a press left over from an earlier one is
        // cleared before the scene can see it.
        PointerInput::Reset();
        backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow("gallery"), "");
        game.RunFrames(3);
        backend->Draw();
        ASSERT_TRUE(backend->device().ReadPixels(w, h, px));
    }
    // The engine holds a raw pointer to the backend. Members are destroyed in reverse order, so
    // backend goes before game; without this call the game would be torn down holding a dangling
    // pointer.
    void TearDown() override { game.engine().SetBackend(nullptr); }

    // Pixels are stored row by row with the top row first. There is no bounds check, so x must lie
    // in [0, w) and y in [0, h).
    Rgba8 At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // The pixel showing a world point through the main camera.
    Rgba8 AtWorld(Vector3 p) const {
        // Screen y grows upwards while image rows grow downwards, hence the flip: with h = 720, a
        // screen y of 0.5 is row 719.
        Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return At(static_cast<int>(s.x), h - 1 - static_cast<int>(s.y));
    }
    // A canvas element's box on screen (device rows, top first).
    struct Box {
        int x0, y0, x1, y1;
    };
    Box BoxOf(const char* path) {
        GameObject* go = game.world().Find(path);
        EXPECT_TRUE(go) << path;
        Vector3 c[4];
        // Corner 0 is used as the lower left and corner 2 as the upper right. After the flip the
        // upper corner gives y0, and the loops below treat x1 and y1 as exclusive.
        go->GetComponent<RectTransform>()->GetWorldCorners(c);
        return {static_cast<int>(c[0].x), h - static_cast<int>(c[2].y), static_cast<int>(c[2].x),
                h - static_cast<int>(c[0].y)};
    }

    HeadlessGame game{1.0f / 35};
    std::unique_ptr<SdlBackend> backend;
    int w = 0, h = 0;
    std::vector<Rgba8> px;
};

// Channels are compared one by one and the limit is inclusive: (70, 180, 90) is near (32, 208, 64)
// because the differences are 38, 28 and 26.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(GalleryShot, DrumTilesShrinkTowardsTheDrumsEdges) {
    auto* drum = game.world().Find("Reel")->GetComponent<GalleryDrum>();
    ASSERT_TRUE(drum);
    // Walk down a column through the tiles beside the symbols and measure each bright tile's height.
    Vector3 centre = drum->transform().position();
    // 0.37 of a tile left of the centre is still inside the tile, whose edge is at 0.5, but clear
    // of the symbol in its middle.
    Vector3 s = Camera::main()->WorldToScreenPoint({centre.x - drum->tileSize * 0.37f, centre.y, 0});
    int x = static_cast<int>(s.x);
    std::vector<int> runs;
    int run = 0;
    for (int y = 0; y < h; ++y) {
        Rgba8 p = At(x, y);
        bool tile = p.r > 150 && p.g > 150 && p.b > 170;
        if (tile) ++run;
        // A run is stored when the first darker pixel ends it, and the counter goes back to zero
        // in the same step. Runs are therefore listed from top to bottom.
        if (!tile && run) runs.push_back(std::exchange(run, 0));
    }
    // Tiles at 0, +-30 and +-60 degrees show; the ones at +-90 are seen edge-on. Rounded corners trim each
    // run a little, so the shorter ones are compared with the front one.
    std::string seen;
    for (int r : runs) seen += std::to_string(r) + " ";
    ASSERT_EQ(runs.size(), 5u) << "tile heights along the column: " << seen;
    // The orthographic size is half the visible height in world units, so height / (2 * size) is
    // pixels per unit: 720 / (2 * 5) would give 72.
    float front = drum->tileSize * Screen::height() / (2 * Camera::main()->orthographicSize);
    EXPECT_NEAR(runs[2], front, front * 0.1f) << "the front tile nearly at full height: " << seen;
    // A tile turned by an angle looks shorter by its cosine: cos 30 = 0.866 for the neighbours at
    // 1 and 3, cos 60 = 0.5 for the outer tiles at 0 and 4.
    for (auto [i, ratio] : {std::pair{1, 0.866f}, {3, 0.866f}, {0, 0.5f}, {4, 0.5f}})
        EXPECT_NEAR(static_cast<float>(runs[i]) / runs[2], ratio, 0.07f) << "tile " << i << " of " << seen;
}

TEST_F(GalleryShot, SortingOrderDecidesWhereSpritesOverlap) {
    // The red square is nearest the camera but lowest in order; blue is farthest and highest.
    auto pos = [&](const char* path) { return game.world().Find(path)->transform().position(); };
    Vector3 red = pos("Sorting/Red (order 1)"), green = pos("Sorting/Green (order 2)"),
            blue = pos("Sorting/Blue (order 3)");
    const Rgba8 kRed{255, 32, 32}, kGreen{32, 208, 64}, kBlue{32, 80, 255};
    EXPECT_TRUE(Near(AtWorld((red + green) * 0.5f), kGreen));
    EXPECT_TRUE(Near(AtWorld((green + blue) * 0.5f), kBlue));
    EXPECT_TRUE(Near(AtWorld(green), kBlue)) << "all three overlap here";
    // This point, up and to the left of red's centre, has to stay outside green and blue, or red
    // would be covered there.
    EXPECT_TRUE(Near(AtWorld(red + Vector3{-0.4f, 0.4f, 0}), kRed));
}

TEST_F(GalleryShot, FilledImagesShowTheirFraction) {
    Box bar = BoxOf("Canvas/Panel/Fill 30%");
    int row = (bar.y0 + bar.y1) / 2, filled = 0;
    // Counts the clearly blue pixels along the middle row. A bar 200 pixels wide must show 60 of
    // them, give or take 2.
    for (int x = bar.x0; x < bar.x1; ++x) filled += At(x, row).b > 150 && At(x, row).r < 120;
    EXPECT_NEAR(filled, 0.3 * (bar.x1 - bar.x0), 2);

    // The coin is filled clockwise from the top for 62.5%: the upper right shows, the upper left does not.
    Box coin = BoxOf("Canvas/Panel/Radial fill");
    // r is a quarter of the width, so the diagonal samples lie at about 0.71 of the coin's radius,
    // well inside its rim. 62.5% of 360 degrees is 225, which is the lower left diagonal.
    int cx = (coin.x0 + coin.x1) / 2, cy = (coin.y0 + coin.y1) / 2, r = (coin.x1 - coin.x0) / 4;
    // The panel's colour just left of the coin is the reference for "nothing drawn here".
    Rgba8 panel = At(coin.x0 - 5, cy);
    EXPECT_FALSE(Near(At(cx + r, cy - r), panel, 20)) << "upper right";
    EXPECT_FALSE(Near(At(cx + r, cy + r), panel, 20)) << "lower right";
    EXPECT_FALSE(Near(At(cx - r, cy + r), panel, 20)) << "lower left, up to 7:30";
    EXPECT_TRUE(Near(At(cx - r, cy - r), panel, 20)) << "upper left stays empty";
}

TEST_F(GalleryShot, TextsArePresentInTheirBoxes) {
    for (const char* path : {"Canvas/Title", "Canvas/Panel/Clicks", "Canvas/Panel/Button/Caption"}) {
        Box b = BoxOf(path);
        // The box's top left pixel stands for the background, so no glyph may reach that corner.
        Rgba8 bg = At(b.x0, b.y0);
        int differ = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) differ += !Near(At(x, y), bg, 60);
        EXPECT_GT(differ, 60) << path;
    }
    // The masked field shows asterisks, not its text.
    auto* label = game.world().Find("Canvas/Panel/Secret/Text")->GetComponent<Text>();
    EXPECT_EQ(label->text, "*******");
}

TEST_F(GalleryShot, ButtonCountsClicksOnItsLabel) {
    Box b = BoxOf("Canvas/Panel/Button");
    // Pointer positions count y from the bottom, so the box's top-first rows are flipped back.
    Vector2 centre{(b.x0 + b.x1) * 0.5f, h - (b.y0 + b.y1) * 0.5f};
    PointerInput::Press(centre);
    PointerInput::Release(centre);
    game.RunFrames(1);
    EXPECT_EQ(game.world().Find("Canvas/Panel/Clicks")->GetComponent<Text>()->text, "Clicks: 1");
}

TEST(GalleryBinary, HeadlessRunWritesWhatAPlayerWouldSee) {
    // The process id keeps test runs going on at the same time from writing to one file.
    auto out =
        std::filesystem::temp_directory_path() / ("tarvo-gallery-" + std::to_string(getpid()) + ".png");
    ProcessResult run = SystemProcessLauncher().Run(
        {{TARVO_BINARY, "--headless", "--scene", "gallery", "--frames", "5", "--screenshot", out.string()},
         300});
    ASSERT_TRUE(run.Succeeded()) << run.error << run.err;
    auto shot = Texture::Load(out.string());
    // Removed before the check on the loaded texture, so a failed load leaves no file behind.
    std::filesystem::remove(out);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1280);
    EXPECT_EQ(shot->Height(), 720);
    int lit = 0;
    for (auto p : shot->Pixels()) lit += p.r > 200 && p.g > 200;
    EXPECT_GT(lit, 5000) << "tiles, texts and the frame show";
}

}  // namespace
}  // namespace Tarvo
