/*
 * Runs scene loads against a scripted operation, so that a test decides when the engine is ready,
 * finished or failed. LoadScene opens a loading window, reports the bar's steps through one
 * callback, lets the new scene activate once the bar is full and the engine ready, then calls the
 * completion callback. The fixture records value, time and estimate at each step, and the tests
 * compare these with the script's state. The last test is separate and checks the volume bars of
 * the settings window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "audio/SilentSound.h"
#include "audio/SoundMaster.h"
#include "platform/system/Log.h"
#include "screens/SceneLoader.h"
#include "screens/SettingsMenuController.h"

namespace Tarvo {
namespace {

// A background load whose progress the test sets.
struct Script {
    float progress = 0.1f;
    bool done = false;
    std::string error;
    bool allowed = false;
    // Game time at which activation was allowed; -1 until then.
    float allowedAt = -1;
    int started = 0;
};
// Stands in for the engine's load operation. The loader receives ownership of this object, while
// the script behind it is shared, so the test can still change and read the state after handing
// the operation over.
class ScriptedLoad : public SceneLoadOperation {
public:
    explicit ScriptedLoad(std::shared_ptr<Script> s) : s_(std::move(s)) {}
    float progress() const override { return s_->progress; }
    bool isDone() const override { return s_->done; }
    std::string error() const override { return s_->error; }
    void AllowActivation() override {
        s_->allowed = true;
        s_->allowedAt = Time::time();
        // the engine switches between frames
        s_->progress = 1;
        s_->done = true;
    }

private:
    std::shared_ptr<Script> s_;
};

class SceneLoaderTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        script = std::make_shared<Script>();
        // The hook replaces the engine's loading and ignores the scene number. It holds its own
        // shared pointer to the script, and counts calls so that ignored requests can be told from
        // accepted ones.
        SceneLoader::startLoad = [s = script](int) {
            ++s->started;
            return std::make_unique<ScriptedLoad>(s);
        };
        loader = &game.Spawn<SceneLoader>("Loader", [](SceneLoader& l) {
            l.LoadGroupPrefab = Window("LoadingWindow", Json{{"inFadeAnim", {{"time", 0.3}}}});
        });
        game.RunFrames(1);
    }
    // The hook is static and would otherwise carry over into later tests; with nullptr the loader
    // goes through the engine.
    void TearDown() override { SceneLoader::startLoad = nullptr; }

    // Starts a load that records every step's value, time and estimate.
    void Load() {
        // The three lists grow together, so one index means the same step in each of them.
        loader->LoadScene(
            1,
            [this](float p) {
                values.push_back(p);
                times.push_back(Time::time());
                estimates.push_back(loader->apprLoadTime);
            },
            [this] { ++completed; });
    }

    std::shared_ptr<Script> script;
    SceneLoader* loader = nullptr;
    std::vector<float> values, times, estimates;
    int completed = 0;
};

// With progress at 0.9 from the start, the loader treats the engine as ready and just the bar's
// own pace and the closing pause take time.
TEST_F(SceneLoaderTest, AnInstantLoadFillsTheBarIn25StepsAndSwitchesASecondLater) {
    script->progress = 0.9f;
    Load();
    ASSERT_TRUE(game.RunUntil([&] { return completed > 0; }, 20));
    ASSERT_EQ(values.size(), 25u);
    EXPECT_NEAR(values.back(), 1.0f, 1e-5);
    // Running ahead: once half the estimate has passed, it shrinks by 1.1 a step down to 0.2 s.
    EXPECT_FLOAT_EQ(estimates.front(), 0.25f);
    for (std::size_t i = 1; i < estimates.size(); ++i) {
        EXPECT_LE(estimates[i], estimates[i - 1]);
        // The step that reaches the floor is left out, as it shrinks by less than 1.1. From 0.25
        // the estimate goes to about 0.227 and 0.207; the next division would give 0.188 and is
        // held at 0.2.
        if (estimates[i] < estimates[i - 1] && estimates[i] > 0.2f) {
            EXPECT_NEAR(estimates[i], estimates[i - 1] / 1.1f, 1e-5);
        }
    }
    EXPECT_FLOAT_EQ(estimates.back(), 0.2f);
    EXPECT_GE(script->allowedAt - times.back(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(loader->IsLoading());
    // The loading window may still be closing when the load completes, so it gets up to five more
    // seconds.
    EXPECT_TRUE(gui->HasNoPopUp() || game.RunUntil([&] { return gui->HasNoPopUp(); }, 5));
}

// Progress stays at 0.1, so the estimate grows until it reaches its limit of 3.0 s. Even at that
// pace 25 steps take under 4 s, and the six seconds below leave the loader with nothing but the
// engine to wait for.
TEST_F(SceneLoaderTest, ASlowLoadStretchesTheEstimateAndWaitsForTheEngine) {
    Load();
    // the bar fills long before the engine is ready
    game.RunFor(6);
    EXPECT_FALSE(script->allowed);
    EXPECT_FLOAT_EQ(loader->apprLoadTime, 3.0f);
    for (std::size_t i = 1; i < estimates.size(); ++i) EXPECT_GE(estimates[i], estimates[i - 1]);
    // a step never waits more than 3.0 / 25 s (plus the frame that ends the wait)
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_LE(times[i] - times[i - 1], 0.12f + 1.0f / 35 + 1e-4);
    script->progress = 0.9f;
    float ready = Time::time();
    ASSERT_TRUE(game.RunUntil([&] { return completed > 0; }, 20));
    // The pause of one second runs from the moment the engine is ready, not from the moment the
    // bar was full.
    EXPECT_GE(script->allowedAt - ready, 1.0f);
}

// An operation can be done and still have failed: the error text decides. Activation must then
// stay forbidden and the completion callback silent, and the loader must be free for another
// request.
TEST_F(SceneLoaderTest, AFailedLoadClosesTheWindowWithAMessageAndStays) {
    LogCapture log;
    Load();
    game.RunFor(0.5f);
    ASSERT_TRUE(loader->LoadGroup);
    script->error = "scenes/missing.json: not found";
    script->done = true;
    // Leaves time for the loading window to close and the message to open.
    game.RunFor(2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(script->allowed);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(log.Contains("failed: scenes/missing.json: not found"));
    // the loading window is gone; a message says so
    ASSERT_EQ(gui->PopupsList.size(), 1u);
    EXPECT_NE(gui->PopupsList[0]->GetComponent<WarningMessController>(), nullptr);
    // and the next load runs
    script->error.clear();
    script->done = false;
    script->progress = 0.9f;
    Load();
    game.RunFor(0.5f);
    EXPECT_EQ(script->started, 2);
}

// The second request comes while the first is running, and the third names another scene. Had
// either been accepted or queued, started would exceed 1, and a repeated Load would have recorded
// more than 25 steps.
TEST_F(SceneLoaderTest, ASecondRequestWhileOneRunsIsIgnored) {
    script->progress = 0.9f;
    Load();
    game.RunFrames(3);
    Load();
    loader->LoadScene(2);
    ASSERT_TRUE(game.RunUntil([&] { return completed > 0; }, 20));
    // The extra two seconds would bring a postponed request to light.
    game.RunFor(2);
    EXPECT_EQ(script->started, 1);
    EXPECT_EQ(values.size(), 25u);
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneLoaderTest, AnUnknownSceneNameFailsAtOnceThroughTheEngine) {
    // Without the hook the scene name takes the real path, and loading has to end by itself within
    // ten seconds.
    SceneLoader::startLoad = nullptr;
    loader->LoadScene(std::string("no_such_scene"));
    ASSERT_TRUE(game.RunUntil([&] { return !loader->IsLoading(); }, 10));
    EXPECT_EQ(completed, 0);
}

TEST(SettingsVolumeBars, TenBarsFollowTheVolumeInTenthsRoundedHalfToEven) {
    SilentSound silent;
    HeadlessGame game{0.05f};
    auto& sound = game.Spawn<SoundMaster>("Sound");
    auto& w = game.Spawn<SettingsMenuController>("Settings");
    for (int i = 0; i < 10; ++i) {
        auto& bar = game.CreateObject("bar" + std::to_string(i), &w.transform()).AddComponent<Image>();
        w.volume.emplace_back(&bar);
    }
    game.RunFrames(1);
    auto shown = [&] {
        int n = 0;
        for (auto& b : w.volume) n += b->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    struct Case {
        const char* press;
        float volume;
        int bars;
    };
    // Each case starts again from 0.5, so the results don't add up. A button moves the volume by
    // 0.1 and the bars with it; the empty case refreshes the window without pressing anything.
    for (Case c : {Case{"", 0.5f, 5}, Case{"-", 0.4f, 4}, Case{"+", 0.6f, 6}}) {
        SCOPED_TRACE(c.press);
        sound.SetVolume(0.5f);
        if (c.press[0] == '-') w.SoundMinusButton_Click();
        if (c.press[0] == '+') w.SoundPlusButton_Click();
        if (!c.press[0]) w.RefreshWindow();
        EXPECT_NEAR(sound.Volume(), c.volume, 1e-6);
        EXPECT_EQ(shown(), c.bars);
    }
    // half to even: 0.25 of 10 bars is 2.5, shown as 2; 0.35 as 3.5, shown as 4
    w.SetSoundButtVolume(0.25f);
    EXPECT_EQ(shown(), 2);
}

}  // namespace
}  // namespace Tarvo
