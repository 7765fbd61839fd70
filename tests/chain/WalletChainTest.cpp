// The wallet screen and the gateway samples over the development gateway and a local node (fixture
// chain_peers): real transfers, real refusals, a restart between broadcast and credit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "chain/ChainPeers.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/http/HttpTask.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "store/ShopWindowController.h"
#include "wallet/PaymentLedger.h"
#include "wallet/WalletAccount.h"
#include "wallet/WalletLogin.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"
#include "wallet/uWallet.h"

namespace Tarvo {
namespace {

class WalletChain : public ::testing::Test {
protected:
    void SetUp() override {
        gateway = PeerUrl("gateway", "/evm");
        ASSERT_FALSE(gateway.empty()) << "no gateway: run through ctest (fixture chain_peers)";
        auto accounts = ChainAccounts();
        fundedKey = accounts["fundedKey"];
        unfundedKey = accounts["unfundedKey"];
        SetBrowser(&browser);
        SetClipboard(&clipboard);
        // checkDelays is static and outlives the test, so the value found here is put back in
        // TearDown.
        savedDelays = PaymentLedger::checkDelays;
        // Five short waits, 3.1 in sum, let a payment settle well inside the limit of 20 that the
        // tests allow.
        PaymentLedger::checkDelays = {0.1, 0.2, 0.4, 0.8, 1.6};
    }
    void TearDown() override {
        // Payments still being watched finish first, while the delays, clipboard and browser of
        // this test are in place.
        PumpUntilDone([] { return PaymentLedger::Watching() == 0; }, 10);
        PaymentLedger::checkDelays = savedDelays;
        SetClipboard(nullptr);
        SetBrowser(nullptr);
        SetPrefs(nullptr);
    }

    // The wallet scene as a player gets it, pointed at the test gateway.
    uWallet& OpenWallet(HeadlessGame& game) {
        EXPECT_EQ(SceneManager::LoadSceneNow("wallet"), "");
        // Set after the load, so the test gateway stands whatever host the loading left, and
        // before the first frame runs.
        EVM::host = gateway;
        auto* wallet = game.world().FindObjectOfType<uWallet>();
        EXPECT_NE(wallet, nullptr);
        // Lets the scene's objects start before a test touches the wallet.
        game.RunFrames(2);
        return *wallet;
    }

    // Pays with the key as a player would: the payment is built, shown and confirmed; waits until the
    // gateway answered the broadcast.
    void Pay(HeadlessGame& game, uWallet& wallet, const std::string& key) {
        wallet.pKey->SetText(key);
        wallet.OnSendTransaction();
        ASSERT_TRUE(game.RunUntil([&] { return wallet.quote().has_value(); }, 20))
            << wallet.ResponceText->text;
        EXPECT_NE(wallet.ConfirmText->text.find("To: " + wallet.addressSendTo), std::string::npos)
            << wallet.ConfirmText->text;
        wallet.Confirm_Click();
        game.RunUntil(
            [&] {
                const auto& t = wallet.ResponceText->text;
                return t == uWallet::SentText || t == uWallet::ConfirmedText || t == uWallet::UnknownText ||
                       wallet.ResponceText->color == uWallet::refusedColor;
            },
            20);
    }

    std::string gateway, fundedKey, unfundedKey;
    ScriptedBrowser browser;
    ScriptedClipboard clipboard;
    std::vector<double> savedDelays;
};

TEST_F(WalletChain, ATransferCreditsOnceAndOpensTheExplorerPage) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    HeadlessGame game;
    auto& wallet = OpenWallet(game);
    const int before = SlotPlayer::Instance()->Coins();
    Pay(game, wallet, fundedKey);
    ASSERT_TRUE(game.RunUntil([&] { return wallet.ResponceText->text == uWallet::ConfirmedText; }, 20))
        << wallet.ResponceText->text;
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), before + wallet.InGamePrice);
    ASSERT_EQ(browser.opened.size(), 1u);
    const std::string hash = browser.opened[0].substr(wallet.explorerTransactionBase.size());
    EXPECT_EQ(browser.opened[0], wallet.explorerTransactionBase + hash);
    EXPECT_EQ(PaymentLedger::Status(hash), "credited");
    EXPECT_EQ(prefs.GetInt("tv_slot_coins"), before + wallet.InGamePrice)
        << "the stored count holds the coins";
    PaymentLedger::WatchPending();
    game.RunFor(0.5f);
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), before + wallet.InGamePrice) << "credited once";
}

TEST_F(WalletChain, APaymentAboveTheBalanceShowsTheRefusalAndCreditsNothing) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    HeadlessGame game;
    auto& wallet = OpenWallet(game);
    const int before = SlotPlayer::Instance()->Coins();
    Pay(game, wallet, unfundedKey);
    EXPECT_NE(wallet.ResponceText->text.find("insufficient"), std::string::npos) << wallet.ResponceText->text;
    EXPECT_EQ(wallet.ResponceText->color, uWallet::refusedColor);
    EXPECT_TRUE(wallet.PayementGateway->activeSelf());
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), before);
    EXPECT_EQ(PaymentLedger::Unsettled().size(), 0u);
    // Asked about for one schedule in case the chain took it after all, then let go.
    ASSERT_TRUE(game.RunUntil([] { return PaymentLedger::Watching() == 0; }, 10));
    EXPECT_TRUE(PaymentLedger::Pending().empty());
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), before);
}

TEST_F(WalletChain, AKillBetweenBroadcastAndCreditThenARestartCreditsOnce) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // file.
    const auto file =
        std::filesystem::temp_directory_path() / ("tarvo-wallet-kill-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    // Declared outside the blocks because the restarts below check against what the first run
    // stored, the price and the hash.
    int stored = 0, price = 0;
    std::string hash;
    {
        // The first run broadcasts and dies before the chain is asked: no look is scheduled.
        SqlitePrefs prefs;
        ASSERT_TRUE(prefs.Open(file.string()));
        SetPrefs(&prefs);
        PaymentLedger::checkDelays = {};
        HeadlessGame game;
        auto& wallet = OpenWallet(game);
        price = wallet.InGamePrice;
        stored = SlotPlayer::Instance()->Coins();
        Pay(game, wallet, fundedKey);
        // Has to be a fatal check: the next line reads the first entry.
        ASSERT_EQ(PaymentLedger::Pending().size(), 1u);
        hash = PaymentLedger::Pending()[0];
        EXPECT_EQ(prefs.GetInt("tv_slot_coins"), stored) << "nothing credited before the chain confirms";
        // Cleared before prefs goes out of scope, so the global pointer does not outlast the
        // object.
        SetPrefs(nullptr);
    }
    // With 1000 coins stored and a price of 500, both passes must end at 1500; 2000 after the
    // second would mean a double credit.
    for (int run = 0; run < 2; ++run) {
        // Each restart opens the same file; the first credits, the second finds nothing left to do.
        SqlitePrefs prefs;
        ASSERT_TRUE(prefs.Open(file.string()));
        SetPrefs(&prefs);
        PaymentLedger::checkDelays = {0.1, 0.2, 0.4, 0.8};
        HeadlessGame game;
        // The test does not call WatchPending here: opening the scene has to pick up the payment
        // from the stored preferences by itself.
        OpenWallet(game);
        game.RunUntil([] { return PaymentLedger::Watching() == 0; }, 10);
        EXPECT_EQ(PaymentLedger::Status(hash), "credited");
        EXPECT_EQ(prefs.GetInt("tv_slot_coins"), stored + price) << "run " << run;
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), stored + price);
        SetPrefs(nullptr);
    }
    std::filesystem::remove(file);
}

// The lying gateway's mode (tests/chain/hostile-gateway.js) and how many broadcasts reached it since.
int HostileMode(const std::string& mode) {
    HttpForm form;
    form.AddField("mode", mode);
    auto task = SendAsync(HttpRequest::PostForm(PeerUrl("hostile", "/control"), form));
    return Wait(task, 10) && !task.Failed() ? 0 : -1;
}
int HostileBroadcasts() {
    auto task = SendAsync(HttpRequest::Get(PeerUrl("hostile", "/control")));
    if (!Wait(task, 10) || task.Failed()) return -1;
    auto reply = nlohmann::json::parse(task.Result().Text(), nullptr, false);
    return reply.is_object() ? reply.value("broadcasts", -1) : -1;
}
std::string BalanceOnChain(const std::string& gateway, const std::string& key) {
    const auto saved = EVM::host;
    EVM::host = gateway;
    auto task = EVM::BalanceOf("ethereum", "mainnet", Web3PrivateKey::Address(key), "");
    Wait(task, 10);
    EVM::host = saved;
    return task.Succeeded() && task.Result() ? *task.Result() : "";
}

// Each lie before signing is refused with the reason shown; no broadcast reaches the gateway, the chain
// balance does not move and nothing is pending or credited.
TEST_F(WalletChain, ALyingGatewayIsRefusedBeforeTheKeyIsUsed) {
    ASSERT_FALSE(PeerUrl("hostile").empty());
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    HeadlessGame game;
    auto& wallet = OpenWallet(game);
    EVM::host = PeerUrl("hostile", "/evm");
    const int coins = SlotPlayer::Instance()->Coins();
    const std::string balance = BalanceOnChain(gateway, fundedKey);
    for (const char* mode : {"chainId", "gasPrice", "to", "value", "hash"}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(HostileMode(mode), 0);
        wallet.ResponceText->text = "";
        wallet.pKey->SetText(fundedKey);
        wallet.OnSendTransaction();
        ASSERT_TRUE(game.RunUntil([&] { return wallet.ResponceText->color == uWallet::refusedColor; }, 20))
            << wallet.ResponceText->text;
        EXPECT_NE(wallet.ResponceText->text.find("nothing was signed"), std::string::npos)
            << wallet.ResponceText->text;
        EXPECT_FALSE(wallet.quote().has_value());
        EXPECT_EQ(HostileBroadcasts(), 0);
        EXPECT_TRUE(PaymentLedger::Pending().empty());
        wallet.ResponceText->color = uWallet::plainColor;
    }
    EXPECT_EQ(BalanceOnChain(gateway, fundedKey), balance);
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins);
    HostileMode("honest");
}

// The broadcast reaches the chain but its answer comes late, never, or as garbage: the payment shows as
// unknown, stays pending, and is credited once when the chain confirms it.
TEST_F(WalletChain, ABroadcastAnsweredLateNeverOrWithGarbageIsCreditedOnce) {
    ASSERT_FALSE(PeerUrl("hostile").empty());
    const auto savedTimeout = EVM::timeoutMs;
    for (const char* mode : {"late", "lost", "garbage"}) {
        SCOPED_TRACE(mode);
        MemoryPrefs prefs;
        SetPrefs(&prefs);
        HeadlessGame game;
        auto& wallet = OpenWallet(game);
        EVM::host = PeerUrl("hostile", "/evm");
        EVM::timeoutMs = 2000;  // the hostile gateway answers "late" after 4 s
        ASSERT_EQ(HostileMode(mode), 0);
        const int coins = SlotPlayer::Instance()->Coins();
        Pay(game, wallet, fundedKey);
        EXPECT_EQ(wallet.ResponceText->text, uWallet::UnknownText);
        EXPECT_EQ(HostileBroadcasts(), 1);
        ASSERT_TRUE(game.RunUntil([&] { return wallet.ResponceText->text == uWallet::ConfirmedText; }, 20))
            << wallet.ResponceText->text;
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + wallet.InGamePrice);
        PaymentLedger::WatchPending();
        game.RunFor(0.5f);
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + wallet.InGamePrice) << "credited once";
        PumpUntilDone([] { return PaymentLedger::Watching() == 0; }, 10);
        SetPrefs(nullptr);
    }
    EVM::timeoutMs = savedTimeout;
    HostileMode("honest");
}

// The child of the kill test: pays through the gateway that loses the broadcast's answer and then waits to
// be killed. Runs only when the parent starts it.
TEST_F(WalletChain, KilledChildPaysAndWaits) {
    const char* file = std::getenv("TARVO_WALLET_KILL_DB");
    if (!file) GTEST_SKIP() << "the kill test's child; it runs only inside that test";
    SqlitePrefs prefs;
    ASSERT_TRUE(prefs.Open(file));
    SetPrefs(&prefs);
    HeadlessGame game;
    auto& wallet = OpenWallet(game);
    EVM::host = PeerUrl("hostile", "/evm");
    EVM::timeoutMs = 600'000;
    PaymentLedger::checkDelays = {};  // the chain is never asked here: only the next start can credit
    wallet.pKey->SetText(fundedKey);
    wallet.OnSendTransaction();
    ASSERT_TRUE(game.RunUntil([&] { return wallet.quote().has_value(); }, 20));
    wallet.Confirm_Click();
    game.RunUntil([] { return false; }, 600);
}

// A real SIGKILL while the broadcast is in flight (already on the chain, its answer never back): the next
// start credits it once, and the one after finds nothing left to do.
TEST_F(WalletChain, ASigkillWithTheBroadcastInFlightIsCreditedOnceAfterRestart) {
    ASSERT_FALSE(PeerUrl("hostile").empty());
    const auto file = std::filesystem::temp_directory_path() /
                      ("tarvo-wallet-sigkill-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    ASSERT_EQ(HostileMode("lost"), 0);
    // The child finds this run's peers by name: its parent is this test, not ctest.
    const std::string runDir = PeerRunDir("chain");
    const std::string run = runDir.substr(runDir.rfind("/run-") + 5);
    const pid_t child = fork();
    if (child == 0) {
        setenv("TARVO_WALLET_KILL_DB", file.c_str(), 1);
        setenv("TARVO_PEER_RUN", run.c_str(), 1);
        execl("/proc/self/exe", "tarvo_chain_tests", "--gtest_filter=WalletChain.KilledChildPaysAndWaits",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    ASSERT_TRUE(PumpUntilDone([] { return HostileBroadcasts() == 1; }, 60)) << "the child never broadcast";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the chain mines at once
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    HostileMode("honest");
    int expected = 0;
    std::string hash;
    for (int run = 0; run < 2; ++run) {
        SqlitePrefs prefs;
        ASSERT_TRUE(prefs.Open(file.string()));
        SetPrefs(&prefs);
        if (run == 0) {
            ASSERT_EQ(PaymentLedger::Unsettled().size(), 1u) << "pending was written before the broadcast";
            hash = PaymentLedger::Unsettled()[0];
        }
        PaymentLedger::checkDelays = {0.5, 0.5, 1, 1, 2};
        HeadlessGame game;
        auto& wallet = OpenWallet(game);
        // The first look at the chain is half a second after the start.
        if (run == 0) expected = SlotPlayer::Instance()->Coins() + wallet.InGamePrice;
        game.RunUntil([] { return PaymentLedger::Watching() == 0; }, 15);
        EXPECT_EQ(PaymentLedger::Status(hash), "credited");
        EXPECT_EQ(SlotPlayer::Instance()->Coins(), expected) << "run " << run;
        EXPECT_EQ(prefs.GetInt("tv_slot_coins"), expected) << "run " << run;
        SetPrefs(nullptr);
    }
    std::filesystem::remove(file);
}

TEST_F(WalletChain, EverySampleLogsARealAnswer) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    HeadlessGame game;
    LogCapture log;
    ASSERT_EQ(SceneManager::LoadSceneNow("gateway-samples"), "");
    EVM::host = gateway;
    auto samples = game.world().FindObjectsOfType<GatewaySample>();
    // An exact count, so a sample dropped from the scene is noticed; one added has to be counted
    // here too.
    ASSERT_EQ(samples.size(), 37u);
    for (auto* s : samples) {
        // No frame has run since the load, so samples that run on start find the key already set.
        s->privateKey = fundedKey;
        // This one talks to the node directly, so it gets the node's address and not the
        // gateway's.
        if (s->TypeName() == "CustomRPCExample") s->rpc = PeerUrl("chain");
    }
    std::size_t done = 0;
    auto answered = [&] {
        // Recounts from zero at each call and counts a sample once, however many lines it has
        // logged.
        done = 0;
        for (auto* s : samples)
            if (log.Contains(s->TypeName() + ": ")) ++done;
        return done;
    };
    // The wallet-page samples wait for a click; the others run at once.
    game.RunUntil([&] { return answered() >= samples.size() - 5; }, 30);
    for (auto* s : samples) {
        // The samples that wait for a click have a test of their own below.
        if (!s->runOnStart) continue;
        SCOPED_TRACE(s->TypeName());
        bool found = false;
        for (const auto& line : log.Lines())
            if (line.starts_with(s->TypeName() + ": ")) {
                found = true;
                // An answer that reports an error also begins with the sample's name, so finding
                // the line is not enough.
                EXPECT_EQ(line.find("Error"), std::string::npos) << line;
            }
        EXPECT_TRUE(found);
    }
}

// What the development wallet page would do after its click: sign or send what the query asks, through its
// own server, and put the answer on the clipboard.
std::string AnswerLikeTheWalletPage(const std::string& opened) {
    nlohmann::json query = nlohmann::json::object();
    auto at = opened.find('?');
    std::string action;
    for (std::size_t i = at + 1; at != std::string::npos && i <= opened.size();) {
        auto end = std::min(opened.find('&', i), opened.size());
        auto pair = opened.substr(i, end - i);
        auto eq = pair.find('=');
        std::string value;
        for (std::size_t k = eq + 1; k < pair.size(); ++k)
            if (pair[k] == '%') {
                value += static_cast<char>(std::stoi(pair.substr(k + 1, 2), nullptr, 16));
                k += 2;
            } else
                value += pair[k];
        if (pair.substr(0, eq) == "action")
            action = value;
        else
            query[pair.substr(0, eq)] = value;
        i = end + 1;
    }
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = PeerUrl("wallet", action == "sign" ? "/api/sign" : "/api/send");
    request.contentType = "application/json";
    // As the page's own script sends it: the server answers only its own origin.
    request.headers.push_back("Origin: http://127.0.0.1:" + std::to_string(PeerPort("wallet")));
    request.body = query.dump();
    auto task = SendAsync(std::move(request));
    if (!Wait(task, 20) || task.Failed()) return "";
    auto reply = nlohmann::json::parse(task.Result().Text(), nullptr, false);
    return reply.is_object() && reply.contains("answer") ? reply["answer"].get<std::string>() : "";
}

TEST_F(WalletChain, EveryWalletPageSampleLogsTheAnswerOfTheDevWalletPage) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    prefs.SetString("Account", Web3PrivateKey::Address(fundedKey));  // the page's own account
    HeadlessGame game;
    LogCapture log;
    ASSERT_EQ(SceneManager::LoadSceneNow("gateway-samples"), "");
    EVM::host = gateway;
    game.RunFrames(1);
    for (auto* s : game.world().FindObjectsOfType<GatewaySample>()) {
        if (s->runOnStart) continue;
        SCOPED_TRACE(s->TypeName());
        // Cleared for each sample, so that the first entry below is this sample's page and not the
        // one before.
        browser.opened.clear();
        s->OnRun();
        ASSERT_TRUE(game.RunUntil([&] { return !browser.opened.empty(); }, 20));
        // Runs only after the page was opened, because the answer depends on the query in its
        // address. No frame passes while the page's server works.
        clipboard.text = AnswerLikeTheWalletPage(browser.opened[0]);
        EXPECT_FALSE(clipboard.text.empty());
        const std::string prefix = s->TypeName() + ": ";
        ASSERT_TRUE(game.RunUntil([&] { return log.Contains(prefix); }, 20));
        for (const auto& line : log.Lines())
            if (line.starts_with(prefix)) {
                EXPECT_EQ(line.find("Error"), std::string::npos) << line;
            }
    }
}

TEST_F(WalletChain, TheWalletPageInARealBrowserSignsThePlayerIn) {
    if (!std::filesystem::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "no /usr/bin/chromium (scripts/packages-test.txt)";
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    HeadlessGame game;
    LogCapture log;
    ASSERT_EQ(SceneManager::LoadSceneNow("wallet-login"), "");
    EVM::host = gateway;
    // Sends the login to the development wallet page; like the host, it is set after the load and
    // before the click.
    Web3Wallet::url = PeerUrl("wallet", "/");
    game.RunFrames(2);
    auto* login = game.world().FindObjectOfType<WalletLogin>();
    ASSERT_NE(login, nullptr);
    login->OnLogin();
    game.RunFrames(2);
    ASSERT_EQ(browser.opened.size(), 1u);

    // The page the game opened, in a real browser, on another thread while the game keeps running.
    const auto dir = std::filesystem::temp_directory_path() / ("tarvo-browser-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // script starts. Passing the address in a file also keeps its & and ? away from the shell.
    std::ofstream(dir / "url") << browser.opened[0];
    const std::string command = "node " + std::string(TARVO_SOURCE_DIR) + "/tests/chain/browser/sign-in.js " +
                                (dir / "url").string() + " " + (dir / "answer").string();
    // Polled by the game's thread while the other one sets it, hence atomic. status can be a plain
    // int because it is read only after the join.
    std::atomic<bool> ended = false;
    int status = -1;
    std::thread page([&] {
        status = std::system(command.c_str());
        ended = true;
    });
    game.RunUntil([&] { return ended.load(); }, 60);
    // Comes before any check that could leave the test, since destroying a thread that was not
    // joined ends the program.
    page.join();
    ASSERT_EQ(status, 0);
    std::stringstream answer;
    answer << std::ifstream(dir / "answer").rdbuf();
    // Removed before the remaining checks, so a failed login leaves no directory behind.
    std::filesystem::remove_all(dir);
    // The game reads the scripted clipboard and not the desktop's, so the page's answer is carried
    // over by hand.
    clipboard.text = answer.str();
    ASSERT_TRUE(game.RunUntil([] { return !WalletAccount::Connected().empty(); }, 20));
    // The page signs with an account of its own, so the connected address must be the funded one.
    EXPECT_EQ(WalletAccount::Connected(), Web3PrivateKey::Address(fundedKey));
    EXPECT_TRUE(log.Contains("Account: " + WalletAccount::Connected()));
    // The result is not looked at: if the scene does not change in time, the comparison below
    // fails and shows which scene is active.
    game.RunUntil([] { return SceneManager::GetActiveScene().name() == "wallet"; }, 5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "wallet")
        << "the login loads the next scene of the build";
}

// The player's whole way, drawn: the lobby's shop with crypto chosen, the wallet sign-in answered by the
// development wallet page, the confirm step with what will be signed, the result label saying sent and
// then confirmed, and back in the lobby with the new balance. Pictures go to BUILD_DIR/screenshots/.
TEST_F(WalletChain, FromTheShopToAConfirmedPaymentAndBackToTheLobby) {
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    HeadlessGame game{1.0f / 35};
    auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
    ASSERT_TRUE(backend);
    game.engine().SetBackend(backend.get());
    SetBrowser(&browser);
    SetClipboard(&clipboard);
    // Every scene's settings point at the shipped ports; this run's peers are elsewhere.
    auto retarget = SceneManager::sceneLoaded().Subscribe([&](Scene&) {
        EVM::host = gateway;
        Web3Wallet::url = PeerUrl("wallet", "/");
    });
    const std::string shots = std::string(TARVO_BUILD_DIR) + "/screenshots/";
    std::filesystem::create_directories(shots);
    auto shoot = [&](const std::string& name) {
        EXPECT_TRUE(backend->SaveScreenshot(shots + name + ".png"));
    };
    auto scene = [] { return SceneManager::GetActiveScene().name(); };

    ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
    game.RunFrames(5);
    const int before = SlotPlayer::Instance()->Coins();
    game.world().Find("Canvas/Offers/Shop")->GetComponent<Button>()->onClick.Invoke();
    game.RunFor(1.0f);
    auto* shop = game.world().FindObjectOfType<ShopWindowController>();
    ASSERT_NE(shop, nullptr);
    shop->Etherium->SetIsOn(true);
    game.RunFor(0.5f);
    shoot("wallet-1-shop-crypto");
    shop->Buy_Click("500gold");
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "wallet-login"; }, 10)) << scene();
    game.RunFrames(3);
    auto* login = game.world().FindObjectOfType<WalletLogin>();
    ASSERT_NE(login, nullptr);
    login->OnLogin();
    ASSERT_TRUE(game.RunUntil([&] { return !browser.opened.empty(); }, 10));
    clipboard.text = AnswerLikeTheWalletPage(browser.opened.back());
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "wallet"; }, 20)) << "signed in, on to the wallet";
    game.RunFrames(3);
    auto* wallet = game.world().FindObjectOfType<uWallet>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->address->text(), Web3PrivateKey::Address(fundedKey));
    wallet->pKey->SetText(fundedKey);
    wallet->OnSendTransaction();
    ASSERT_TRUE(game.RunUntil([&] { return wallet->quote().has_value(); }, 20)) << wallet->ResponceText->text;
    game.RunFrames(3);
    shoot("wallet-2-confirm");
    const std::string& summary = wallet->ConfirmText->text;
    EXPECT_NE(summary.find("To: " + wallet->addressSendTo), std::string::npos) << summary;
    EXPECT_NE(summary.find("Amount: 0.01 ETH"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Maximum fee: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Total: 0.01"), std::string::npos) << summary;
    const int price = wallet->InGamePrice;
    wallet->Confirm_Click();
    ASSERT_TRUE(game.RunUntil([&] { return wallet->ResponceText->text == uWallet::SentText; }, 20))
        << wallet->ResponceText->text;
    shoot("wallet-3-sent");
    ASSERT_TRUE(game.RunUntil([&] { return wallet->ResponceText->text == uWallet::ConfirmedText; }, 20));
    game.RunFrames(3);
    shoot("wallet-4-confirmed");
    wallet->Back_Click();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "lobby"; }, 10)) << "back where the trip started";
    game.RunFor(4.0f);  // the balance counts up
    shoot("wallet-5-lobby");
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), before + price);
    EXPECT_EQ(game.world().Find("Canvas/Top bar/Balance plate/Balance")->GetComponent<Text>()->text,
              Format::Coins(before + price));
    retarget.Reset();
    game.engine().SetBackend(nullptr);
}

// The development wallet page signs only for itself: a request with another site's name in its Host (a name
// pointed at this machine) or without the page's Origin is refused.
TEST_F(WalletChain, TheDevWalletPageAnswersOnlyItsOwnPage) {
    const std::string port = std::to_string(PeerPort("wallet"));
    struct Case {
        std::vector<std::string> headers;
        int status;
    };
    const Case cases[] = {
        {{"Origin: http://127.0.0.1:" + port}, 200},
        {{"Host: localhost:" + port, "Origin: http://localhost:" + port}, 200},
        {{}, 403},
        {{"Host: rebound.test:" + port, "Origin: http://rebound.test:" + port}, 403},
        {{"Origin: http://rebound.test:" + port}, 403},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers.empty() ? "no headers" : c.headers.back());
        HttpRequest request;
        request.method = HttpRequest::Method::Post;
        request.url = PeerUrl("wallet", "/api/sign");
        request.contentType = "application/json";
        request.headers = c.headers;
        request.body = R"({"message": "hello"})";
        auto task = SendAsync(std::move(request));
        ASSERT_TRUE(Wait(task, 20));
        ASSERT_FALSE(task.Failed()) << task.Error();
        EXPECT_EQ(task.Result().status, c.status);
    }
}

}  // namespace
}  // namespace Tarvo
