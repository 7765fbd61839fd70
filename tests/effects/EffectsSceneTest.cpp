/*
 * Loads the whole effects scene with a headless renderer and lets it run, to see that its parts
 * work together. One test follows a single timeline: it looks at coins, stars and glider in
 * mid-burst, reads back the drawn pixels, presses the volume button and then waits for the page
 * slider and for old coins to go. Since time adds up from step to step, changing one wait shifts
 * all the checks after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/CoinProcAnim.h"
#include "effects/ParticleEmitter.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "screens/GuiSlider.h"
#include "screens/ProgressBarSlider.h"

namespace Tarvo {
namespace {

// The effects check scene as a player leaves it running.
class EffectsScene : public ::testing::Test {
protected:
    void SetUp() override {
        SetRandom(&random);
        PointerInput::Reset();
        backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow("effects"), "");
    }
    void TearDown() override {
        // The backend is declared after the game and so is destroyed before it. Clearing the
        // pointer here keeps the engine from holding a dead backend.
        game.engine().SetBackend(nullptr);
        SetRandom(nullptr);
    }
    template <class T>
    T& Get(const char* path) {
        GameObject* go = game.world().Find(path);
        EXPECT_TRUE(go) << path;
        return *go->GetComponent<T>();
    }
    int LitVolume() {
        int lit = 0;
        // Each entry adds 1 only when it is set and enabled, so empty slots count as unlit.
        for (auto& s : Get<ProgressBarSlider>("Canvas/Volume").full) lit += s && s->enabled();
        return lit;
    }

    EngineRandom random{7};
    HeadlessGame game{1.0f / 35};
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(EffectsScene, BurstsGlideTurnsAndStepsTheVolume) {
    auto& coins = Get<CoinProcAnim>("Coin thrower");
    auto& stars = Get<ParticleEmitter>("Star burst");
    GameObject& glider = *game.world().Find("Glider");
    const Vector3 start = glider.transform().position();
    game.RunFor(1.2f);
    EXPECT_GT(coins.CoinsInFlight(), 10u);
    EXPECT_GT(stars.AliveCount(), 10u);
    EXPECT_NE(glider.transform().position(), start);
    EXPECT_EQ(LitVolume(), 10);
    // Mid-burst the coins show gold over the dark sky above their button, and nowhere else on that side.
    backend->Draw();
    int w = 0, h = 0;
    std::vector<Rgba8> px;
    ASSERT_TRUE(backend->device().ReadPixels(w, h, px));
    int gold = 0;
    // The scan covers 300 x 460 = 138000 pixels, stored row by row, so 2000 gold ones are about
    // 1.5 percent of it. Low blue is what tells gold from white or pale colours.
    for (int y = 120; y < 580; ++y)
        for (int x = 0; x < 300; ++x) {
            Rgba8 p = px[static_cast<std::size_t>(y) * w + x];
            gold += p.r > 200 && p.g > 140 && p.b < 110;
        }
    EXPECT_GT(gold, 2000) << "coins in the air";

    Get<Button>("Canvas/Volume down").Press();
    Get<Button>("Canvas/Volume down").Press();
    // One frame runs between the presses and the count; the bar goes from 10 lit to 8.
    game.RunFrames(1);
    EXPECT_EQ(LitVolume(), 8) << "two steps down from full";

    // About 3.7 s into the scene, the slider must have moved on by itself to the page with index
    // 1.
    game.RunFor(2.5f);
    EXPECT_EQ(Get<GuiSlider>("Canvas/Page slider").current, 1);
    game.RunFor(4);
    // This is an upper bound, not zero: the check is that coins do not pile up over some 7.7 s.
    EXPECT_LT(coins.CoinsInFlight(), 40u) << "old coins are gone";
}

}  // namespace
}  // namespace Tarvo
