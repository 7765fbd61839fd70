#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasInput.h"

namespace Tarvo {

// A check scene in a headless game with an offscreen screen; its pictures are kept in the build folder
// (screenshots/) for a person to look at.
class SceneShot : public ::testing::Test {
protected:
    // With `drawFrames` off the frames run without drawing and only the pictures are drawn (a shorter run).
    void LoadScene(const std::string& scene, bool drawFrames = true) {
        PointerInput::Reset();
        CanvasInput::Reset();
        backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        game.engine().SetBackend(backend.get());
        ASSERT_EQ(SceneManager::LoadSceneNow(scene), "");
        if (!drawFrames) game.engine().SetBackend(nullptr);
    }
    void TearDown() override { game.engine().SetBackend(nullptr); }

    // Draws a frame and keeps it as screenshots/NAME.png.
    void Shoot(const std::string& name) {
        backend->Draw();
        const std::string dir = std::string(TARVO_BUILD_DIR) + "/screenshots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(backend->SaveScreenshot(dir + "/" + name + ".png"));
    }
    void Press(const std::string& path) {
        GameObject* go = game.world().Find(path);
        ASSERT_TRUE(go) << path;
        go->GetComponent<Button>()->Press();
    }

    HeadlessGame game{1.0f / 35};
    std::unique_ptr<SdlBackend> backend;
};

// A scene shot whose save file lives in memory and whose random numbers follow `seed`, so a machine scene
// deals the same spins in every run.
class SeededSceneShot : public SceneShot {
protected:
    explicit SeededSceneShot(std::uint64_t seed) : random(seed) {}
    void SetUp() override {
        SetPrefs(&prefs);
        SetRandom(&random);
    }
    void TearDown() override {
        SceneShot::TearDown();
        SetRandom(nullptr);
        SetPrefs(nullptr);
    }
    MemoryPrefs prefs;
    EngineRandom random;
};

}  // namespace Tarvo
