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
    if (!CanRun()) GTEST_SKIP() << CannotRun;
    GameOnScreen screen("windows");
    std::string why = screen.Start();
    ASSERT_EQ(why, "");
    ASSERT_TRUE(screen.WaitForLog("windows: balance 1 234 567", 10s)) << screen.Log();
    std::this_thread::sleep_for(500ms);

    // "Level up" sits at 205, 430 from the top left; the congratulation's yes in the middle, 490 down.
    ASSERT_TRUE(screen.ClickUntil(205, 430, "windows: 1 open")) << "no level-up window:\n" << screen.Log();
    ASSERT_TRUE(screen.ClickUntil(640, 490, "windows: balance 1 237 567", 6s))
        << "the reward of 3 000 never showed:\n"
        << screen.Log();

    std::vector<long> seen = Balances(screen.Log());
    int between = 0;
    for (long b : seen) between += b > 1234567 && b < 1237567;
    EXPECT_GT(between, 5) << "the balance counted up rather than jumping";
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "it only went up";
    EXPECT_TRUE(screen.Running());
}

}  // namespace
