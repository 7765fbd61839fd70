#include <gtest/gtest.h>

#include "e2e/XvfbGame.h"

namespace e2e {
namespace {

// The reel check scene in a real window: a click on the world-space spin button turns all five reels.
TEST(ReelWindow, AClickOnTheSpinButtonTurnsTheReelsToTheirStops) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    XvfbGame x("reels");
    std::string error = x.Start();
    ASSERT_EQ(error, "");
    // The spin button sits at (0, -5.9) in the world: 640 x 637 pixels from the window's top left.
    ASSERT_TRUE(x.ClickUntil(640, 637, "reels: spin 1")) << x.Log();
    EXPECT_TRUE(WaitFor([&] { return x.Log().find("reels: all stopped") != std::string::npos; }, 20s))
        << x.Log();
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_NE(x.Log().find("reels: reel " + std::to_string(reel) + " stopped at"), std::string::npos)
            << reel;
    EXPECT_TRUE(x.GameRunning());
}

}  // namespace
}  // namespace e2e
