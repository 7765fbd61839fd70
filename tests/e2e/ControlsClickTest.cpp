#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "e2e/XvfbGame.h"

namespace e2e {
namespace {

// The controls check scene in a real window: "lines +" then "bet +" take the total bet from 1 to 2 to 4.
TEST(ControlsWindow, LinesPlusAndBetPlusRaiseTheTotalBetLabel) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    XvfbGame x("controls");
    std::string error = x.Start();
    ASSERT_EQ(error, "");
    ASSERT_TRUE(
        WaitFor([&] { return x.Log().find("controls: total bet label 1") != std::string::npos; }, 20s))
        << x.Log();
    // 48 pixels a world unit from the window's middle: "lines +" at (-8.3, -6.45), "bet +" at (-4.2, -6.45).
    // A click that a busy machine took late may have come twice: the bet doubles whatever the lines are.
    ASSERT_TRUE(x.ClickUntil(242, 670, "controls: total bet label 2", 5)) << x.Log();
    std::this_thread::sleep_for(300ms);
    std::string log = x.Log();
    const std::string mark = "controls: total bet label ";
    int lines = std::stoi(log.substr(log.rfind(mark) + mark.size()));
    ASSERT_TRUE(x.ClickUntil(438, 670, mark + std::to_string(2 * lines), 5)) << x.Log();
    EXPECT_TRUE(x.GameRunning());
}

}  // namespace
}  // namespace e2e
