/*
 * Spins the real scene with known stops and checks the controller against the machine's own maths.
 * The fixture loads the scene, switches off the scene's own presses and finds the controller and
 * the panel; the tests then script the stops, press and wait for the payment. One test works out
 * each window with a separate evaluator and compares ticket, payout and balance. The other records
 * the controller's events and compares their order for a win and for a loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "player/SlotPlayer.h"
#include "slot/controls/SlotControls.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"
#include "slot/spin/SpinCheck.h"

namespace Tarvo {
namespace {

// The spin check scene (gem_cavern on five reels) played through its real spin cycle.
class SpinScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the scene loads, so that draws made while loading come from the seeded
        // generator too. The tests pick their stops from the same generator.
        SetRandom(&random);
        ASSERT_EQ(SceneManager::LoadSceneNow("spin"), "");
        game.world().Find("Check")->GetComponent<SpinCheck>()->pressAt = -1;  // the tests press
        game.RunFrames(3);
        slot = game.world().Find("Machine")->GetComponent<SlotController>();
        controls = game.world().Find("Panel")->GetComponent<SlotControls>();
        ASSERT_TRUE(slot && controls && slot->Ready());
        ASSERT_TRUE(SlotPlayer::Instance());
    }
    // The generator is a member of the fixture, so the global pointer to it must go before the
    // fixture does.
    void TearDown() override { SetRandom(nullptr); }
    // Runs until the spin has been paid and its show (if any) began.
    void Settle() {
        // 2100 frames are one minute at 35 a second, so a spin that never ends fails the test
        // instead of hanging it.
        for (int i = 0; i < 35 * 60 && (slot->slotsRunned); ++i) game.RunFrames(1);
        ASSERT_FALSE(slot->slotsRunned);
    }

    // Declared before the game, so it is destroyed after it.
    EngineRandom random{2024};
    HeadlessGame game{1.0f / 35};
    SlotController* slot = nullptr;
    SlotControls* controls = nullptr;
};

TEST_F(SpinScene, PlaysTheMachineFileAndPaysWhatItsMathsSays) {
    EXPECT_EQ(slot->PlayedMachine().name, "gem_cavern");
    EXPECT_EQ(slot->PlayedMachine().payLines.size(), 20u);
    controls->SetSelectedLinesCount(20, false);
    controls->SetLineBet(2);
    const WinEvaluator eval(slot->PlayedMachine());
    std::vector<int> window(eval.CellsCount());
    SpinResult r;
    SlotPlayer& player = *SlotPlayer::Instance();
    bool sawWin = false, sawLoss = false;
    // At least seven spins and at most twelve; from the seventh on, it stops once both a win and a
    // loss were seen.
    for (int spin = 0; spin < 12 && !(sawWin && sawLoss && spin > 6); ++spin) {
        // Upper bounds are exclusive, and the braces evaluate left to right, so the draws are made
        // in reel order.
        const std::vector<int> stops = {random.Range(0, 26), random.Range(0, 29), random.Range(0, 28),
                                        random.Range(0, 29), random.Range(0, 28)};
        const int before = player.Coins();
        // Read before the press, because free spins won earlier make this spin free; otherwise the
        // bet is 20 lines x 2 = 40.
        const int free = controls->FreeSpins();
        slot->SetNextStops(stops);
        slot->SpinPress();
        Settle();
        eval.WindowAt(stops, window);
        eval.Search(window, 20, r);
        const std::int64_t paid = eval.PaidCoins(r, 2);
        const int bet = free > 0 ? 0 : 40;
        EXPECT_EQ(slot->Ticket().stops, stops);
        EXPECT_EQ(slot->Ticket().bet, bet);
        EXPECT_EQ(slot->Payout().coins, paid);
        // The evaluator's coins leave the jackpot out, so it is added from the payout.
        EXPECT_EQ(player.Coins(), before - bet + paid + slot->Payout().jackPotCoins) << "spin " << spin;
        (paid > 0 ? sawWin : sawLoss) = true;
        controls->ResetAutoSpinsMode();
        game.RunFor(0.3f);
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}

TEST_F(SpinScene, RaisesItsEventsInTheOrderOfTheSpin) {
    controls->SetSelectedLinesCount(20, false);
    const WinEvaluator eval(slot->PlayedMachine());
    std::vector<int> window(eval.CellsCount());
    SpinResult r;
    // Stops whose window pays coins only (or nothing at all).
    auto find = [&](bool win) {
        // Draws until a window fits, with no limit on tries, so the strips must offer both kinds.
        for (;;) {
            std::vector<int> stops;
            for (int reel = 0; reel < eval.ReelsCount(); ++reel)
                stops.push_back(
                    random.Range(0, static_cast<int>(eval.machine().reels[reel].symbOrder.size())));
            eval.WindowAt(stops, window);
            eval.Search(window, 20, r);
            const bool coinsOnly = eval.PaidCoins(r, 1) > 0 && eval.PaidFreeSpins(r, 1) == 0 &&
                                   r.jackPotType == JackPotType::None;
            // A win here brings neither free spins nor a jackpot, which keeps free-game events out
            // of the expected list; a loss must win nothing at all.
            if (win ? coinsOnly : !r.HasAnyWinn()) return stops;
        }
    };
    std::vector<std::string> seen;
    // Declared after the list the handlers write to, so the subscriptions are destroyed first.
    std::vector<Subscription> subs;
    auto note = [&](Event<>& e, const char* name) {
        // The name is captured by value because the handler outlives this call.
        subs.push_back(e.Subscribe([&seen, name] { seen.push_back(name); }));
    };
    note(slot->SpinPressEvent, "press");
    note(slot->SpinStakeEvent, "stake");
    note(slot->StartSpinEvent, "start");
    note(slot->EndSpinEvent, "end");
    note(slot->BeginWinCalcEvent, "begin calc");
    note(slot->EndWinCalcEvent, "end calc");
    note(slot->StartFreeGamesEvent, "start free");
    note(slot->EndFreeGamesEvent, "end free");
    subs.push_back(slot->SpinRotateEvent.Subscribe([&](const SpinTicket&) { seen.push_back("rotate"); }));
    subs.push_back(slot->SpinPayingEvent.Subscribe(
        [&](const SpinTicket&, const SpinPayout&) { seen.push_back("paying"); }));
    subs.push_back(
        slot->SpinPaidEvent.Subscribe([&](const SpinTicket&, const SpinPayout&) { seen.push_back("paid"); }));

    slot->SetNextStops(find(true));
    slot->SpinPress();
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "stake", "start", "rotate", "end", "begin calc",
                                              "paying", "end calc", "paid"}));
    // The handlers stay subscribed, so the same ones record the losing spin into an empty list.
    seen.clear();
    slot->SetNextStops(find(false));
    slot->SpinPress();
    Settle();
    // a loss ends its calculation without the closing event
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "stake", "start", "rotate", "end", "begin calc",
                                              "paying", "paid"}));
}

}  // namespace
}  // namespace Tarvo
