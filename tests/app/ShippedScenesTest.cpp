#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/engine/Fields.h"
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

Json SceneData(const std::string& name) {
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/assets/scenes/" + name + ".json");
    return Json::parse(in, nullptr, false);
}

// Every build index a scene loads by a button's "SceneLoad", anywhere in its data.
void CollectSceneLoads(const Json& j, std::set<int>& out) {
    if (j.is_object()) {
        if (j.value("method", "") == "SceneLoad" && j.contains("arg") && j["arg"].is_number_integer())
            out.insert(j["arg"].get<int>());
        for (auto& [k, v] : j.items()) CollectSceneLoads(v, out);
    } else if (j.is_array()) {
        for (auto& v : j) CollectSceneLoads(v, out);
    }
}

// The machine file a scene's controller plays, or empty.
std::string MachineOf(const Json& j) {
    if (j.is_object()) {
        if (j.value("type", "") == "SlotController") return j["fields"].value("machineFile", "");
        for (auto& [k, v] : j.items())
            if (std::string m = MachineOf(v); !m.empty()) return m;
    } else if (j.is_array()) {
        for (auto& v : j)
            if (std::string m = MachineOf(v); !m.empty()) return m;
    }
    return "";
}

// The lobby's cards load build indices, the wallet sign-in loads the index after its own, and a machine's
// scene name prefixes its stored jackpots: a reordered or renamed build list breaks all three silently.
TEST(ShippedScenes, TheBuildOrderHoldsWhatTheScenesLoadByIndex) {
    Json build = SceneData("build");
    ASSERT_TRUE(build.contains("scenes"));
    SceneManager::SetBuildList(build["scenes"].get<std::vector<std::string>>());
    ASSERT_EQ(SceneManager::NameOfBuildIndex(0), "lobby");
    std::set<int> loads;
    CollectSceneLoads(SceneData("lobby"), loads);
    std::set<std::string> machines;
    for (int index : loads) {
        std::string name = SceneManager::NameOfBuildIndex(index);
        ASSERT_FALSE(name.empty()) << "the lobby loads index " << index << ", which the build has not";
        EXPECT_EQ(MachineOf(SceneData(name)), name) << "index " << index << " holds no machine of its name";
        machines.insert(name);
    }
    EXPECT_EQ(machines, (std::set<std::string>{"lucky_sevens", "gem_cavern", "cosmic_ways"}));
    const int login = SceneManager::BuildIndexOf("wallet-login");
    ASSERT_GE(login, 0);
    EXPECT_EQ(SceneManager::NameOfBuildIndex(login + 1), "wallet");
}

}  // namespace
}  // namespace Tarvo
