// The wallet screen, the payment panel and the login scene against a scripted gateway, wallet page and clock.
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/http/FakeHttpServer.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "wallet/PayementGateway.h"
#include "wallet/PaymentLedger.h"
#include "wallet/WalletAccount.h"
#include "wallet/WalletLogin.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/uWallet.h"

namespace Tarvo {
namespace {

// Serves both as the account the scripted verify answers with and as a well-formed address of 42
// characters; the panel table drops one character to get a bad one.
const std::string signer = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F";
const std::string receiver = "0x92031F7f608b6c6e08126c8d08EDC9B319B3d392";
// A throwaway test key; its account is what the scripted gateway is asked about.
const std::string testKey = "4646464646464646464646464646464646464646464646464646464646464646";
// The ledger accepts 0x with 64 digits; the same text with 63 digits is turned down further below.
const std::string txHash = "0x" + std::string(64, 'c');

// The text is pasted in without JSON escaping, so a response that contains quotes must be passed
// in already escaped.
std::string Reply(const std::string& response) { return R"({"response": ")" + response + R"("})"; }

// Swaps the process-wide prefs, browser, clipboard and clock for scripted ones and points the
// gateway client at a local server. Answers are queued in the order in which the requests will
// arrive, so a test has to know the sequence of calls it sets off.
class WalletScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SetPrefs(&prefs);
        SetBrowser(&browser);
        SetClipboard(&clipboard);
        SetWallClock(&clock);
        savedHost = EVM::host;
        EVM::host = server.Url("/evm");
        // The delays between payment checks are cut short so that a watch ends within the few
        // seconds the tests wait for it.
        savedDelays = PaymentLedger::checkDelays;
        PaymentLedger::checkDelays = {0.01, 0.01, 0.01};
    }
    void TearDown() override {
        // A payment watch is counted globally and can outlast the screen that started it. It must
        // end before the delays, host, clock and prefs are put back, or it could carry on against
        // the wrong ones.
        EXPECT_TRUE(PumpUntilDone([] { return PaymentLedger::Watching() == 0; }, 5)) << "a watch is left";
        PaymentLedger::checkDelays = savedDelays;
        EVM::host = savedHost;
        SetWallClock(nullptr);
        SetClipboard(nullptr);
        SetBrowser(nullptr);
        SetPrefs(nullptr);
    }

    // A wallet screen wired the way the scene wires it.
    uWallet& Screen() {
        // Credited coins go to this player, which the payment tests read through
        // SlotPlayer::Instance(). Each call spawns another one, so a test that builds several
        // screens and counts coins destroys the player along with the screen.
        auto& player = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.defCoinsCount = 1000; });
        (void)player;
        auto& panel = game.CreateObject("Panel");
        auto& address = game.Spawn<InputField>("Address");
        auto& key = game.Spawn<InputField>("Key");
        auto& response = game.Spawn<Text>("Response");
        auto& connect = game.Spawn<Button>("Connect");
        // The label has to be a child of the button, since the tests look it up with
        // GetComponentInChildren.
        auto& label = game.CreateObject("Label", &connect.gameObject().transform()).AddComponent<Text>();
        (void)label;
        // The fields are filled in by the callback, so they are set before the first frame runs.
        // InGamePrice is the number of coins a confirmed payment adds; the broadcast test expects
        // exactly 5000 more.
        return game.Spawn<uWallet>("Wallet", [&](uWallet& w) {
            w.address = address;
            w.pKey = key;
            w.ResponceText = response;
            w.Connect = connect;
            w.PayementGateway = panel;
            w.addressSendTo = receiver;
            w.amount = "1000";
            w.InGamePrice = 5000;
            w.explorerTransactionBase = "https://explorer.test/tx/";
        });
    }

    // Lets the wallet page answer and the gateway verify, `late` seconds after the message was made.
    void SignAfter(int late, const std::string& verified) {
        // Two frames let the login open its page. This count and the request count below are
        // absolute, so the helper suits a test that has opened no page and sent no request before.
        game.RunFrames(2);
        ASSERT_EQ(browser.opened.size(), 1u);
        EXPECT_NE(browser.opened[0].find("action=sign&message="), std::string::npos);
        clock.Advance(TimeSpan::FromSeconds(late));
        // The verify answer is queued before the clipboard is filled, because the request may go
        // out as soon as the signature is seen there. The 130 hex digits are the 65 bytes of an
        // Ethereum signature.
        server.Answer(Reply(verified));
        clipboard.text = "0x" + std::string(130, 'a');
        ASSERT_TRUE(game.RunUntil([&] { return server.Requests().size() == 1; }));
        Settle();
    }

    // Real time for the scripted gateway's answer to come back through the worker.
    void Settle() {
        // The condition is never true, so this always runs for the full 0.3 s.
        game.RunUntil([] { return false; }, 0.3);
    }

    // Members are destroyed in reverse order, so the game and its objects go before the server,
    // clock, clipboard, browser and prefs they use.
    MemoryPrefs prefs;
    ScriptedBrowser browser;
    ScriptedClipboard clipboard;
    // Moves only when a test advances it, which makes the age of a login message exact to the
    // second.
    ScriptedWallClock clock{DateTime::From(2026, 12, 24, 6, 0, 0)};
    FakeHttpServer server;
    HeadlessGame game;
    std::string savedHost;
    std::vector<double> savedDelays;
};

TEST_F(WalletScreen, ALoginVerifiedWithinAMinuteIsKeptAndOneSecondLaterIgnored) {
    for (int late : {60, 61}) {
        SCOPED_TRACE(late);
        // Each pass must start without a stored account, or the second would find the one saved by
        // the first.
        prefs.DeleteAll();
        browser.opened.clear();
        auto& wallet = Screen();
        game.RunFrames(1);
        EXPECT_EQ(wallet.Connect->gameObject().GetComponentInChildren<Text>()->text, "Connect");
        // The server keeps the requests of both passes, so this pass is measured from where it
        // began.
        const auto before = server.Requests().size();
        wallet.OnLogin();
        game.RunFrames(2);
        clock.Advance(TimeSpan::FromSeconds(late));
        server.Answer(Reply(signer));
        clipboard.text = "0x" + std::string(130, 'a');
        ASSERT_TRUE(game.RunUntil([&] { return server.Requests().size() == before + 1; }));
        Settle();
        auto verify = server.Requests().back();
        // Verify is asked in both passes; age decides only whether the answer is used. At 60 s the
        // account is stored, shown and the button turned off; at 61 s the field stays empty and
        // the button can be pressed again.
        EXPECT_EQ(verify.path, "/evm/verify");
        EXPECT_EQ(WalletAccount::Connected(), late == 60 ? signer : "");
        EXPECT_EQ(wallet.address->text(), late == 60 ? signer : "");
        EXPECT_EQ(wallet.Connect->interactable, late != 60);
        Destroy(wallet.gameObject());
        game.RunFrames(1);
    }
}

TEST_F(WalletScreen, TheLoginSceneStoresTheAccountAndLoadsTheNextScene) {
    // The scene list is static, hence the Reset at the end of the test.
    SceneManager::SetBuildList({"lobby", "wallet-login", "wallet"});
    auto& login = game.Spawn<WalletLogin>("Login");
    game.RunFrames(1);
    LogCapture log;
    login.OnLogin();
    SignAfter(3, signer);
    EXPECT_EQ(prefs.GetString("Account"), signer);
    EXPECT_TRUE(log.Contains("Account: " + signer));
    SceneManager::Reset();
}

TEST_F(WalletScreen, AScreenGoneDuringTheLoginIsNotWrittenAndItsPageWaitEnds) {
    auto& wallet = Screen();
    game.RunFrames(1);
    wallet.OnLogin();
    game.RunFrames(2);
    // The field sits on an object of its own, so this reference stays valid after the wallet
    // object is destroyed.
    auto& address = *wallet.address;
    Destroy(wallet.gameObject());
    game.RunFrames(3);
    // Counted after the frames that follow the destruction, so any later write would come from a
    // login still running.
    const int writes = clipboard.writes;
    // An answer and a full-length signature are both in place, so a page wait that was still alive
    // would now send a verify request.
    server.Answer(Reply(signer));
    clipboard.text = "0x" + std::string(130, 'a');
    Settle();
    EXPECT_TRUE(server.Requests().empty()) << "the page wait ended with its screen: no verify was asked";
    EXPECT_EQ(address.text(), "");
    EXPECT_EQ(clipboard.writes, writes);
}

TEST_F(WalletScreen, AfterLogOutThePlayerCanConnectAgainAndTypeAnAddress) {
    // A stored but empty account is the state after logging out, as opposed to no entry at all.
    prefs.SetString("Account", "");
    auto& wallet = Screen();
    game.RunFrames(1);
    auto* label = wallet.Connect->gameObject().GetComponentInChildren<Text>();
    EXPECT_EQ(label->text, "Connect");
    EXPECT_TRUE(wallet.Connect->interactable);
    // The screen's panel is a bare object, so the component is added here and shares the wallet's
    // two input fields.
    auto& panel = wallet.PayementGateway->AddComponent<PayementGateway>();
    panel.Address = wallet.address;
    panel.PrivateKey = wallet.pKey;
    wallet.address->SetText(signer);
    game.RunFrames(2);
    EXPECT_EQ(wallet.address->text(), signer) << "an empty stored account does not overwrite what is typed";
}

// The panel's table: every check in order, including the rows that keep the transfer button as it was.
TEST(PaymentPanel, EnablesKeepsAndDisablesTheButtons) {
    MemoryPrefs prefs;
    // This test does without the fixture, so it installs its own prefs and has to clear them at
    // the end, before they go out of scope.
    SetPrefs(&prefs);
    HeadlessGame game;
    auto& address = game.Spawn<InputField>("Address");
    auto& key = game.Spawn<InputField>("Key");
    auto& price = game.Spawn<Text>("Price");
    auto& amount = game.Spawn<Text>("Amount");
    auto& balance = game.Spawn<Button>("Balance");
    auto& transfer = game.Spawn<Button>("Transfer");
    auto& panel = game.Spawn<PayementGateway>("Panel", [&](PayementGateway& p) {
        p.Address = address;
        p.PrivateKey = key;
        p.GasPrice = price;
        p.GasAmount = amount;
        p.UpdateBalance = balance;
        p.Tranfer = transfer;
    });
    const std::string a42 = signer, k64(64, '4');
    struct Row {
        std::string address, key, price, amount;
        bool before, balanceAfter, transferAfter;
        std::string reason;
    };
    // A price of 8 with an amount of 10001 turns transfer on. A price of exactly 7 or an amount of
    // exactly 10000 leaves it as it was, which is why those rows come with both values of before.
    // Lower numbers, unreadable labels and a short key turn it off with a reason but leave the
    // balance button on; only a bad address turns off both.
    const Row rows[] = {
        {a42, k64, "8", "10001", false, true, true, ""},
        {a42, k64, "7", "10001", false, true, false, ""},
        {a42, k64, "7", "10001", true, true, true, ""},
        {a42, k64, "8", "10000", true, true, true, ""},
        {a42, k64, "8", "10000", false, true, false, ""},
        {a42, k64, "6.5", "20000", true, true, false, "Insufficient amount of Gas Price"},
        {a42, k64, "8", "9999", true, true, false, "Insufficient Gas Amouont"},
        {a42, k64, "", "", true, true, false, "Gas labels unreadable: transfer off"},
        {a42, k64, "8", "1e5", true, true, false, "Gas labels unreadable: transfer off"},
        {a42, k64, "abc", "10001", true, true, false, "Gas labels unreadable: transfer off"},
        {a42, std::string(63, '4'), "8", "10001", true, true, false, "Give The Private Key Correctly"},
        {a42.substr(1), k64, "8", "10001", true, false, false, "Give The Account Correctly"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.price + " " + r.amount + " " + std::to_string(r.key.size()));
        address.SetText(r.address);
        key.SetText(r.key);
        price.text = r.price;
        amount.text = r.amount;
        transfer.interactable = r.before;
        // Preset to the opposite of what is expected, so the check passes only if the panel really
        // set it in this frame.
        balance.interactable = !r.balanceAfter;
        game.RunFrames(1);
        EXPECT_EQ(balance.interactable, r.balanceAfter);
        EXPECT_EQ(transfer.interactable, r.transferAfter);
        EXPECT_EQ(panel.reason(), r.reason);
    }
    // The reason is logged when it changes, not every frame.
    address.SetText(a42);
    // The last row left the panel with the very reason counted below. This frame with a good
    // address clears it, so the bad address that follows is a change and gets logged.
    game.RunFrames(1);
    LogCapture log;
    address.SetText("short");
    game.RunFrames(20);
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.find("Give The Account Correctly") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A connected account overrides what is typed.
    prefs.SetString("Account", signer);
    game.RunFrames(1);
    EXPECT_EQ(address.text(), signer);
    SetPrefs(nullptr);
}

// Every broadcast answer: what the player sees and what is credited.
TEST_F(WalletScreen, OnlyAConfirmedHashCreditsAndEveryOtherAnswerIsARefusal) {
    struct Case {
        std::string broadcast;  // the whole reply body
        std::string shown;
        bool red, credited, explorer;
    };
    // Holds a well-formed hash inside other text, which must not count as a confirmation. The
    // escaped quotes become plain ones when the JSON is read, so the player sees {"x": 1}.
    const std::string garbage = "<b>free coins</b> 0x" + std::string(64, 'c') + " {\\\"x\\\": 1}";
    // An empty response gets a stock refusal text, while a reply with no response at all leaves
    // the text at "before" and uncoloured.
    const Case cases[] = {
        {Reply(txHash), "Payment confirmed; coins credited", false, true, true},
        {Reply("insufficient funds for gas * price + value"), "insufficient funds for gas * price + value",
         true, false, false},
        {Reply("nonce too low"), "nonce too low", true, false, false},
        {Reply(""), "The payment was refused", true, false, false},
        {Reply(garbage), "<b>free coins</b> 0x" + std::string(64, 'c') + " {\"x\": 1}", true, false, false},
        {"{}", "before", false, false, false},
        {"not json", "before", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broadcast);
        prefs.DeleteAll();
        browser.opened.clear();
        auto& wallet = Screen();
        wallet.ResponceText->text = "before";
        game.RunFrames(1);
        const int coins = SlotPlayer::Instance()->Coins();
        const auto before = server.Requests().size();
        // Three answers serve the requests that come before the broadcast, which is therefore the
        // fourth, at index before + 3. Only the case with a real hash goes on to ask for a status
        // and needs a fifth.
        server.Answer(Reply("1337"));
        server.Answer(Reply("20000000000"));
        server.Answer(Reply("0x" + std::string(64, 'd')));
        server.Answer(c.broadcast);
        if (c.explorer) server.Answer(Reply("success"));
        wallet.pKey->SetText(testKey);
        wallet.OnSendTransaction();
        EXPECT_EQ(wallet.pKey->text(), "") << "the typed key leaves the field at once";
        ASSERT_TRUE(game.RunUntil([&] { return server.Requests().size() >= before + 4; }));
        // The confirmed case stops as soon as its status is in and the watch has ended. The others
        // never reach a fifth request, so they run for the whole 0.3 s, which gives a wrong credit
        // time to show up.
        game.RunUntil(
            [&] { return PaymentLedger::Watching() == 0 && server.Requests().size() >= before + 5; },
            c.explorer ? 5 : 0.3);
        game.RunFrames(3);
        EXPECT_EQ(server.Requests()[before + 3].path, "/evm/broadcastTransaction");
        EXPECT_EQ(wallet.ResponceText->text, c.shown);
        if (c.red) {
            EXPECT_EQ(wallet.ResponceText->color, uWallet::refusedColor);
        }
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + (c.credited ? 5000 : 0));
        EXPECT_EQ(browser.opened.size(), c.explorer ? 1u : 0u);
        if (c.explorer) {
            EXPECT_EQ(browser.opened[0], "https://explorer.test/tx/" + txHash);
            EXPECT_EQ(PaymentLedger::Status(txHash), "credited");
            EXPECT_FALSE(PaymentLedger::Record(txHash, 5000)) << "a known hash is never recorded twice";
        }
        if (c.red) {
            EXPECT_TRUE(wallet.PayementGateway->activeSelf());
        }
        // Both go, because the next pass spawns a new player and reads its coins through
        // Instance(); the frame after lets the destruction take effect.
        Destroy(wallet.gameObject());
        Destroy(SlotPlayer::Instance()->gameObject());
        game.RunFrames(1);
    }
}

TEST_F(WalletScreen, APendingPaymentFromAnEarlierRunIsCreditedOnceAtTheNextStart) {
    // Recorded before any screen exists, as if left over from an earlier run.
    ASSERT_TRUE(PaymentLedger::Record(txHash, 700));
    EXPECT_EQ(PaymentLedger::Pending(), std::vector<std::string>{txHash});
    // The first status keeps the watch going, so it has to ask a second time before it may credit
    // the 700 coins.
    server.Answer(Reply("pending"));
    server.Answer(Reply("success"));
    auto& wallet = Screen();
    (void)wallet;
    game.RunFrames(1);
    const int coins = SlotPlayer::Instance()->Coins();
    ASSERT_TRUE(game.RunUntil([] { return PaymentLedger::Watching() == 0; }));
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + 700);
    EXPECT_TRUE(PaymentLedger::Pending().empty());
    PaymentLedger::WatchPending();
    EXPECT_EQ(PaymentLedger::Watching(), 0u) << "a credited hash is not watched again";
    // A wallet-page answer is clipboard text: it never reaches the ledger without the chain's word.
    EXPECT_FALSE(PaymentLedger::Record("0x" + std::string(63, 'c'), 700));
}

TEST_F(WalletScreen, WithoutAReceivingAddressNothingIsSent) {
    auto& wallet = Screen();
    wallet.addressSendTo = "";
    game.RunFrames(1);
    LogCapture log;
    // A usable key is typed in, so the missing address is the only thing that can stop the
    // payment.
    wallet.pKey->SetText(testKey);
    wallet.OnSendTransaction();
    // Gives a request time to reach the server; without the wait, an empty list would prove
    // nothing.
    game.RunFor(0.2f);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains("no receiving address is set; payment is disabled"));
}

}  // namespace
}  // namespace Tarvo
