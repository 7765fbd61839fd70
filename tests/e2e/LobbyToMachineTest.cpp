#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "e2e/XvfbGame.h"

namespace e2e {
namespace {

// What the label named `label` last showed in `log` from `from` on ("shown: Balance = 99 995"), or empty.
std::string LastShown(const std::string& log, const std::string& label, std::size_t from = 0) {
    const std::string mark = "shown: " + label + " = ";
    std::size_t at = log.rfind(mark);
    if (at == std::string::npos || at < from) return "";
    at += mark.size();
    return log.substr(at, log.find('\n', at) - at);
}

std::int64_t Coins(const std::string& shown) {
    std::string digits;
    for (char c : shown)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stoll(digits);
}

std::size_t Count(const std::string& log, const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

// Window pixels, as the design resolution of 1280 x 720 is drawn: the lobby's left card, and in a machine
// (its camera of half height 8.5 at y 0.8, so 720 / 17 pixels a unit) the SPIN button at (9.0, -6.1) and
// the LOBBY button at the top left.
constexpr int kLuckySevensCard[] = {240, 360};
constexpr int kSpinButton[] = {1021, 652};
constexpr int kLobbyButton[] = {82, 42};

// A player's round trip: the lobby, a machine through its loading bar, one spin clicked, its reels stopped
// and paid, back to the lobby, the game closed and started again. The balance the window shows moves by
// exactly the bet and win it shows, and is still there after the restart.
TEST(LobbyToMachine, ASpinPaysWhatTheWindowShowsAndTheBalanceOutlivesARestart) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    XvfbGame x("lobby");
    ASSERT_EQ(x.Start(), "");
    std::string start;
    ASSERT_TRUE(WaitFor([&] { return !(start = LastShown(x.Run(), "Balance")).empty(); }, 20s)) << x.Run();

    const std::string switched = "------------->SceneActivation";
    ASSERT_TRUE(x.ClickUntil(kLuckySevensCard[0], kLuckySevensCard[1], [&] {
        return Count(x.Run(), switched) == 1;
    })) << x.Run();
    std::size_t inMachine = x.Run().find(switched);
    std::string bet;
    ASSERT_TRUE(WaitFor(
        [&] {
            bet = LastShown(x.Run(), "Total bet", inMachine);
            return !bet.empty() && !LastShown(x.Run(), "Balance", inMachine).empty();
        },
        20s))
        << x.Run();
    EXPECT_EQ(LastShown(x.Run(), "Balance", inMachine), start) << "the machine shows the lobby's coins";

    ASSERT_TRUE(x.ClickUntil(kSpinButton[0], kSpinButton[1], "Spins count from game start: 1")) << x.Run();
    std::size_t pressed = x.Run().find("Spins count from game start: 1");
    const std::string ended = "slot: spin 1 ended";
    ASSERT_TRUE(WaitFor([&] { return x.Run().find(ended, pressed) != std::string::npos; }, 30s)) << x.Run();
    // The spin is paid as it ends and the labels count up to it for at most 3 s: what they show once they
    // have settled.
    std::this_thread::sleep_for(4s);
    std::string win, shown;
    std::int64_t after = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            std::string run = x.Run();
            win = LastShown(run, "Win", pressed);  // none: it stayed at 0
            shown = LastShown(run, "Balance", pressed);
            after = Coins(start) - Coins(bet) + Coins(win);
            return !shown.empty() && Coins(shown) == after;
        },
        10s))
        << "start " << start << ", bet " << bet << ", win " << win << ", shown " << shown << "\n"
        << x.Run();

    ASSERT_TRUE(x.ClickUntil(kLobbyButton[0], kLobbyButton[1], [&] { return Count(x.Run(), switched) == 2; }))
        << x.Run();
    std::size_t inLobby = x.Run().rfind(switched);
    ASSERT_TRUE(WaitFor([&] { return !LastShown(x.Run(), "Balance", inLobby).empty(); }, 20s)) << x.Run();
    EXPECT_EQ(Coins(LastShown(x.Run(), "Balance", inLobby)), after);

    x.Quit();
    ASSERT_EQ(x.Start(), "");
    ASSERT_TRUE(WaitFor([&] { return !LastShown(x.Run(), "Balance").empty(); }, 20s)) << x.Run();
    EXPECT_EQ(Coins(LastShown(x.Run(), "Balance")), after) << "the coins after a restart";
}

}  // namespace
}  // namespace e2e
