/*
 * The tests run DealSaleController on a scripted wall clock, so hours pass by moving the clock and
 * then running frames. `Open` puts a store with the wanted number of deal products into the game,
 * then a controller with three working hours and one paused hour, and records its two start
 * events. The running period and the chosen product are kept in the prefs. A test can therefore
 * set them beforehand, or throw the game away and see what a new one picks up.
 */
#include "store/DealSaleController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Random.h"
#include "platform/system/WallClock.h"
#include "store/Purchaser.h"

namespace Tarvo {
namespace {

struct DealSale : ::testing::Test {
    MemoryPrefs prefs;
    ScriptedWallClock clock{DateTime::From(2026, 12, 24, 10, 0, 0)};
    // Held by pointer so that a test can end the game and start another one on the same prefs and
    // clock, as a restart would.
    std::unique_ptr<HeadlessGame> game = std::make_unique<HeadlessGame>();
    std::vector<std::string> events;
    std::vector<Subscription> subs;
    DealSaleController* deal = nullptr;
    void SetUp() override {
        SetPrefs(&prefs);
        SetWallClock(&clock);
    }
    // The game goes first, while the prefs and the clock its objects use are still installed.
    void TearDown() override {
        game.reset();
        SetPrefs(nullptr);
        SetWallClock(nullptr);
    }
    // The store is spawned before the controller, which offers the store's products. The events
    // are subscribed before any frame runs, because the first period starts within these frames
    // and its event would otherwise be missed.
    void Open(int dealProducts, OrderIAP order = OrderIAP::SEQUENCED) {
        game->Spawn<Purchaser>("Store", [dealProducts](Purchaser& s) {
            for (int i = 0; i < dealProducts; ++i) {
                ShopThingDataReal p;
                p.kProductID = "deal" + std::to_string(i);
                p.shopType = RealShopType::DealCoins;
                s.consumable.push_back(p);
            }
        });
        deal = &game->Spawn<DealSaleController>("DealSale", [order](DealSaleController& d) {
            d.IAP = order;
            d.workingTimeSpan.hours = 3;
            d.pausedTimeSpan.hours = 1;
        });
        subs.push_back(deal->WorkingDealStartEvent.Subscribe([this] { events.push_back("working"); }));
        subs.push_back(deal->PausedDealStartEvent.Subscribe([this] { events.push_back("paused"); }));
        game->RunFrames(2);
    }
    std::string Offer() { return deal->GetIAP() ? deal->GetIAP()->kProductID : "none"; }
};

TEST_F(DealSale, WorksThenPausesThenWorksWithTheNextProduct) {
    // The choice moves on by one and wraps: with three products a stored 2 leads to index 0, and
    // the next working period leads to index 1.
    prefs.SetInt("dealiapkey", 2);
    Open(3);
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_EQ(Offer(), "deal0");              // after the last comes the first
    clock.Advance(TimeSpan::FromSeconds(1));  // the first tick comes a second in
    game->RunFrames(1);
    // One second into a period of three hours 2:59:59 are left, which is 2 whole hours.
    EXPECT_EQ(deal->RestHours(), 2);
    clock.Advance(TimeSpan::FromHours(3));
    game->RunFrames(2);
    EXPECT_FALSE(deal->IsDealTime());
    EXPECT_TRUE(GlobalTimer::Exist("dealPaused_Timer"));
    EXPECT_FALSE(GlobalTimer::Exist("dealWorking_Timer"));
    clock.Advance(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    game->RunFrames(2);
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_EQ(Offer(), "deal1");
    EXPECT_EQ(events, (std::vector<std::string>{"working", "paused", "working"}));
}

TEST_F(DealSale, APausedPeriodCarriesOnAcrossARestart) {
    Open(2);
    clock.Advance(TimeSpan::FromHours(3) + TimeSpan::FromSeconds(1));
    game->RunFrames(2);
    // The prefs and the clock stay as they are, so the new controller finds the paused timer still
    // running and announces only "paused".
    subs.clear();
    game.reset();
    game = std::make_unique<HeadlessGame>();
    events.clear();
    Open(2);
    EXPECT_FALSE(deal->IsDealTime());
    EXPECT_EQ(events, (std::vector<std::string>{"paused"}));
}

TEST_F(DealSale, BothTimersStoredStartAFreshWorkingPeriod) {
    // The objects are gone at once, but what they stored stays behind for the controller to find.
    GlobalTimer("dealWorking_Timer", 0, 1, 0, 0);
    GlobalTimer("dealPaused_Timer", 0, 1, 0, 0);
    Open(1);
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_FALSE(GlobalTimer::Exist("dealPaused_Timer"));
    clock.Advance(TimeSpan::FromSeconds(1));
    game->RunFrames(1);
    // Two whole hours left after one second fit a new period of three hours, so the stored working
    // timer was not carried on.
    EXPECT_EQ(deal->RestHours(), 2);
}

// Draws the numbers it is given, and records the ranges asked for.
class DealDrawnRandom final : public IRandom {
public:
    std::vector<int> draws;
    std::vector<std::pair<int, int>> asked;
    // Without a scripted draw the lower bound is returned.
    int Range(int a, int b) override {
        asked.emplace_back(a, b);
        int v = draws.empty() ? a : draws.front();
        if (!draws.empty()) draws.erase(draws.begin());
        return v;
    }
    float Range(float a, float) override { return a; }
};

// In sequence the stored index is first brought into the list and then moved on by one. With three
// products, 9 counts as 2 and wraps to 0, while -4 counts as 0 and gives 1. A single product
// always follows itself. In random order the drawn number is itself the index.
TEST_F(DealSale, TheChoiceAtTheStartOfAWorkingPeriod) {
    const struct {
        OrderIAP order;
        int products, stored, drawn;
        int chosen;
    } cases[] = {
        {OrderIAP::SEQUENCED, 3, 0, 0, 1}, {OrderIAP::SEQUENCED, 3, 2, 0, 0},
        {OrderIAP::SEQUENCED, 3, 9, 0, 0},  // a stored index past the list is the last product
        {OrderIAP::SEQUENCED, 1, 0, 0, 0}, {OrderIAP::SEQUENCED, 3, -4, 0, 1},
        {OrderIAP::RANDOM, 3, 0, 2, 2},    {OrderIAP::RANDOM, 3, 2, 0, 0},
    };
    DealDrawnRandom random;
    SetRandom(&random);
    for (const auto& c : cases) {
        // The old game ends before the prefs are wiped, so nothing of it is left to write keys
        // into the next case.
        game.reset();
        prefs.DeleteAll();
        game = std::make_unique<HeadlessGame>();
        prefs.SetInt("dealiapkey", c.stored);
        random.draws = {c.drawn};
        random.asked.clear();
        Open(c.products, c.order);
        EXPECT_EQ(prefs.GetInt("dealiapkey"), c.chosen) << c.products << "/" << c.stored;
        if (c.order == OrderIAP::RANDOM) {
            // Exactly one draw is made for the choice, with the number of products as its upper
            // bound.
            EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, c.products}}));
        }
    }
    // `random` is local to this test, so it must not stay installed after the test returns.
    SetRandom(nullptr);
}

TEST_F(DealSale, AResetStopsThePeriodAndLeavesNoKeyBehind) {
    Open(2);
    deal->ResetData();
    // The clock and the frames move on after the reset because a timer still ticking would write
    // its last tick back into the prefs.
    clock.Advance(TimeSpan::FromSeconds(5));
    game->RunFrames(3);
    // IsDealTime stays true after a reset, so only IsWork tells that no period is running.
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_FALSE(deal->IsWork());
    EXPECT_FALSE(prefs.HasKey("dealWorking_Timer_lastTick"));
    EXPECT_FALSE(prefs.HasKey("dealiapkey"));
}

// With nothing to choose from, the stored 4 is neither clamped nor moved on, so it is still there
// when products return.
TEST_F(DealSale, NoDealProductsKeepsTheStoredChoice) {
    prefs.SetInt("dealiapkey", 4);
    Open(0);
    EXPECT_EQ(prefs.GetInt("dealiapkey"), 4);
    EXPECT_EQ(Offer(), "none");
}

}  // namespace
}  // namespace Tarvo
