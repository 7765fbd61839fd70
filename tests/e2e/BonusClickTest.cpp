#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "e2e/XvfbGame.h"
#include "platform/EnvVar.h"

namespace e2e {
namespace {

// A machine whose every spin wins its bonus row on all twenty lines of the spin scene: five A start the
// fortune wheel (each start replaces the wheel before it, so one wheel stays).
const char* BonusMachine = R"({
  "slotIcons": [{"name": "A", "iconSprite": "ruby"}, {"name": "X", "iconSprite": "diamond"}],
  "reels": [{"symbOrder": ["A", "A", "A"]}, {"symbOrder": ["A", "A", "A"]}, {"symbOrder": ["A", "A", "A"]},
            {"symbOrder": ["A", "A", "A"]}, {"symbOrder": ["A", "A", "A"]}],
  "payTable": [{"line": ["A", "A", "A", "A", "A"], "pay": 1, "event": "wheel"}],
  "payLines": [[1,1,1,1,1],[0,0,0,0,0],[2,2,2,2,2],[0,1,2,1,0],[2,1,0,1,2],[0,0,1,2,2],[2,2,1,0,0],
               [1,0,1,2,1],[1,2,1,0,1],[0,1,0,1,0],[2,1,2,1,2],[1,1,0,1,1],[1,1,2,1,1],[0,1,1,1,0],
               [2,1,1,1,2],[1,0,0,0,1],[1,2,2,2,1],[0,2,0,2,0],[2,0,2,0,2],[1,0,2,0,1]]
})";

// The spin check scene on that machine, with the bonus wheel waiting for the player's spin.
nlohmann::json BonusScene() {
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/assets/scenes/spin.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    for (auto& o : scene["objects"]) {
        if (!o.contains("components")) continue;
        for (auto& c : o["components"])
            if (c["type"] == "SlotController") c["fields"]["machineFile"] = "bonus_script";
    }
    // The camera looks at (0, 1.1): the wheel sits in the middle of the window.
    scene["objects"].push_back(
        {{"name", "Wheel spot"},
         {"position", {0, 1.1, -1}},
         {"components",
          {{{"type", "FortuneWheelInstantiator"},
            {"fields", {{"fortuneWheelPrefab", "FortuneWheel"}, {"autoClose", true}}}}}}});
    scene["objects"].push_back(
        {{"name", "Bonus"},
         {"components",
          {{{"type", "SlotEvents"},
            {"fields", {{"Instantiator", "Wheel spot"}, {"autoStartMiniGame", false}}}}}}});
    scene["objects"].push_back(
        {{"name", "Binder"},
         {"components",
          {{{"type", "SlotEventBinder"},
            {"fields",
             {{"winController", "Win controller"},
              {"slot", "Machine"},
              {"bindings",
               {{{"event", "wheel"},
                 {"calls", {{{"target", "Bonus"}, {"method", "SlotEvents.ShowFortuneWheel"}}}}}}}}}}}}});
    return scene;
}

// A spin that wins the bonus row opens the wheel; it stands still until the player clicks its SPIN, and
// what it lands on reaches the balance.
TEST(BonusWindow, ABonusRowOpensTheWheelAClickSpinsItAndThePrizeReachesTheBalance) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    const fs::path root = fs::temp_directory_path() / ("tarvo-e2e-bonus-assets-" + std::to_string(getpid()));
    fs::create_directories(root / "machines");
    fs::create_directories(root / "scenes");
    std::ofstream(root / "machines/bonus_script.json") << BonusMachine;
    std::ofstream(root / "scenes/bonus_script.json") << BonusScene().dump(1);
    Tarvo::EnvVar assets("TARVO_ASSETS", root.string());

    XvfbGame x("bonus_script");
    ASSERT_EQ(x.Start(), "");
    // The check scene presses SPIN by itself; the reels stop on five A.
    ASSERT_TRUE(WaitFor(
        [&] { return x.Log().find("bonus: fortune wheel waits for a spin") != std::string::npos; }, 30s))
        << x.Log();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(x.Log().find("bonus: wheel paid"), std::string::npos) << "it did not wait for the click";
    const std::string opened = x.Log();
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(opened, shown,
                                  std::regex("bonus: fortune wheel waits for a spin, balance (\\d+)")));
    const long before = std::stol(shown[1]);

    // The wheel's SPIN sits 3.55 world units under its middle, about 42.9 pixels each: (640, 512).
    ASSERT_TRUE(x.ClickUntil(
        640, 512, [&] { return x.Log().find("bonus: wheel paid") != std::string::npos; }, 2))
        << x.Log();
    std::smatch paid;
    const std::string log = x.Log();
    ASSERT_TRUE(std::regex_search(log, paid, std::regex("bonus: wheel paid (\\d+), balance (\\d+)"))) << log;
    EXPECT_GT(std::stol(paid[1]), 0);
    EXPECT_EQ(std::stol(paid[2]), before + std::stol(paid[1]));
    EXPECT_TRUE(x.GameRunning());
    fs::remove_all(root);
}

}  // namespace
}  // namespace e2e
