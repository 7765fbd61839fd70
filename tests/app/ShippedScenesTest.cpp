#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SdlBackend.h"

namespace Tarvo {
namespace {

// A scene that names a sound, sprite or template the build no longer makes fails only when a player opens
// it; every shipped scene is loaded here instead.
TEST(ShippedScenes, EverySceneLoadsWithEverythingItNames) {
    auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
    ASSERT_TRUE(backend);
    int scenes = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TARVO_SOURCE_DIR) + "/assets/scenes")) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name == "build") continue;
        HeadlessGame game;
        game.engine().SetBackend(backend.get());
        EXPECT_EQ(SceneManager::LoadSceneNow(name), "") << name;
        game.engine().SetBackend(nullptr);
        ++scenes;
    }
    EXPECT_GE(scenes, 10);
}

}  // namespace
}  // namespace Tarvo
