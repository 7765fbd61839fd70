// The crypto payment in a real game window on a virtual X screen, clicked and typed with xdotool, over this
// run's development gateway (fixture chain_peers): lobby, SHOP, crypto, BUY, the wallet screen, the key, Pay,
// the confirm step, Confirm, sent then confirmed, Back, and the lobby's new balance.
#include <gtest/gtest.h>

#include "chain/ChainPeers.h"
#include "e2e/XvfbGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/Format.h"
#include "timers/GlobalTimer.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

// The last value a label was logged with from `from` on ("shown: Balance = 110 000"), or empty.
std::string WindowLastShown(const std::string& log, const std::string& label, std::size_t from = 0) {
    const std::string mark = "shown: " + label + " = ";
    std::size_t at = log.rfind(mark);
    if (at == std::string::npos || at < from) return "";
    at += mark.size();
    return log.substr(at, log.find('\n', at) - at);
}

std::int64_t ShownDigits(const std::string& shown) {
    std::string digits;
    for (char c : shown)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stoll(digits);
}

// Window pixels (top left), as the 1280 x 720 design draws them.
constexpr int kShop[] = {790, 648}, kCrypto[] = {700, 565}, kBuy[] = {264, 472};
constexpr int kKeyField[] = {790, 318}, kPay[] = {530, 555}, kConfirm[] = {530, 605}, kBack[] = {950, 52};

TEST(WalletWindow, APaymentClickedThroughFromTheShopIsConfirmedAndTheLobbyShowsIt) {
    if (!e2e::XvfbGame::Available()) GTEST_SKIP() << "Xvfb or xdotool is not installed here";
    const std::string gateway = PeerUrl("gateway", "/evm");
    ASSERT_FALSE(gateway.empty()) << "no gateway: run through ctest (fixture chain_peers)";
    const std::string key = ChainAccounts()["fundedKey"];
    setenv("TARVO_GATEWAY_URL", gateway.c_str(), 1);
    setenv("TARVO_WALLET_URL", PeerUrl("wallet", "/").c_str(), 1);
    e2e::XvfbGame x("lobby");
    {
        // Signed in before (the sign-in page itself is the browser tests'): the trip goes straight on.
        SqlitePrefs prefs;
        ASSERT_TRUE(prefs.Open(x.PrefsPath().string()));
        prefs.SetString("Account", Web3PrivateKey::Address(key));
        // Today's daily bonus already had: its window does not come up over the shop.
        SetPrefs(&prefs);
        GlobalTimer("dailyrewardmodern", 1, 0, 0, 0);
        SetPrefs(nullptr);
    }
    ASSERT_EQ(x.Start(), "");
    std::string start;
    ASSERT_TRUE(e2e::WaitFor([&] { return !(start = WindowLastShown(x.Run(), "Balance")).empty(); }, 20s))
        << x.Run();
    x.Click(kShop[0], kShop[1]);
    std::this_thread::sleep_for(2s);  // the shop window fades in
    x.Click(kCrypto[0], kCrypto[1]);
    std::this_thread::sleep_for(500ms);
    const std::size_t beforeBuy = x.Run().size();
    // The wallet screen is up when its payment panel says why Pay is off: no key yet.
    ASSERT_TRUE(x.ClickUntil(kBuy[0], kBuy[1], [&] {
        return x.Run().find("Give The Private Key Correctly", beforeBuy) != std::string::npos;
    })) << x.Run().substr(beforeBuy);
    std::this_thread::sleep_for(2s);
    x.Click(kKeyField[0], kKeyField[1]);
    std::this_thread::sleep_for(300ms);
    x.Type(key);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(x.ClickUntil(kPay[0], kPay[1], "shown: Answer = Check the payment, then confirm it"))
        << x.Run().substr(beforeBuy);
    ASSERT_TRUE(x.ClickUntil(kConfirm[0], kConfirm[1], "shown: Answer = Payment sent"))
        << x.Run().substr(beforeBuy);
    ASSERT_TRUE(e2e::WaitFor(
        [&] {
            return x.Run().find("shown: Answer = Payment confirmed; coins credited") != std::string::npos;
        },
        30s))
        << x.Run().substr(beforeBuy);
    const std::size_t back = x.Run().size();
    ASSERT_TRUE(x.ClickUntil(kBack[0], kBack[1], [&] {
        return !WindowLastShown(x.Run(), "Balance", back).empty();
    })) << x.Run().substr(back);
    // The pack's 10 000 coins on top of what the lobby showed at the start, once the count-up settles.
    const std::string expected = Format::Coins(ShownDigits(start) + 10'000);
    std::string shown;
    ASSERT_TRUE(
        e2e::WaitFor([&] { return (shown = WindowLastShown(x.Run(), "Balance", back)) == expected; }, 20s))
        << shown << " instead of " << expected << "\n"
        << x.Run().substr(back);
    EXPECT_EQ(x.Run().find(key.substr(2)), std::string::npos) << "the key never reaches the log";
    unsetenv("TARVO_GATEWAY_URL");
    unsetenv("TARVO_WALLET_URL");
}

}  // namespace
}  // namespace Tarvo
