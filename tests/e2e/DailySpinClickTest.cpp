#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "e2e/XvfbGame.h"

namespace {

using namespace e2e;

// The daily spin's check scene in a real window: the free spin comes due a second in, a click on the
// wheel's SPIN button turns it, and its prize reaches the balance.
TEST(DailySpinWindow, AClickOnSpinPaysTheFreeSpinOnce) {
    if (!XvfbGame::Available()) GTEST_SKIP() << "needs Xvfb and xdotool";
    XvfbGame game("dailyspin");
    ASSERT_EQ(game.Start(), "");
    ASSERT_TRUE(
        WaitFor([&] { return game.Run().find("daily spin: Free spin available") != std::string::npos; }, 10s))
        << game.Log();
    // What the scene logs once the spin was available.
    auto since = [&] {
        const std::string run = game.Run();
        return run.substr(run.find("daily spin: Free spin available"));
    };
    // SPIN sits below the wheel, at the screen's middle.
    ASSERT_TRUE(game.ClickUntil(640, 590, [&] {
        return since().find("daily spin: Waiting for the next spin") != std::string::npos;
    })) << game.Log();
    std::smatch m;
    const std::string after = since();
    ASSERT_TRUE(std::regex_search(after, m, std::regex("Waiting for the next spin +balance ([0-9]+)")))
        << after;
    // One sector's prize of the daily wheel, paid once.
    const std::set<int> prizes = {1000, 1500, 2000, 3000, 5000, 10000, 25000, 50000};
    EXPECT_TRUE(prizes.count(std::stoi(m[1]) - 50000)) << m[1];
    EXPECT_TRUE(game.GameRunning());
}

}  // namespace
