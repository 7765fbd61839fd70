#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "e2e/XvfbGame.h"
#include "platform/EnvVar.h"

namespace e2e {
namespace {

std::string TripShown(const std::string& log, const std::string& label, std::size_t from = 0) {
    const std::string mark = "shown: " + label + " = ";
    std::size_t at = log.rfind(mark);
    if (at == std::string::npos || at < from) return "";
    at += mark.size();
    return log.substr(at, log.find('\n', at) - at);
}

// "23:59:41" as seconds; -1 for anything else.
int TripSeconds(const std::string& countdown) {
    int h = 0, m = 0, s = 0;
    if (std::sscanf(countdown.c_str(), "%d:%d:%d", &h, &m, &s) != 3) return -1;
    return h * 3600 + m * 60 + s;
}

std::size_t TripCount(const std::string& log, const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

// Window pixels of the 1280 x 720 design: the daily window's GET, the lobby's left card, Lucky Sevens' SPIN
// and its LOBBY button.
constexpr int kTripGet[] = {535, 520};
constexpr int kTripDailyBonus[] = {190, 648};
constexpr int kTripCard[] = {240, 360};
constexpr int kTripSpin[] = {1021, 652};
constexpr int kTripLobby[] = {82, 42};

// The shipped lobby, whose record of shown labels also takes the DAILY BONUS countdown.
nlohmann::json LobbyShowingTheCountdown() {
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/assets/scenes/lobby.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    for (auto& o : scene["objects"])
        if (o["name"] == "Shown labels")
            o["components"][0]["fields"]["texts"].push_back("Canvas/Daily offers/Daily bonus/Countdown");
    return scene;
}

// A new player takes the first daily bonus, plays a spin in a machine and comes back: the DAILY BONUS
// countdown has moved on by the time spent away, as the daily reward kept going in the machine.
TEST(DailyCountdownTrip, TheDailyBonusCountdownMovesOnByTheTimeSpentInAMachine) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    const fs::path root = fs::temp_directory_path() / ("tarvo-e2e-trip-assets-" + std::to_string(getpid()));
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes/lobby.json") << LobbyShowingTheCountdown().dump(1);
    Tarvo::EnvVar assets("TARVO_ASSETS", root.string());

    XvfbGame x("lobby");
    ASSERT_EQ(x.Start(), "");
    ASSERT_TRUE(WaitFor([&] { return !TripShown(x.Run(), "Balance").empty(); }, 20s)) << x.Run();
    // The first bonus is offered at once (its window comes up 1.5 s in): GET takes it, and the countdown to
    // the next one starts.
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(x.ClickUntil(kTripGet[0], kTripGet[1], [&] {
        return TripSeconds(TripShown(x.Run(), "Countdown")) > 0;
    })) << x.Run();
    const int before = TripSeconds(TripShown(x.Run(), "Countdown"));
    const auto left = std::chrono::steady_clock::now();

    const std::string switched = "------------->SceneActivation";
    ASSERT_TRUE(x.ClickUntil(kTripCard[0], kTripCard[1], [&] { return TripCount(x.Run(), switched) == 1; }))
        << x.Run();
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(x.ClickUntil(kTripSpin[0], kTripSpin[1], "Spins count from game start: 1")) << x.Run();
    const std::size_t pressed = x.Run().find("Spins count from game start: 1");
    ASSERT_TRUE(
        WaitFor([&] { return x.Run().find("slot: spin 1 ended", pressed) != std::string::npos; }, 30s))
        << x.Run();
    std::this_thread::sleep_for(8s);

    ASSERT_TRUE(x.ClickUntil(kTripLobby[0], kTripLobby[1], [&] { return TripCount(x.Run(), switched) == 2; }))
        << x.Run();
    const std::size_t inLobby = x.Run().rfind(switched);
    ASSERT_TRUE(WaitFor([&] { return TripSeconds(TripShown(x.Run(), "Countdown", inLobby)) > 0; }, 20s))
        << x.Run();
    const int after = TripSeconds(TripShown(x.Run(), "Countdown", inLobby));
    const auto away =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - left).count();
    EXPECT_GE(before - after, away - 3) << "before " << before << ", after " << after << ", away " << away;
    EXPECT_LE(before - after, away + 3) << "before " << before << ", after " << after << ", away " << away;
    EXPECT_GT(away, 10);
    EXPECT_EQ(x.Run().find("daily reward interrupted"), std::string::npos);

    // The back key closes the window DAILY BONUS opens: the lobby under it takes clicks again.
    x.Click(kTripDailyBonus[0], kTripDailyBonus[1]);
    std::this_thread::sleep_for(1500ms);
    x.Key("XF86Back");
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(x.ClickUntil(kTripCard[0], kTripCard[1], [&] { return TripCount(x.Run(), switched) == 3; }))
        << "the window stayed: " << x.Run().substr(inLobby);
    fs::remove_all(root);
}

}  // namespace
}  // namespace e2e
