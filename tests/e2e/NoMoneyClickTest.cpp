#include <gtest/gtest.h>

#include <string>

#include "e2e/XvfbGame.h"
#include "platform/prefs/SqlitePrefs.h"

namespace e2e {
namespace {

// Window pixels of Gem Cavern (its camera of half height 8.5 at y 0.8, so 720 / 17 pixels a unit): the
// panel's BET + at (-4.2, -6.45) and SPIN at (9.0, -6.1); and the out-of-coins window's buttons, a row
// centred 140 pixels below the middle: three of them (the bet, the shop, close) or two (the shop, close).
constexpr int kBetPlus[] = {462, 667};
constexpr int kSpin[] = {1021, 652};
constexpr int kOfferedBet[] = {422, 500};
constexpr int kShopOfTwo[] = {531, 500};

void SetCoins(const fs::path& prefs, int coins) {
    Tarvo::SqlitePrefs store(prefs.string());
    store.SetInt("tv_slot_coins", coins);
}

// A player short of coins for the bet set, but not of the machine's smallest bet, is offered a bet that
// fits; one click on it sets it and plays that spin, paid. With no coins at all, the window says when the
// daily bonus and the free spin come and leads to the shop, in the lobby.
TEST(NoMoneyClick, ALowerBetIsOneClickAwayAndNoCoinsLeadToTheShop) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
    XvfbGame x("gem_cavern");
    SetCoins(x.PrefsFile(), 50);
    ASSERT_EQ(x.Start(), "");
    ASSERT_TRUE(WaitFor([&] { return x.Run().find("shown: Total bet = 20") != std::string::npos; }, 20s))
        << x.Run();
    ASSERT_TRUE(x.ClickUntil(kBetPlus[0], kBetPlus[1], "shown: Total bet = 40")) << x.Run();
    ASSERT_TRUE(x.ClickUntil(kBetPlus[0], kBetPlus[1], "shown: Total bet = 60")) << x.Run();

    ASSERT_TRUE(x.ClickUntil(kSpin[0], kSpin[1], "no money:")) << x.Run();
    const std::string run = x.Run();
    const std::size_t offered = run.find("no money:");
    EXPECT_NE(run.find("A bet of 40 fits your 50 coins.", offered), std::string::npos) << run;
    EXPECT_NE(run.find("[Bet 40] [Shop]", offered), std::string::npos) << run;
    EXPECT_EQ(run.find("Spins count from game start"), std::string::npos) << "no spin was taken";

    ASSERT_TRUE(x.ClickUntil(kOfferedBet[0], kOfferedBet[1], "slot: spin 1 ended")) << x.Run();
    EXPECT_NE(x.Run().find("shown: Total bet = 40", offered), std::string::npos) << x.Run();
    x.Quit();

    SetCoins(x.PrefsFile(), 0);
    ASSERT_EQ(x.Start(), "");
    ASSERT_TRUE(WaitFor([&] { return x.Run().find("shown: Total bet = 20") != std::string::npos; }, 20s))
        << x.Run();
    ASSERT_TRUE(x.ClickUntil(kSpin[0], kSpin[1], [&] {
        return x.Run().find("no money:") != std::string::npos;
    })) << x.Run();
    const std::string empty = x.Run();
    const std::size_t told = empty.find("no money:");
    const std::string said = empty.substr(told, empty.find('\n', told) - told);
    EXPECT_NE(said.find("The smallest bet here is 20 coins, more than your 0."), std::string::npos) << said;
    EXPECT_NE(said.find("Daily bonus "), std::string::npos) << said;
    EXPECT_NE(said.find("Free spin "), std::string::npos) << said;
    EXPECT_NE(said.find("[Shop]"), std::string::npos) << said;
    EXPECT_EQ(said.find("[Bet"), std::string::npos) << said;
    ASSERT_TRUE(x.ClickUntil(kShopOfTwo[0], kShopOfTwo[1], "lobby: opened ShopWindow on arrival")) << x.Run();
}

}  // namespace
}  // namespace e2e
