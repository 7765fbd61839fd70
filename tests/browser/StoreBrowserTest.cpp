// Buying coin packs at the development store in a real browser: headless Chromium (driven by
// answer-checkout.js) opens the checkout page the game asked the system browser for and presses Pay or
// Cancel; the game collects the signed receipt and credits the pack once.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "PeerRun.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpTask.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Browser.h"
#include "platform/system/Log.h"
#include "platform/system/ProcessLauncher.h"
#include "player/SlotPlayer.h"
#include "store/DevStorePurchaseService.h"
#include "store/IAPshop.h"
#include "store/StoreSettings.h"

namespace Tarvo {
namespace {

// The system browser, played by Chromium: every checkout the game opens is answered with `choice`.
class CheckoutPlayer final : public IBrowser {
public:
    std::string choice = "pay";
    std::vector<Task<ProcessResult>> runs;
    bool Open(const std::string& url) override {
        runs.push_back(ProcessLauncher().RunAsync(
            {{"node", std::string(TARVO_SOURCE_DIR) + "/tests/browser/answer-checkout.js", url, choice},
             120}));
        return true;
    }
};

std::string DevStoreFileLine(const std::string& file) { return PeerFileLine("browser", file); }

class StoreBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        base = "http://127.0.0.1:" + DevStoreFileLine("devstore.port");
        signer = DevStoreFileLine("devstore.address");
        ASSERT_FALSE(signer.empty()) << "no development store: run through ctest (fixture devstore)";
        SetPrefs(&prefs);
        SetBrowser(&chromium);
        // The store outlives each test: what an earlier one left paid and unfinished is closed first.
        const Json left = Json::parse(Unfinished(), nullptr, false);
        if (left.is_object() && left.contains("purchases"))
            for (const Json& p : left["purchases"])
                Store("/finish", Json::parse(p.value("receipt", "{}")).value("transactionId", ""));
        Start(signer);
    }
    void TearDown() override {
        Settle();
        game.reset();
        StoreSettings::Apply({});
        DevStorePurchaseService::pollSeconds = 0.5;
        SetBrowser(nullptr);
        SetPrefs(nullptr);
    }
    // A start of the game: the player's account and the shop, which collects payments left uncredited.
    void Start(const std::string& receiptSigner) {
        game.reset();
        StoreConfig config;
        config.devStoreUrl = base;
        config.receiptSigner = receiptSigner;
        config.checkoutTimeLimitSeconds = 90;
        StoreSettings::Apply(config);
        game = std::make_unique<HeadlessGame>();
        player = &game->Spawn<SlotPlayer>("Player", [](SlotPlayer& p) {
            p.saveData = true;
            p.defCoinsCount = 1000;
        });
        shop = &game->Spawn<IAPshop>("Shop");
        game->RunFrames(2);
        Settle();
    }
    // Until the game has nothing left to hear from the store (a request still out when the process ends
    // would outlive the client it runs on).
    void Settle() {
        auto* service = dynamic_cast<DevStorePurchaseService*>(&PurchaseService());
        if (game && service) game->RunUntil([&] { return service->Pending() == 0; }, 30);
    }
    std::string DriverSaid() {
        if (chromium.runs.empty()) return "(Chromium never ran)";
        Wait(chromium.runs.back(), 60);
        const ProcessResult& r = chromium.runs.back().Result();
        return r.out + r.err + r.error;
    }
    std::string Store(const std::string& path, const std::string& id = "") {
        HttpForm form;
        form.AddField("id", id);
        auto task =
            SendAsync(id.empty() ? HttpRequest::Get(base + path) : HttpRequest::PostForm(base + path, form));
        EXPECT_TRUE(Wait(task, 10));
        return task.Succeeded() ? task.Result().Text() : task.Error();
    }
    std::string Unfinished() { return Store("/unfinished"); }
    // Buys through the game and lets Chromium answer; true once the game has heard the outcome.
    bool Buy(const std::string& productId, LogCapture& log) {
        shop->Buy(productId);
        return game->RunUntil(
            [&] {
                return log.Contains("coins credited") || log.Contains("Purchase of" + productId + "Failed");
            },
            90);
    }

    std::string base, signer;
    MemoryPrefs prefs;  // kept across the game's starts, as the file on disk is
    CheckoutPlayer chromium;
    std::unique_ptr<HeadlessGame> game;
    SlotPlayer* player = nullptr;
    IAPshop* shop = nullptr;
};

TEST_F(StoreBrowser, PayCreditsThePackOnceAndCancelCreditsNothing) {
    {
        LogCapture log;
        ASSERT_TRUE(Buy("27000gold", log)) << DriverSaid();
        EXPECT_NE(DriverSaid().find("Paid."), std::string::npos) << DriverSaid();
        EXPECT_EQ(player->Coins(), 28000);
        EXPECT_EQ(prefs.GetInt("tv_slot_coins"), 28000);
        game->RunUntil([&] { return Unfinished() == R"({"purchases":[]})"; }, 10);
        EXPECT_EQ(Unfinished(), R"({"purchases":[]})") << "the store heard that the payment was credited";
    }
    {
        LogCapture log;
        chromium.choice = "cancel";
        ASSERT_TRUE(Buy("500gold", log)) << DriverSaid();
        EXPECT_NE(DriverSaid().find("Cancelled."), std::string::npos) << DriverSaid();
        EXPECT_TRUE(log.Contains("Purchase of500goldFailed Due tocancelled"));
        EXPECT_EQ(player->Coins(), 28000);
    }
}

TEST_F(StoreBrowser, AReceiptSignedByAnyoneButTheStoreCreditsNothing) {
    Start("0x00000000000000000000000000000000000000A1");  // the game trusts another signer
    LogCapture log;
    ASSERT_TRUE(Buy("110000gold", log)) << DriverSaid();
    EXPECT_TRUE(log.Contains("Purchase of110000goldFailed Due tothe receipt did not verify"));
    EXPECT_EQ(player->Coins(), 1000);
    // Nor does the next start take it: its receipt still does not verify.
    Start("0x00000000000000000000000000000000000000A1");
    game->RunFor(1);
    EXPECT_EQ(player->Coins(), 1000);
}

TEST_F(StoreBrowser, AReceiptDeliveredAgainCreditsNothing) {
    LogCapture log;
    ASSERT_TRUE(Buy("11000gold", log)) << DriverSaid();
    EXPECT_EQ(player->Coins(), 12000);
    std::smatch paid;
    const std::string all = log.All();
    ASSERT_TRUE(std::regex_search(all, paid, std::regex(R"(11000gold paid \(([0-9a-f-]+)\))"))) << all;
    game->RunUntil([&] { return Unfinished() == R"({"purchases":[]})"; }, 10);
    // The store hands the credited purchase out again, as billing services may; the next start gets it.
    EXPECT_EQ(Store("/redeliver", paid[1]), R"({"ok":true})");
    Start(signer);
    game->RunUntil([&] { return Unfinished() == R"({"purchases":[]})"; }, 10);
    EXPECT_EQ(Unfinished(), R"({"purchases":[]})") << "acknowledged again";
    EXPECT_EQ(player->Coins(), 12000);
}

TEST_F(StoreBrowser, APaymentTheGameWasKilledBeforeCreditingIsCreditedOnceAtTheNextStart) {
    DevStorePurchaseService::pollSeconds = 3600;  // the game never asks before it is "killed"
    shop->Buy("500gold");
    ASSERT_TRUE(game->RunUntil([&] { return !chromium.runs.empty() && chromium.runs.back().IsDone(); }, 90));
    EXPECT_NE(DriverSaid().find("Paid."), std::string::npos) << DriverSaid();
    EXPECT_EQ(player->Coins(), 1000);
    DevStorePurchaseService::pollSeconds = 0.5;

    LogCapture log;
    Start(signer);  // all of the game's state goes but the stored preferences
    ASSERT_TRUE(game->RunUntil([&] { return log.Contains("coins credited"); }, 10));
    EXPECT_EQ(player->Coins(), 6000);
    game->RunUntil([&] { return Unfinished() == R"({"purchases":[]})"; }, 10);
    Start(signer);
    game->RunFor(1);
    EXPECT_EQ(player->Coins(), 6000);
}

}  // namespace
}  // namespace Tarvo
