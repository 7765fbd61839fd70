#include <gtest/gtest.h>

#include <string>

#include "e2e/X11Session.h"

namespace {

using namespace e2e;

// The check scene in a real window on a virtual X screen, clicked as a person would.
TEST(GalleryWindow, ClicksOnTheButtonCountInTheLogAtAnyWindowSize) {
    if (!CanRun()) GTEST_SKIP() << CannotRun;
    GameOnScreen screen("gallery");
    std::string why = screen.Start();
    ASSERT_EQ(why, "");
    // Let the scene draw its first frames before clicking.
    ASSERT_TRUE(screen.WaitForLog("render:", 10s));
    std::this_thread::sleep_for(500ms);

    // The button's centre: 480..700 x 50..130 pixels from the lower-left in the scene, at the window's size.
    EXPECT_TRUE(screen.ClickUntil(590, 630, "gallery: button clicked, clicks = 1")) << screen.Log();

    // Half as wide: the scene keeps its shape, shrunk to 640 x 360 with bars above and below, and the
    // pointer still lands on the button where it now shows.
    screen.Resize(640, 720);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(screen.ClickUntil(295, 495, "gallery: button clicked, clicks = 2"))
        << "no click through the letterboxed window:\n"
        << screen.Log();
    EXPECT_TRUE(screen.Running()) << "the game kept running";
}

}  // namespace
