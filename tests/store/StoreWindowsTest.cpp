// The shop and deal windows: the connectivity notice against a local server, the currency toggles, and the
// deal window and lobby button following the deal's periods on a scripted clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/http/FakeHttpServer.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "store/DealSaleController.h"
#include "store/DealSaleGUIController.h"
#include "store/DealSalePU.h"
#include "store/ShopThingHelper.h"
#include "store/ShopWindowController.h"
#include "store/StoreSettings.h"

namespace Tarvo {
namespace {

// Settings that differ from the defaults only in the address to check and the time to wait for it.
StoreConfig ConnectivityAt(std::string url, float timeoutSeconds) {
    StoreConfig c;
    c.connectivityCheckUrl = std::move(url);
    c.connectivityTimeoutSeconds = timeoutSeconds;
    return c;
}

struct StoreWindows : ::testing::Test {
    MemoryPrefs prefs;
    ScriptedWallClock clock{DateTime::From(2026, 12, 24, 10, 0, 0)};
    // Held by pointer so that a test can replace the game while the prefs and the clock stay.
    std::unique_ptr<HeadlessGame> game = std::make_unique<HeadlessGame>();
    void SetUp() override {
        SetPrefs(&prefs);
        SetWallClock(&clock);
    }
    void TearDown() override {
        // The game goes first, while the prefs and the clock are still installed for its objects.
        game.reset();
        // The settings are shared by the whole process. Going back to the defaults keeps the next
        // test from asking a server that has gone.
        StoreSettings::Apply({});
        SetPrefs(nullptr);
        SetWallClock(nullptr);
    }
    GameObject& Object(const char* name, bool active = true) {
        GameObject& go = game->CreateObject(name);
        go.SetActive(active);
        return go;
    }
    // Spawns the parts before the window, so that its fields are set in the spawn callback. The
    // notice starts hidden and Etherium starts off, while Money keeps its default state, in which
    // dollar prices are expected.
    ShopWindowController& Shop() {
        GameObject& notice = Object("Notice", false);
        auto& money = game->Spawn<Toggle>("Money");
        auto& eth = game->Spawn<Toggle>("Etherium", [](Toggle& t) { t.isOn = false; });
        GameObject& dollar = Object("Dollar");
        GameObject& ethPrices = Object("Eth");
        return game->Spawn<ShopWindowController>("Shop", [&](ShopWindowController& w) {
            w.InternetConnection = &notice;
            w.Money = &money;
            w.Etherium = &eth;
            w.Dollar = &dollar;
            w.Eth = &ethPrices;
        });
    }
};

TEST_F(StoreWindows, TheConnectivityNoticeShowsExactlyWhenTheCheckFails) {
    FakeHttpServer server;
    const struct {
        const char* what;
        FakeHttpServer::Reply reply;
        bool notice;
    } cases[] = {{"answers", {200, "ok"}, false},
                 {"answers 404", {404, "gone"}, true},
                 {"answers 500", {500, "down"}, true},
                 {"hangs", {.neverAnswer = true}, true}};
    for (const auto& c : cases) {
        StoreSettings::Apply(ConnectivityAt(server.Url("/ping"), 0.5f));
        // Queued before the window exists, because the window sends its check without being asked.
        server.Enqueue(c.reply);
        game.reset();
        game = std::make_unique<HeadlessGame>();
        auto& shop = Shop();
        GameObject* notice = shop.InternetConnection.get();
        // Starts the notice in the opposite state, so the wait below can only end when the check
        // itself has set it. For the 200 answer it is shown first and must be hidden.
        notice->SetActive(!c.notice);
        // The limit of 5 leaves room for the hanging case, which fails only after its 0.5 s
        // timeout.
        ASSERT_TRUE(game->RunUntil([&] { return notice->activeSelf() == c.notice; }, 5)) << c.what;
        // The notice must also keep its state in the frames after the answer.
        game->RunFrames(3);
        EXPECT_EQ(notice->activeSelf(), c.notice) << c.what;
    }
    // Nothing listening at all.
    StoreSettings::Apply(ConnectivityAt("http://127.0.0.1:1/ping", 0.5f));
    game.reset();
    game = std::make_unique<HeadlessGame>();
    GameObject* notice = Shop().InternetConnection.get();
    // No inversion is needed here: the notice starts hidden, so seeing it means that the refused
    // connection was reported.
    EXPECT_TRUE(game->RunUntil([&] { return notice->activeSelf(); }, 5));
}

TEST_F(StoreWindows, AnAnswerAfterTheWindowIsGoneTouchesNothing) {
    FakeHttpServer server;
    // The 0.3 s timeout is shorter than the 0.6 run at the end, so the request fails while the
    // test is still watching.
    StoreSettings::Apply(ConnectivityAt(server.Url("/ping"), 0.3f));
    server.Enqueue({.neverAnswer = true});
    auto& shop = Shop();
    GameObject* notice = shop.InternetConnection.get();
    game->RunFrames(2);
    server.WaitFor(0);
    Destroy(&shop.gameObject());
    game->RunFrames(1);
    // The request ends (failed) after the window went: nothing of it is touched, nothing crashes.
    game->RunUntil([] { return false; }, 0.6);
    // The notice is an object of its own and outlives the window. It would be showing if the
    // failed request had still acted on it.
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(StoreWindows, PricesFollowTheCurrencyToggles) {
    auto& shop = Shop();
    game->RunFrames(1);
    EXPECT_TRUE(shop.Dollar->activeSelf());
    EXPECT_FALSE(shop.Eth->activeSelf());
    // The helper joins the toggles in no group, so the test switches both itself.
    shop.Money->SetIsOn(false);
    shop.Etherium->SetIsOn(true);
    game->RunFrames(1);
    EXPECT_FALSE(shop.Dollar->activeSelf());
    EXPECT_TRUE(shop.Eth->activeSelf());
}

TEST_F(StoreWindows, ATileRaisesItsProductsEvent) {
    // The button field names the child "Buy", which is resolved when the tile is instantiated.
    Json tile = {{"name", "Tile"},
                 {"components", {{{"type", "ShopThingHelper"}, {"fields", {{"thingBuyButton", "Buy"}}}}}},
                 {"children", {{{"name", "Buy"}, {"components", {{{"type", "Button"}}}}}}}};
    ShopThingData data;
    data.prefab = Template::FromJson("Tile", tile);
    int raised = 0;
    Subscription s = data.clickEvent.AddListener([&] { ++raised; });
    GameObject& parent = game->CreateObject("Tiles");
    // A scaled parent shows that the tile's own scale is 1. Had it kept its size in the world
    // instead, its local scale would be 0.5.
    parent.transform().SetLocalScale({2, 2, 2});
    ShopThingHelper* made = ShopThingHelper::Create(&parent.transform(), data);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform().parent(), &parent.transform());
    EXPECT_EQ(made->transform().localScale().x, 1);
    // The click must travel from the tile's button to the event in the product data, where the
    // listener counts it.
    made->thingBuyButton->onClick.Invoke();
    EXPECT_EQ(raised, 1);
    // With an empty template there is nothing to instantiate, and the result is null instead of a
    // tile.
    data.prefab = Template();
    EXPECT_EQ(ShopThingHelper::Create(&parent.transform(), data), nullptr);
}

// A deal with a working span of 1 d 5 h and a paused one of 1 h; the window and the lobby button follow.
struct DealWindows : StoreWindows {
    DealSaleController* deal = nullptr;
    DealSalePU* window = nullptr;
    Button* lobbyButton = nullptr;
    Text* lobbyText = nullptr;
    void Open() {
        deal = &game->Spawn<DealSaleController>("Deal", [](DealSaleController& d) {
            d.workingTimeSpan = {.days = 1, .hours = 5, .minutes = 0, .seconds = 0};
            d.pausedTimeSpan = {.days = 0, .hours = 1, .minutes = 0, .seconds = 0};
        });
        lobbyButton = &game->Spawn<Button>("Deal button");
        // The placeholder is not a time, so a time found here later must have been written by the
        // controller.
        lobbyText = &game->Spawn<Text>("Deal time", [](Text& t) { t.text = "template"; });
        game->Spawn<DealSaleGUIController>("Deal GUI", [this](DealSaleGUIController& g) {
            g.dealTimeButton = lobbyButton;
            g.dealTimeText = lobbyText;
        });
    }
    // Kept apart from Open so that a test can open the window in the middle of a period, or with
    // no deal controller at all.
    void OpenWindow() {
        auto& buy = game->Spawn<Button>("Buy");
        auto& time = game->Spawn<Text>("Time", [](Text& t) { t.text = "template"; });
        window = &game->Spawn<DealSalePU>("Deal window", [&](DealSalePU& w) {
            w.thingBuyButton = &buy;
            w.dealTimeText = &time;
        });
        // Called by hand because the window is spawned directly.
        window->RefreshWindow();
    }
    bool Offered() const { return window->thingBuyButton->gameObject().activeSelf(); }
    const std::string& WindowTime() const { return window->dealTimeText->text; }
};

TEST_F(DealWindows, FollowTheWorkingAndPausedPeriods) {
    Open();
    game->RunFrames(3);
    EXPECT_TRUE(lobbyButton->gameObject().activeSelf());
    // The whole span of 1 d 5 h is left; the day is dropped and 05:00:00 remains.
    EXPECT_EQ(lobbyText->text, "05:00:00");  // at its start, before the first tick
    clock.Advance(TimeSpan::FromSeconds(1));
    game->RunFrames(1);
    EXPECT_EQ(lobbyText->text, "04:59:59");  // days are not shown

    OpenWindow();  // shows the offer and the time left from its first frame, not from the next tick
    EXPECT_TRUE(Offered());
    EXPECT_EQ(WindowTime(), "04:59:59");

    // 29 hours is the full working span and one second had already passed, so this lands just
    // inside the paused hour.
    clock.Advance(TimeSpan::FromHours(29));
    game->RunFrames(2);
    EXPECT_FALSE(deal->IsDealTime());
    EXPECT_FALSE(lobbyButton->gameObject().activeSelf());
    EXPECT_EQ(lobbyText->text, "00:00:00");
    EXPECT_FALSE(Offered());
    EXPECT_EQ(WindowTime(), "00:00:00");

    // Covers the paused span of one hour, after which the offer returns in the lobby and in the
    // window that stayed open.
    clock.Advance(TimeSpan::FromHours(1));
    game->RunFrames(2);
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_TRUE(lobbyButton->gameObject().activeSelf());
    EXPECT_TRUE(Offered());
}

TEST_F(DealWindows, AWindowOpenedInAPausedPeriodOffersNothing) {
    // The timer object is gone at the end of this statement. What counts is the state it leaves
    // behind for the controller opened next, which then begins in its paused period.
    GlobalTimer("dealPaused_Timer", 0, 1, 0, 0);
    Open();
    game->RunFrames(3);
    EXPECT_FALSE(lobbyButton->gameObject().activeSelf());
    OpenWindow();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(WindowTime(), "00:00:00");
    // The window outlives the controller: its subscriptions end quietly.
    Destroy(&deal->gameObject());
    game->RunFrames(1);
    Destroy(&window->gameObject());
    game->RunFrames(1);
}

TEST_F(DealWindows, TheDealWindowMirrorsItsPaymentToggles) {
    // No deal controller exists in this test, so the window must also open and run without one.
    OpenWindow();
    auto& eth = game->Spawn<Toggle>("Eth", [](Toggle& t) { t.isOn = false; });
    auto& money = game->Spawn<Toggle>("Money");
    // Both panels start against their toggles, Etherium shown with its toggle off and Monetisation
    // hidden with its toggle on, so the first frame has to correct both.
    GameObject& ethPanel = Object("Etherium");
    GameObject& moneyPanel = Object("Monetisation", false);
    auto& transfer = game->Spawn<Button>("Transfer", [](Button& b) { b.interactable = false; });
    // Set after the window was refreshed, so the frames that follow must pick the toggles up, not
    // only the opening.
    window->Eth = &eth;
    window->Money = &money;
    window->Etherium = &ethPanel;
    window->Monetisation = &moneyPanel;
    window->EthTransferButt = &transfer;
    game->RunFrames(1);
    EXPECT_FALSE(ethPanel.activeSelf());
    EXPECT_TRUE(moneyPanel.activeSelf());
    // Created as not interactable, the button must be enabled within that frame, even with the Eth
    // toggle off.
    EXPECT_TRUE(transfer.interactable);
    eth.SetIsOn(true);
    money.SetIsOn(false);
    game->RunFrames(1);
    EXPECT_TRUE(ethPanel.activeSelf());
    EXPECT_FALSE(moneyPanel.activeSelf());
}

}  // namespace
}  // namespace Tarvo
