// The wallet screen, the payment panel and the login scene against a scripted gateway, wallet page and clock.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/crypto/Hex.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/http/FakeHttpServer.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/system/SecretMemory.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "wallet/PayementGateway.h"
#include "wallet/PaymentLedger.h"
#include "wallet/WalletAccount.h"
#include "wallet/WalletLogin.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/uWallet.h"

namespace Tarvo {
namespace {

// The account the scripted gateway names when it verifies a login, and the paying account in the
// quotes built below.
const std::string signer = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F";
const std::string receiver = "0x92031F7f608b6c6e08126c8d08EDC9B319B3d392";
// A throwaway test key; its account is what the scripted gateway is asked about.
const std::string testKey = "4646464646464646464646464646464646464646464646464646464646464646";
// Has the shape of a transaction hash, 0x and 64 hex digits, for ledger tests that sign nothing
// themselves.
const std::string txHash = "0x" + std::string(64, 'c');

// The text goes into the JSON as it stands, so a caller that wants a quote or a newline in it must
// pass it already escaped.
std::string Reply(const std::string& response) { return R"({"response": ")" + response + R"("})"; }

// Puts scripted prefs, browser, clipboard, clock and gateway in place of the global ones for each
// test. Screen() then builds a player and a wallet screen on top of them, so anything a test
// changes about the player has to be set before that call.
class WalletScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SetPrefs(&prefs);
        SetBrowser(&browser);
        SetClipboard(&clipboard);
        SetWallClock(&clock);
        savedHost = EVM::host;
        EVM::host = server.Url("/evm");
        savedDelays = PaymentLedger::checkDelays;
        // Three short waits make a watch without a final word end within the test. Tests that use
        // up a whole schedule queue three status answers to match.
        PaymentLedger::checkDelays = {0.01, 0.01, 0.01};
    }
    void TearDown() override {
        // Comes first, while prefs, host and delays are still those of the test. A watch that
        // outlived them would ask the next test's gateway or credit its player.
        EXPECT_TRUE(PumpUntilDone([] { return PaymentLedger::Watching() == 0; }, 5)) << "a watch is left";
        PaymentLedger::checkDelays = savedDelays;
        EVM::host = savedHost;
        // The scripted services are members of the fixture, so the globals must let go of them
        // before it is destroyed.
        SetWallClock(nullptr);
        SetClipboard(nullptr);
        SetBrowser(nullptr);
        SetPrefs(nullptr);
    }

    // A wallet screen wired the way the scene wires it.
    uWallet& Screen() {
        // The later coin checks start from these 1000 coins. keepsCoins is read while the player
        // is being spawned, so changing it afterwards has no effect on this player.
        auto& player = game.Spawn<SlotPlayer>("Player", [this](SlotPlayer& p) {
            p.defCoinsCount = 1000;
            p.saveData = keepsCoins;
        });
        (void)player;
        auto& panel = game.CreateObject("Panel");
        auto& address = game.Spawn<InputField>("Address");
        auto& key = game.Spawn<InputField>("Key");
        auto& response = game.Spawn<Text>("Response");
        auto& connect = game.Spawn<Button>("Connect");
        // The label is a child of the button because the tests look it up with
        // GetComponentInChildren on the button's object.
        auto& label = game.CreateObject("Label", &connect.gameObject().transform()).AddComponent<Text>();
        (void)label;
        auto& confirm = game.CreateObject("Confirm");
        auto& summary = game.Spawn<Text>("Summary");
        auto& caption = game.Spawn<Text>("Caption");
        return game.Spawn<uWallet>("Wallet", [&](uWallet& w) {
            w.address = address;
            w.pKey = key;
            w.ResponceText = response;
            w.Connect = connect;
            w.PayementGateway = panel;
            // Receiver, amount and chain must match what BuiltHere() puts in its quote. With any
            // of them different the signing hashes would differ and honest payments would be
            // refused.
            w.addressSendTo = receiver;
            w.amount = "1000";
            // The amount is in wei, the price in coins: paying 1000 wei earns the player 5000
            // coins.
            w.InGamePrice = 5000;
            w.explorerTransactionBase = "https://explorer.test/tx/";
            w.chainId = "1337";
            w.ConfirmPanel = confirm;
            w.ConfirmText = summary;
            w.PayCaption = caption;
        });
    }

    // Lets the wallet page answer and the gateway verify, `late` seconds after the message was made.
    void SignAfter(int late, const std::string& verified) {
        // Two frames let the login open the wallet page before the clock moves, so the message is
        // stamped with the earlier time.
        game.RunFrames(2);
        ASSERT_EQ(browser.opened.size(), 1u);
        EXPECT_NE(browser.opened[0].find("action=sign&message="), std::string::npos);
        clock.Advance(TimeSpan::FromSeconds(late));
        // The answer is queued before the clipboard is filled, because the signature appearing
        // there is what sets off the verify request.
        server.Answer(Reply(verified));
        // 130 hex digits are 65 bytes, the length of an Ethereum signature.
        clipboard.text = "0x" + std::string(130, 'a');
        // Counts from zero, so this helper fits a test whose server has had no request yet.
        ASSERT_TRUE(game.RunUntil([&] { return server.Requests().size() == 1; }));
        Settle();
    }

    // Real time for the scripted gateway's answer to come back through the worker.
    void Settle() {
        // The condition is never true, so this runs for the whole 0.3 seconds.
        game.RunUntil([] { return false; }, 0.3);
    }

    MemoryPrefs prefs;
    ScriptedBrowser browser;
    ScriptedClipboard clipboard;
    ScriptedWallClock clock{DateTime::From(2026, 12, 24, 6, 0, 0)};
    FakeHttpServer server;
    // Members are destroyed in reverse order, so the game and its objects go before the server and
    // the scripted services above.
    HeadlessGame game;
    std::string savedHost;
    std::vector<double> savedDelays;
    bool keepsCoins = true;
};

// Tries both sides of the age limit: a message 60 seconds old still logs in, one 61 seconds old
// does not.
TEST_F(WalletScreen, ALoginVerifiedWithinAMinuteIsKeptAndOneSecondLaterIgnored) {
    for (int late : {60, 61}) {
        SCOPED_TRACE(late);
        // Without this the account stored by the 60 second round would already be connected when
        // the 61 second round starts.
        prefs.DeleteAll();
        browser.opened.clear();
        auto& wallet = Screen();
        game.RunFrames(1);
        EXPECT_EQ(wallet.Connect->gameObject().GetComponentInChildren<Text>()->text, "Connect");
        // The server is shared by both rounds, so the wait below looks for one request more than
        // this count.
        const auto before = server.Requests().size();
        wallet.OnLogin();
        game.RunFrames(2);
        clock.Advance(TimeSpan::FromSeconds(late));
        server.Answer(Reply(signer));
        clipboard.text = "0x" + std::string(130, 'a');
        ASSERT_TRUE(game.RunUntil([&] { return server.Requests().size() == before + 1; }));
        Settle();
        auto verify = server.Requests().back();
        // The gateway is asked in both rounds and gives the same good answer, so age alone decides
        // the outcome.
        EXPECT_EQ(verify.path, "/evm/verify");
        EXPECT_EQ(WalletAccount::Connected(), late == 60 ? signer : "");
        EXPECT_EQ(wallet.address->text(), late == 60 ? signer : "");
        // A connected account switches the button off. After the late login it stays on, so the
        // player can try again.
        EXPECT_EQ(wallet.Connect->interactable, late != 60);
        Destroy(wallet.gameObject());
        game.RunFrames(1);
    }
}

TEST_F(WalletScreen, TheLoginSceneStoresTheAccountAndLoadsTheNextScene) {
    SceneManager::SetBuildList({"lobby", "wallet-login", "wallet"});
    auto& login = game.Spawn<WalletLogin>("Login");
    game.RunFrames(1);
    LogCapture log;
    login.OnLogin();
    SignAfter(3, signer);
    EXPECT_EQ(prefs.GetString("Account"), signer);
    EXPECT_TRUE(log.Contains("Account: " + signer));
    // The build list is static and would otherwise carry over into later tests.
    SceneManager::Reset();
}

TEST_F(WalletScreen, AScreenGoneDuringTheLoginIsNotWrittenAndItsPageWaitEnds) {
    auto& wallet = Screen();
    game.RunFrames(1);
    wallet.OnLogin();
    game.RunFrames(2);
    // The field was spawned as an object of its own, so it outlives the wallet and can still be
    // read after the destroy.
    auto& address = *wallet.address;
    Destroy(wallet.gameObject());
    game.RunFrames(3);
    // Taken three frames after the destroy, so a clipboard write made while the wait winds down is
    // already counted and only later ones would show.
    const int writes = clipboard.writes;
    // Both the signature and a good verify answer are made ready. A page wait that was still
    // running would therefore send a request and fail the checks below.
    server.Answer(Reply(signer));
    clipboard.text = "0x" + std::string(130, 'a');
    Settle();
    EXPECT_TRUE(server.Requests().empty()) << "the page wait ended with its screen: no verify was asked";
    EXPECT_EQ(address.text(), "");
    EXPECT_EQ(clipboard.writes, writes);
}

TEST_F(WalletScreen, AfterLogOutThePlayerCanConnectAgainAndTypeAnAddress) {
    // The key exists but holds an empty string, which has to count as not connected.
    prefs.SetString("Account", "");
    auto& wallet = Screen();
    game.RunFrames(1);
    auto* label = wallet.Connect->gameObject().GetComponentInChildren<Text>();
    EXPECT_EQ(label->text, "Connect");
    EXPECT_TRUE(wallet.Connect->interactable);
    auto& panel = wallet.PayementGateway->AddComponent<PayementGateway>();
    panel.Address = wallet.address;
    panel.PrivateKey = wallet.pKey;
    wallet.address->SetText(signer);
    // The panel compares the field with the stored account as frames run, so it needs a few to
    // have the chance to overwrite the typed address.
    game.RunFrames(2);
    EXPECT_EQ(wallet.address->text(), signer) << "an empty stored account does not overwrite what is typed";
}

// The panel's table: every check in order, including the rows that keep the transfer button as it was.
TEST(PaymentPanel, EnablesKeepsAndDisablesTheButtons) {
    // Starts with no stored account, because a stored one would replace the address each row types
    // in.
    MemoryPrefs prefs;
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
    // The shapes the panel accepts: an address of 42 characters with its 0x, and a key of 64 hex
    // digits, which may also carry a 0x prefix.
    const std::string a42 = signer, k64(64, '4');
    // The before field is the transfer button's state going into the frame. It matters for the
    // rows where the panel leaves that button alone.
    struct Row {
        std::string address, key, price, amount;
        bool before, balanceAfter, transferAfter;
        std::string reason;
    };
    // Price 8 with amount 10001 turns the transfer on. Exactly 7 or exactly 10000 keeps the button
    // as it was, and 6.5 or 9999 turns it off. Unreadable labels, such as an empty one or 1e5,
    // turn it off too. A bad key stops the transfer but leaves the balance button on, while a bad
    // address turns both off.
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
        {a42, "0x" + k64, "8", "10001", false, true, true, ""},
        {a42, "0y" + k64, "8", "10001", true, true, false, "Give The Private Key Correctly"},
        {a42.substr(1), k64, "8", "10001", true, false, false, "Give The Account Correctly"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.price + " " + r.amount + " " + std::to_string(r.key.size()));
        address.SetText(r.address);
        key.SetText(r.key);
        price.text = r.price;
        amount.text = r.amount;
        transfer.interactable = r.before;
        // Set to the opposite of the expected state, so the check passes only if the panel really
        // writes the button.
        balance.interactable = !r.balanceAfter;
        game.RunFrames(1);
        EXPECT_EQ(balance.interactable, r.balanceAfter);
        EXPECT_EQ(transfer.interactable, r.transferAfter);
        EXPECT_EQ(panel.reason(), r.reason);
    }
    // The reason is logged when it changes, not every frame.
    address.SetText(a42);
    // The last row ended with the account reason. This frame with a good address clears it, so the
    // short address below counts as a change and is logged.
    game.RunFrames(1);
    LogCapture log;
    address.SetText("short");
    game.RunFrames(20);
    int lines = 0;
    // Adds one for each line that holds the text. Twenty frames with the same bad address must add
    // up to one.
    for (const auto& l : log.Lines()) lines += l.find("Give The Account Correctly") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A connected account overrides what is typed.
    prefs.SetString("Account", signer);
    game.RunFrames(1);
    EXPECT_EQ(address.text(), signer);
    SetPrefs(nullptr);
}

// The payment the screen builds from its settings, and the hash the chain will know it by once signed.
PaymentQuote BuiltHere(const std::string& gasPrice = "20000000000") {
    // Mirrors the settings in Screen() and the answers in AnswerBeforeSigning(): the nonce of 9
    // and the default gas price come from there. A change in one place needs the same change in
    // the others.
    PaymentQuote q;
    q.account = signer;
    q.to = receiver;
    q.value = 1000;
    q.gasPrice = ParseDecimalBigInteger(gasPrice);
    // 21000 gas is what a plain transfer of ether costs.
    q.gasLimit = 21000;
    q.nonce = 9;
    q.chainId = 1337;
    return q;
}
// The hash the key signs, which is also what an honest gateway returns from createTransaction.
std::string SigningHash(const PaymentQuote& q) { return "0x" + ToHex(q.Transaction().SigningHash()); }
// Signs with testKey and hashes the signed transaction. The tests compare this with the wallet's
// own result, which relies on the same key and the same hash giving the same signature each time.
std::string SignedHash(const PaymentQuote& q) {
    auto tx = q.Transaction();
    return "0x" + ToHex(tx.SignedHash(Web3PrivateKey::SignHash(testKey, tx.SigningHash())));
}

// Answers the four questions asked before signing, as an honest gateway would unless told otherwise.
void AnswerBeforeSigning(FakeHttpServer& server, const std::string& chainId = "1337",
                         const std::string& gasPrice = "20000000000", std::string hash = "") {
    // The answers are queued in the order the wallet asks: chain id, nonce, gas price, then the
    // hash of the transaction. Swapping two of them would hand the wallet the wrong kind of value.
    server.Answer(Reply(chainId));
    server.Answer(Reply("9"));
    server.Answer(Reply(gasPrice));
    // Never reached for a gas price that is refused; only numbers the builder takes get a real hash.
    if (hash.empty()) hash = gasPrice.size() <= 20 ? SigningHash(BuiltHere(gasPrice)) : "0x";
    server.Answer(Reply(hash));
}

// Each gateway answer before signing that does not fit what the device built: refused with the reason on
// screen, no confirm step, no broadcast, nothing pending.
TEST_F(WalletScreen, AGatewayThatChangesThePaymentIsRefusedBeforeTheKeyIsUsed) {
    // Each of these quotes differs from the honest one in a single field, so its hash shows that
    // the comparison covers that field.
    PaymentQuote elsewhere = BuiltHere();
    elsewhere.to = "0x000000000000000000000000000000000000dEaD";
    PaymentQuote more = BuiltHere();
    // 100 ether in place of 1000 wei, a number too large for 64 bits.
    more.value = ParseDecimalBigInteger("100000000000000000000");
    PaymentQuote otherChain = BuiltHere();
    otherChain.chainId = 1;
    // An empty hash asks AnswerBeforeSigning() for the honest one, so such a case has to be
    // refused for its chain id or gas price alone.
    struct Case {
        const char* name;
        std::string chainId, gasPrice, hash, shown;
    };
    // The wrong chain and the high gas price are caught by their own checks, each with its numbers
    // in the message. The price of 1000000000000000 wei is 5000 times the limit. The million
    // digits are cut short on screen, with their length given instead.
    const Case cases[] = {
        {"another chain", "1", "20000000000", "",
         "The gateway is on chain 1, not chain 1337: nothing was signed"},
        {"gas price over the cap", "1337", "1000000000000000", "",
         "The gas price 1000000000000000 wei is above the limit of 200000000000 wei: nothing was signed"},
        {"another receiver", "1337", "20000000000", SigningHash(elsewhere),
         "The gateway's transaction differs from the one built here: nothing was signed"},
        {"another value", "1337", "20000000000", SigningHash(more),
         "The gateway's transaction differs from the one built here: nothing was signed"},
        {"another chain in the hash", "1337", "20000000000", SigningHash(otherChain),
         "The gateway's transaction differs from the one built here: nothing was signed"},
        {"a made-up hash", "1337", "20000000000", "0x" + std::string(64, 'd'),
         "The gateway's transaction differs from the one built here: nothing was signed"},
        {"a million-digit gas price", "1337", std::string(1'000'000, '7'), "",
         "the gateway's gas price is not a number: 7777777777777777777777777777777777777777... (1000000 "
         "bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.DeleteAll();
        auto& wallet = Screen();
        game.RunFrames(1);
        const int coins = SlotPlayer::Instance()->Coins();
        // A gateway of its own per case: answers a refusal left unasked do not reach the next case.
        FakeHttpServer hostile;
        EVM::host = hostile.Url("/evm");
        AnswerBeforeSigning(hostile, c.chainId, c.gasPrice, c.hash);
        wallet.pKey->SetText(testKey);
        const auto started = std::chrono::steady_clock::now();
        wallet.OnSendTransaction();
        // Waits for the refusal colour and not for the text, so a wrong message fails the
        // comparison below with both texts shown.
        ASSERT_TRUE(game.RunUntil([&] { return wallet.ResponceText->color == uWallet::refusedColor; }, 5));
        // Holds for the million-digit price as well, which must not keep the game busy while it is
        // being turned down.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        // A little more time, so that a confirm step or broadcast arriving after the refusal would
        // be seen.
        game.RunFor(0.1f);
        EXPECT_EQ(wallet.ResponceText->text, c.shown);
        EXPECT_FALSE(wallet.quote().has_value()) << "no confirm step";
        EXPECT_FALSE(wallet.ConfirmPanel->activeSelf());
        for (const auto& request : hostile.Requests()) EXPECT_NE(request.path, "/evm/broadcastTransaction");
        EXPECT_TRUE(PaymentLedger::Pending().empty());
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins);
        Destroy(wallet.gameObject());
        // Screen() spawns a player as well as a wallet. The old one has to go so that Instance()
        // gives the next case its own player and coins.
        Destroy(SlotPlayer::Instance()->gameObject());
        game.RunFrames(1);
    }
}

// Builds and confirms one payment; `answers` (the broadcast's and after) are queued before the confirmation,
// so none can arrive after the request they answer.
void ConfirmPayment(HeadlessGame& game, FakeHttpServer& server, uWallet& wallet,
                    const std::vector<FakeHttpServer::Reply>& answers) {
    // The server may have served earlier payments, so the requests are counted from here.
    const auto before = server.Requests().size();
    AnswerBeforeSigning(server);
    wallet.pKey->SetText("0x" + testKey);  // copied with its prefix
    wallet.OnSendTransaction();
    // Checked before another frame runs, so the field must be emptied within the click itself.
    EXPECT_EQ(wallet.pKey->text(), "") << "the typed key leaves the field at once";
    // A quote appears once all four answers have been accepted. If it does not, the text on screen
    // says why.
    ASSERT_TRUE(game.RunUntil([&] { return wallet.quote().has_value(); }, 5)) << wallet.ResponceText->text;
    EXPECT_EQ(server.Requests().size(), before + 4) << "nothing is broadcast before the player confirms";
    EXPECT_TRUE(wallet.ConfirmPanel->activeSelf());
    EXPECT_FALSE(wallet.PayementGateway->activeSelf());
    for (const auto& a : answers) server.Enqueue(a);
    // Returns without running a frame, which lets the caller look at the ledger before the
    // broadcast's answer has been handled.
    wallet.Confirm_Click();
}

TEST_F(WalletScreen, TheConfirmStepShowsTheCheckedPaymentAndCancelSignsNothing) {
    auto& wallet = Screen();
    game.RunFrames(1);
    EXPECT_TRUE(SecretMemory::KeptOutOfDumps()) << "a key typed here never reaches a core dump";
    // 1000 wei divided by 10^18 is 0.000000000000001 ether.
    EXPECT_EQ(wallet.PayCaption->text, "Pay 0.000000000000001 ETH");
    AnswerBeforeSigning(server);
    wallet.pKey->SetText(testKey);
    wallet.OnSendTransaction();
    ASSERT_TRUE(game.RunUntil([&] { return wallet.quote().has_value(); }, 5));
    // 21000 gas at 20000000000 wei is 420000000000000 wei, or 0.00042 ether. With the 1000 wei
    // sent, the total is 420000000001000 wei.
    EXPECT_EQ(wallet.ConfirmText->text, "To: " + receiver +
                                            "\nAmount: 0.000000000000001 ETH"
                                            "\nMaximum fee: 0.00042 ETH (21000 gas at 20000000000 wei)"
                                            "\nTotal: 0.000420000000001 ETH");
    // The fourth request, after those for chain id, nonce and gas price.
    const auto form = server.Requests()[3];
    EXPECT_EQ(form.path, "/evm/createTransaction");
    EXPECT_NE(form.body.find("to=" + receiver), std::string::npos);
    // The trailing ampersand keeps a longer number such as 10000 from matching.
    EXPECT_NE(form.body.find("value=1000&"), std::string::npos);
    EXPECT_NE(form.body.find("gasLimit=21000"), std::string::npos);
    wallet.Cancel_Click();
    game.RunFor(0.2f);
    EXPECT_EQ(wallet.ResponceText->text, uWallet::CancelledText);
    // Still the four requests from before the confirm step, so cancelling broadcast nothing.
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_TRUE(PaymentLedger::Pending().empty());
    EXPECT_TRUE(wallet.PayementGateway->activeSelf());
}

// Every broadcast answer: what the player sees, what stays pending and what is credited.
TEST_F(WalletScreen, OnlyTheChainsWordOnTheHashBuiltHereCredits) {
    // Worked out here and not taken from the gateway. It is the hash under which the ledger must
    // hold the payment, whatever the broadcast answers.
    const std::string ours = SignedHash(BuiltHere());
    // Escaped for JSON: once parsed, the text holds a real newline and real quotes. It also
    // contains something shaped like a hash, which must not make it pass for a successful
    // broadcast.
    const std::string garbage = "<b>free coins</b>\\n0x" + std::string(64, 'c') + " {\\\"x\\\": 1}";
    struct Case {
        int httpStatus;
        std::string body;
        bool never;  // the gateway reads the broadcast and never answers
        std::string shown;
        std::string status;  // of our hash once the first answers are in
        bool credited, explorer;
    };
    // The rows fall into three groups. Our own hash followed by the chain's success is credited. A
    // readable error text is refused and shown to the player. An empty, foreign, malformed or
    // absent answer leaves the payment pending, since the transaction may have gone out all the
    // same.
    const Case cases[] = {
        {200, Reply(ours), false, uWallet::ConfirmedText, "credited", true, true},
        {200, Reply("insufficient funds for gas * price + value"), false,
         "insufficient funds for gas * price + value", "refused", false, false},
        {200, Reply("nonce too low"), false, "nonce too low", "refused", false, false},
        {200, Reply(garbage), false, "<b>free coins</b> 0x" + std::string(64, 'c') + " {\"x\": 1}", "refused",
         false, false},
        {200, Reply(""), false, uWallet::UnknownText, "pending", false, false},
        {200, Reply("0x" + std::string(64, 'e')), false, uWallet::UnknownText, "pending", false, false},
        {200, "{}", false, uWallet::UnknownText, "pending", false, false},
        {200, "not json", false, uWallet::UnknownText, "pending", false, false},
        {500, "<html>", false, uWallet::UnknownText, "pending", false, false},
        {200, "", true, uWallet::UnknownText, "pending", false, false},
    };
    // Keeps the row that gets no answer from holding the test for a full timeout.
    EVM::timeoutMs = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        prefs.DeleteAll();
        browser.opened.clear();
        auto& wallet = Screen();
        game.RunFrames(1);
        const int coins = SlotPlayer::Instance()->Coins();
        const auto before = server.Requests().size();
        FakeHttpServer::Reply broadcast;
        broadcast.status = c.httpStatus;
        broadcast.body = c.body;
        broadcast.neverAnswer = c.never;
        std::vector<FakeHttpServer::Reply> answers{broadcast};
        // The broadcast returning our hash does not credit by itself. The coins wait for this
        // second answer, to the status question.
        if (c.credited) answers.push_back({200, Reply("success")});
        LogCapture log;
        ConfirmPayment(game, server, wallet, answers);
        // Pending before the broadcast: a kill while it is in flight loses nothing.
        EXPECT_EQ(PaymentLedger::Status(ours), "pending");
        // Four requests before signing and the broadcast make five. More may have arrived already,
        // because the watch asks for the status soon after.
        ASSERT_TRUE(game.RunUntil([&] { return server.Requests().size() >= before + 5; }, 5));
        EXPECT_EQ(server.Requests()[before + 4].path, "/evm/broadcastTransaction");
        // The result is left unchecked, so that a wrong text is reported by the comparison on the
        // next line.
        game.RunUntil([&] { return wallet.ResponceText->text == c.shown; }, 3);
        EXPECT_EQ(wallet.ResponceText->text, c.shown);
        EXPECT_TRUE(wallet.ResponceText->gameObject().activeInHierarchy()) << "the result is visible";
        // An answer is logged on one line, escaped: a newline in it cannot forge a line of its own.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // On screen the newline became a space. In the log it must appear as a backslash and an n.
        if (c.body == Reply(garbage)) {
            EXPECT_TRUE(log.Contains("wallet: broadcast answer: <b>free coins</b>\\n0x")) << log.All();
        }
        // The status may still change while a watch is open, so status and coins are read after it
        // has closed.
        game.RunUntil([&] { return PaymentLedger::Watching() == 0; }, 5);
        EXPECT_EQ(PaymentLedger::Status(ours), c.status);
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + (c.credited ? 5000 : 0));
        EXPECT_EQ(browser.opened.size(), c.explorer ? 1u : 0u);
        if (c.explorer) {
            EXPECT_EQ(browser.opened[0], "https://explorer.test/tx/" + ours);
            EXPECT_FALSE(PaymentLedger::Record(ours, 5000)) << "a known hash is never recorded twice";
        }
        if (c.status == "refused") {
            EXPECT_EQ(wallet.ResponceText->color, uWallet::refusedColor);
            EXPECT_TRUE(wallet.PayementGateway->activeSelf());
            EXPECT_TRUE(PaymentLedger::Pending().empty()) << "asked about for one schedule, then let go";
        }
        if (c.status == "pending") {
            // Its watch has ended, yet the hash stays on the list to be asked about later.
            EXPECT_EQ(PaymentLedger::Unsettled(), std::vector<std::string>{ours});
        }
        Destroy(wallet.gameObject());
        Destroy(SlotPlayer::Instance()->gameObject());
        game.RunFrames(1);
    }
    // This static is not among those TearDown() restores, so the short limit is lifted here for
    // the tests that follow.
    EVM::timeoutMs = 30'000;
}

// An answer that came back unreadable leaves the payment pending; the chain's later word credits it once, and
// a second payment meanwhile is flagged in the confirm step.
TEST_F(WalletScreen, AnUnknownBroadcastIsCreditedOnceWhenTheChainConfirmsIt) {
    const std::string ours = SignedHash(BuiltHere());
    auto& wallet = Screen();
    game.RunFrames(1);
    const int coins = SlotPlayer::Instance()->Coins();
    // An unreadable broadcast answer, then one pending status for each of the three check delays,
    // so the watch runs out without a verdict.
    std::vector<FakeHttpServer::Reply> answers{{200, "garbage"}};
    for (int i = 0; i < 3; ++i) answers.push_back({200, Reply("pending")});
    ConfirmPayment(game, server, wallet, answers);
    ASSERT_TRUE(game.RunUntil([&] { return wallet.ResponceText->text == uWallet::UnknownText; }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return PaymentLedger::Watching() == 0; }, 5));
    EXPECT_EQ(wallet.ResponceText->text, uWallet::UnknownText);
    EXPECT_EQ(PaymentLedger::Status(ours), "pending");
    // A second payment while this one is unsettled says so before signing.
    AnswerBeforeSigning(server);
    wallet.pKey->SetText(testKey);
    wallet.OnSendTransaction();
    ASSERT_TRUE(game.RunUntil([&] { return wallet.quote().has_value(); }, 5));
    EXPECT_TRUE(wallet.ConfirmText->text.starts_with("A payment is still being checked"))
        << wallet.ConfirmText->text;
    // Drops the second payment unsigned, so the first is the only one left to settle.
    wallet.Cancel_Click();
    // The timer's next look finds it confirmed.
    server.Answer(Reply("success"));
    // Opens a new watch on the hash left pending, whose earlier watch had run out.
    PaymentLedger::WatchPending();
    ASSERT_TRUE(game.RunUntil([&] { return PaymentLedger::Watching() == 0; }, 5));
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + 5000);
    // The late confirmation also reaches the screen, replacing the text left by the cancel.
    EXPECT_EQ(wallet.ResponceText->text, uWallet::ConfirmedText);
    // The hash is settled now, so this call must find nothing that adds the coins again.
    PaymentLedger::WatchPending();
    game.RunFor(0.2f);
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + 5000) << "credited once";
}

TEST_F(WalletScreen, APendingPaymentFromAnEarlierRunIsCreditedOnceAtTheNextStart) {
    // Recorded before there is a screen, as an earlier run would have left it. The 700 coins
    // differ from the screen's price of 5000, so the check below shows that the recorded number is
    // what gets credited.
    ASSERT_TRUE(PaymentLedger::Record(txHash, 700));
    EXPECT_EQ(PaymentLedger::Pending(), std::vector<std::string>{txHash});
    server.Answer(Reply("pending"));
    server.Answer(Reply("success"));
    auto& wallet = Screen();
    (void)wallet;
    game.RunFrames(1);
    const int coins = SlotPlayer::Instance()->Coins();
    // The test has not called WatchPending() itself: building the screen and running the game must
    // be enough to start the watch.
    ASSERT_TRUE(game.RunUntil([] { return PaymentLedger::Watching() == 0; }));
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + 700);
    EXPECT_TRUE(PaymentLedger::Pending().empty());
    PaymentLedger::WatchPending();
    EXPECT_EQ(PaymentLedger::Watching(), 0u) << "a credited hash is not watched again";
    // A wallet-page answer is clipboard text: it never reaches the ledger without the chain's word.
    EXPECT_FALSE(PaymentLedger::Record("0x" + std::string(63, 'c'), 700));
}

TEST_F(WalletScreen, AConfirmedPaymentWaitsForAnAccountThatKeepsItsCoins) {
    ASSERT_TRUE(PaymentLedger::Record(txHash, 700));
    // One success for each check delay. The chain's word is good each time, and the payment must
    // still wait because of the account.
    for (int i = 0; i < 3; ++i) server.Answer(Reply("success"));
    // Has to come before Screen(), which copies it into the player.
    keepsCoins = false;
    Screen();
    game.RunFrames(1);
    auto* player = SlotPlayer::Instance();
    ASSERT_TRUE(game.RunUntil([] { return PaymentLedger::Watching() == 0; }));
    EXPECT_EQ(player->Coins(), 1000) << "no coins only in memory";
    EXPECT_EQ(PaymentLedger::Status(txHash), "pending");
    // No credited mark may be written while the coins are held back, or the payment would look
    // settled before the player has them.
    EXPECT_FALSE(prefs.HasKey(PaymentLedger::CreditedKey(txHash)));
    EXPECT_EQ(PaymentLedger::Pending(), std::vector<std::string>{txHash});
    // An account that keeps its coins credits it, once.
    player->saveData = true;
    server.Answer(Reply("success"));
    PaymentLedger::WatchPending();
    ASSERT_TRUE(game.RunUntil([] { return PaymentLedger::Watching() == 0; }));
    EXPECT_EQ(player->Coins(), 1700);
    // 1000 coins at the start plus 700 from the payment, also written to prefs and not just held
    // by the player.
    EXPECT_EQ(prefs.GetInt("tv_slot_coins"), 1700);
    EXPECT_EQ(PaymentLedger::Status(txHash), "credited");
}

TEST_F(WalletScreen, WithoutAReceivingAddressNothingIsSent) {
    auto& wallet = Screen();
    wallet.addressSendTo = "";
    game.RunFrames(1);
    LogCapture log;
    // The key is a good one, so the missing receiver is what stops the payment.
    wallet.pKey->SetText(testKey);
    wallet.OnSendTransaction();
    game.RunFor(0.2f);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(wallet.ResponceText->text, "no receiving address is set; payment is disabled");
}

}  // namespace
}  // namespace Tarvo
