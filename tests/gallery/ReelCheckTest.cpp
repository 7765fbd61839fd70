/*
 * Plays the reel scene through a whole spin, started by a pointer click on the spin button, and
 * checks both the picture and the reels' own state. The test clicks, looks at the drums in
 * mid-spin, runs frames until the machine rests, then compares the visible rows with the strip
 * order. Shoot refreshes the pixel buffer that AtWorld reads, so a colour check describes the
 * moment of the last Shoot.
 */
#include "gallery/ReelCheck.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlBackend.h"

namespace Tarvo {
namespace {

// The reel check scene drawn offscreen. The screenshots are left in the build folder to look at.
class ReelScene : public ::testing::Test {
protected:
    void SetUp() override {
        PointerInput::Reset();
        backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow("reels"), "");
        game.RunFrames(3);
        machine = game.world().Find("Machine")->GetComponent<ReelCheck>();
        ASSERT_TRUE(machine);
    }
    void TearDown() override {
        // Click may leave pointer state behind, and that state is shared between tests.
        PointerInput::Reset();
        game.engine().SetBackend(nullptr);
    }

    // Must run before AtWorld, since px is empty until the first read. The file is saved from the
    // same drawn frame.
    void Shoot(const char* name) {
        backend->Draw();
        ASSERT_TRUE(backend->device().ReadPixels(w, h, px));
        backend->device().SaveScreenshot(std::string(TARVO_BUILD_DIR) + "/" + name);
    }
    Rgba8 AtWorld(Vector3 p) const {
        Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return px[static_cast<size_t>(h - 1 - static_cast<int>(s.y)) * w + static_cast<int>(s.x)];
    }
    // The press is held for one frame. No frame follows the release, yet the test reads spins()
    // right after it, so the click has to count during the release itself.
    void Click(const char* path) {
        Vector3 at = game.world().Find(path)->transform().position();
        Vector3 s = Camera::main()->WorldToScreenPoint(at);
        PointerInput::Press({s.x, s.y});
        game.RunFrames(1);
        PointerInput::Release({s.x, s.y});
    }
    static bool IsBackground(Rgba8 p) {
        // Accepts up to 7 steps of difference in each channel from the colour (28, 20, 48).
        return std::abs(p.r - 0x1c) < 8 && std::abs(p.g - 0x14) < 8 && std::abs(p.b - 0x30) < 8;
    }

    HeadlessGame game{1.0f / 35};
    std::unique_ptr<SdlBackend> backend;
    ReelCheck* machine = nullptr;
    int w = 0, h = 0;
    std::vector<Rgba8> px;
};

TEST_F(ReelScene, TheSpinButtonTurnsTheReelsToTheirStopsInStripOrder) {
    Click("Spin button");
    EXPECT_EQ(machine->spins(), 1);
    ASSERT_TRUE(machine->Spinning());
    game.RunFor(0.9f);
    Shoot("reels-mid-spin.png");
    int blurred = 0, reels = 0;
    for (auto& r : machine->reels) {
        ++reels;
        // Adds 1 for a tile that shows its blurred picture. With 5 reels the check below needs at
        // least 51 such tiles.
        for (int i = 0; i < r->TileCount(); ++i) blurred += r->Tile(i)->ShowsBlur();
        // Nothing of the drum shows above the window, where its front goes on turning; and between the
        // rows the far side of the drum is not drawn.
        Vector3 c = r->transform().position();
        EXPECT_TRUE(IsBackground(AtWorld({c.x, 7.3f, 0}))) << r->name();
    }
    EXPECT_GT(blurred, reels * 10) << "the fast reels show their blurred symbols";

    // The limit of 400 frames turns a spin that never ends into a failed check instead of a hang.
    for (int i = 0; i < 400 && machine->Spinning(); ++i) game.RunFrames(1);
    ASSERT_FALSE(machine->Spinning());
    game.RunFrames(2);
    Shoot("reels-at-rest.png");
    for (auto& r : machine->reels) {
        SCOPED_TRACE(r->name());
        int stop = r->CurrOrderPosition(), n = static_cast<int>(r->symbOrder.size());
        for (int j = 0; j < 3; ++j) {
            // The casters are listed from the top row down while j counts from the bottom, so j =
            // 0 reads caster 2.
            SlotSymbol* s = r->rayCasters[static_cast<size_t>(2 - j)]->GetSymbol();
            ASSERT_TRUE(s);
            // The strip is a ring: with n = 20 and a stop at 19, the rows from the bottom up hold
            // entries 19, 0 and 1.
            EXPECT_EQ(s->IconID, r->symbOrder[static_cast<size_t>((stop + j) % n)])
                << "row " << j << " from the bottom";
            EXPECT_FALSE(s->ShowsBlur());
            EXPECT_EQ(s->sR()->sprite, machine->slotIcons[static_cast<size_t>(s->IconID)].iconSprite);
        }
        Vector3 c = r->transform().position();
        // A point 6 degrees up the drum is Radius * sin(6) above its centre, about 1.05 units for
        // a radius of 10.
        float gapY = r->Radius() * std::sin(6 * kDeg2Rad);  // between the middle and the top row
        EXPECT_TRUE(IsBackground(AtWorld({c.x, c.y + gapY, 0}))) << "no back face in the gap";
        EXPECT_TRUE(IsBackground(AtWorld({c.x, 7.3f, 0})));
    }
    // A click while they turn is not a second spin.
    Click("Spin button");
    // The frames in between let the second spin get going, so the last click lands on turning
    // reels. Three clicks after the first would otherwise give a count of 3, not 2.
    game.RunFrames(3);
    Click("Spin button");
    EXPECT_EQ(machine->spins(), 2);
}

}  // namespace
}  // namespace Tarvo
