#include <gtest/gtest.h>

#include <string>

#include "e2e/X11Session.h"

namespace {

using namespace e2e;

// The check scene in a real window on a virtual X screen, clicked as a person would.
TEST(GalleryWindow, ClicksOnTheButtonCountInTheLogAtAnyWindowSize) {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    std::string display = FreeDisplay();
    fs::path dir = fs::temp_directory_path() / ("tarvo-e2e-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path log = dir / "tarvo.log";

    Child xvfb({"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    ASSERT_TRUE(WaitFor([&] { return DisplayUp(display); }, 10s)) << "Xvfb did not start on " << display;

    Child game(
        {TARVO_BINARY, "--scene", "gallery", "--log", log.string(), "--prefs", (dir / "prefs.db").string()},
        {{"DISPLAY", display}});
    std::string window = GameWindow(display, 15s);
    ASSERT_FALSE(window.empty()) << "no game window appeared; log:\n" << ReadFile(log);
    // Let the scene draw its first frames before clicking.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(log).find("render:") != std::string::npos; }, 10s));
    std::this_thread::sleep_for(500ms);

    // The button's centre: 480..700 x 50..130 pixels from the lower-left in the scene, at the window's size.
    // A busy machine may map the window late: click again until the game reports one.
    bool clicked = false;
    for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
        Xdotool(display, {"mousemove", "--window", window, "590", "630", "click", "1"});
        clicked = WaitFor(
            [&] { return ReadFile(log).find("gallery: button clicked, clicks = 1") != std::string::npos; },
            5s);
    }
    EXPECT_TRUE(clicked) << ReadFile(log);

    // Half as wide: the scene keeps its shape, shrunk to 640 x 360 with bars above and below, and the
    // pointer still lands on the button where it now shows.
    Xdotool(display, {"windowsize", window, "640", "720"});
    bool again = false;
    for (int attempt = 0; attempt < 3 && !again; ++attempt) {
        std::this_thread::sleep_for(300ms);
        Xdotool(display, {"mousemove", "--window", window, "295", "495", "click", "1"});
        again = WaitFor(
            [&] { return ReadFile(log).find("gallery: button clicked, clicks = 2") != std::string::npos; },
            5s);
    }
    EXPECT_TRUE(again) << "no click through the letterboxed window:\n" << ReadFile(log);
    EXPECT_TRUE(game.Running()) << "the game kept running";
    game.Stop();
    xvfb.Stop();
    fs::remove_all(dir);
}

}  // namespace
