#include <gtest/gtest.h>

#include <string>

#include "e2e/X11Session.h"

namespace {

using namespace e2e;

// The "1 234 567"-style numbers the windows check scene logs as its balance label changes.
std::vector<long> Balances(const std::string& log) {
    std::vector<long> out;
    std::stringstream lines(log);
    std::string line;
    const std::string tag = "windows: balance ";
    while (std::getline(lines, line)) {
        auto at = line.find(tag);
        if (at == std::string::npos) continue;
        std::string digits;
        for (char c : line.substr(at + tag.size()))
            if (c >= '0' && c <= '9') digits += c;
        if (!digits.empty()) out.push_back(std::stol(digits));
    }
    return out;
}

// A player gains a level in the windows check scene, answers yes in the congratulation, and the reward
// counts up on the balance.
TEST(WindowsWindow, YesOnALevelUpCountsTheRewardUpOnTheBalance) {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    std::string display = FreeDisplay();
    fs::path dir = fs::temp_directory_path() / ("tarvo-e2e-windows-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path log = dir / "tarvo.log";

    Child xvfb({"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    ASSERT_TRUE(WaitFor([&] { return DisplayUp(display); }, 10s)) << "Xvfb did not start on " << display;
    Child game(
        {TARVO_BINARY, "--scene", "windows", "--log", log.string(), "--prefs", (dir / "prefs.db").string()},
        {{"DISPLAY", display}});
    std::string window = GameWindow(display, 15s);
    ASSERT_FALSE(window.empty()) << "no game window appeared; log:\n" << ReadFile(log);
    ASSERT_TRUE(
        WaitFor([&] { return ReadFile(log).find("windows: balance 1 234 567") != std::string::npos; }, 10s))
        << ReadFile(log);
    std::this_thread::sleep_for(500ms);

    // "Level up" sits at 205, 430 from the top left; the congratulation's yes at the middle, 490 down.
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
        Xdotool(display, {"mousemove", "--window", window, "205", "430", "click", "1"});
        opened = WaitFor([&] { return ReadFile(log).find("windows: 1 open") != std::string::npos; }, 5s);
    }
    ASSERT_TRUE(opened) << "the level-up window did not open:\n" << ReadFile(log);
    bool paid = false;
    for (int attempt = 0; attempt < 3 && !paid; ++attempt) {
        Xdotool(display, {"mousemove", "--window", window, "640", "490", "click", "1"});
        paid = WaitFor([&] { return ReadFile(log).find("windows: balance 1 237 567") != std::string::npos; },
                       6s);
    }
    ASSERT_TRUE(paid) << "the reward of 3 000 never showed:\n" << ReadFile(log);

    std::vector<long> seen = Balances(ReadFile(log));
    int between = 0;
    for (long b : seen) between += b > 1234567 && b < 1237567;
    EXPECT_GT(between, 5) << "the balance counted up rather than jumping";
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "it only went up";
    EXPECT_TRUE(game.Running());
    game.Stop();
    xvfb.Stop();
    fs::remove_all(dir);
}

}  // namespace
