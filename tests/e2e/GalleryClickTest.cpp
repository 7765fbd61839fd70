#include <gtest/gtest.h>

#include "e2e/XvfbGame.h"

namespace Tarvo::e2e {
namespace {

// The check scene in a real window on a virtual X screen, clicked as a person would.
TEST(GalleryWindow, ClicksOnTheButtonCountInTheLogAtAnyWindowSize) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    XvfbGame x("gallery");
    std::string error = x.Start();
    ASSERT_EQ(error, "");

    // The button's centre: 480..700 x 50..130 pixels from the lower-left in the scene, at the window's size.
    EXPECT_TRUE(x.ClickUntil(590, 630, "gallery: button clicked, clicks = 1")) << x.Log();

    // Half as wide: the scene keeps its shape, shrunk to 640 x 360 with bars above and below, and the
    // pointer still lands on the button where it now shows.
    x.Xdotool({"windowsize", x.Window(), "640", "720"});
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(x.ClickUntil(295, 495, "gallery: button clicked, clicks = 2"))
        << "no click through the letterboxed window:\n"
        << x.Log();
    EXPECT_TRUE(x.GameRunning()) << "the game kept running";
}

}  // namespace
}  // namespace Tarvo::e2e
