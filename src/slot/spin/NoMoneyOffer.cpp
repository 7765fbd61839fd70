/*
 * Turns a refused spin into an offer window. The refusal event starts a routine that waits for
 * open pop-ups to close, reads the coins, looks for a bet they can pay and builds the message from
 * it and the two reward waits. The window's answers lead back to TakeBet, which spins again, or to
 * GoToShop, which leaves for the lobby.
 */
#include "slot/spin/NoMoneyOffer.h"

#include <algorithm>

#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "screens/LobbyController.h"
#include "screens/SceneLoader.h"
#include "screens/SlotGuiController.h"
#include "screens/WarningMessController.h"
#include "slot/controls/SlotControls.h"
#include "slot/spin/SlotController.h"
#include "timers/DailyRewardController.h"
#include "timers/DailySpinController.h"
#include "timers/GlobalTimer.h"
#include "timers/RestCountdown.h"

namespace Tarvo {

TARVO_COMPONENT(NoMoneyOffer);

namespace {

constexpr const char* kRewardReadyInLobby = "ready in the lobby";

// A stored timer's time left, or "ready" once it has run out; empty when there is no such timer.
std::string StoredTimerWait(const std::string& timerName) {
    // The empty string lets callers tell a missing timer from one that has run out.
    if (!GlobalTimer::Exist(timerName)) return "";
    const double left = (GlobalTimer::GetEndTick(timerName) - WallClock().Now()).TotalSeconds();
    if (left <= 0) return kRewardReadyInLobby;
    // Fractions of a second are dropped: 3725.8 s becomes 1 hour, 2 minutes and 5 seconds. Hours
    // are not wrapped into days.
    const auto s = static_cast<long long>(left);
    return "in " + Format::Countdown(static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                                     static_cast<int>(s % 60));
}

}  // namespace

void NoMoneyOffer::Start() {
    if (!slot) return;
    onRefused_ = slot->NoMoneyEvent.Subscribe([this] {
        // A new refusal during the wait replaces the waiting routine, so one window opens rather
        // than two.
        if (offering_) StopRoutine(offering_);
        offering_ = StartRoutine(Offer());
    });
}

void NoMoneyOffer::OnDestroy() { onRefused_ = {}; }

// A live controller is asked first. If there is none, or it has neither a reward nor a running
// timer, the stored values decide.
std::string NoMoneyOffer::DailyBonusWait() const {
    if (const DailyRewardController* daily = DailyRewardController::Instance()) {
        if (daily->RewardDay() >= 0) return kRewardReadyInLobby;
        if (daily->IsWork())
            return "in " + RestCountdown(daily->RestDays(), daily->RestHours(), daily->RestMinutes(),
                                         daily->RestSeconds());
    }
    // A missing key reads as -1, so zero or more means a reward is already due.
    if (Prefs().GetInt(dailyDueKey, -1) >= 0) return kRewardReadyInLobby;
    const std::string stored = StoredTimerWait(dailyTimer);
    // No stored timer means nothing is left to wait for, so it reads as ready.
    return stored.empty() ? kRewardReadyInLobby : stored;
}

std::string NoMoneyOffer::DailySpinWait() const {
    if (const DailySpinController* spin = DailySpinController::Instance()) {
        if (DailySpinController::HaveDailySpin()) return kRewardReadyInLobby;
        if (spin->IsWork())
            return "in " + RestCountdown(spin->RestDays(), spin->RestHours(), spin->RestMinutes(),
                                         spin->RestSeconds());
    }
    const std::string stored = StoredTimerWait(dailySpinTimer);
    return stored.empty() ? kRewardReadyInLobby : stored;
}

std::string NoMoneyOffer::OfferText(std::int64_t coins, const std::optional<BetChoice>& bet) const {
    const SlotControls* c = controls.get();
    std::string text;
    if (bet) {
        // Clamping to 2 before the cast keeps a huge 64-bit balance from overflowing int; 1 stays
        // 1 and 5000 becomes 2.
        text = "A bet of " + std::to_string(bet->total) + " fits your " + std::to_string(coins) + " " +
               SlotControls::GetMoneyName(static_cast<int>(std::min<std::int64_t>(coins, 2))) + ".";
    } else {
        const std::int64_t smallest = c ? BetChoice::Smallest(c->SelectedLinesCount(), c->FewestLines()) : 0;
        text = "The smallest bet here is " + std::to_string(smallest) + " coins, more than your " +
               std::to_string(coins) + ".";
    }
    text += "\nDaily bonus " + DailyBonusWait() + ".\nFree spin " + DailySpinWait() + ".";
    return text;
}

Routine NoMoneyOffer::Offer() {
    // The refusal's own message first.
    co_await WaitFrame();
    // The instance is fetched anew on each pass because it may vanish during a wait; the loop then
    // ends and the check below gives up.
    while (SlotGuiController::Instance() && !SlotGuiController::Instance()->HasNoPopUp())
        co_await WaitSeconds(0.1f);
    SlotGuiController* gui = SlotGuiController::Instance();
    SlotControls* c = controls.get();
    SlotPlayer* player = SlotPlayer::Instance();
    // Nothing waits after this point, so the handle is cleared and a later refusal won't stop a
    // finished routine.
    offering_ = 0;
    if (!gui || !c || !player || !windowPrefab.valid()) co_return;
    // Read after the wait, so the offer matches the balance at the moment the window opens.
    const std::int64_t coins = player->Coins();
    const std::optional<BetChoice> bet = c->BetThatFits(coins);
    // The window's callbacks may run after this component is gone, so they hold a Ref and test it
    // instead of using a bare this.
    Ref<NoMoneyOffer> self(this);
    GuiController::CallBack yes;
    if (bet)
        yes = [self, choice = *bet] {
            if (self) self->TakeBet(choice);
        };
    // Without a fitting bet, yes is passed empty. The empty lambda is the cancel answer, and the
    // last one leads to the shop.
    WarningMessController* window = gui->CreateMessage(
        windowPrefab, "Out of coins", OfferText(coins, bet), yes, [] {},
        [self] {
            if (self) self->GoToShop();
        });
    if (window && bet && window->yesButton)
        if (Text* label = window->yesButton->GetComponentInChildren<Text>())
            label->text = "Bet " + std::to_string(bet->total);
    // What the player was told, for support and for tests that cannot read the screen.
    std::string said = OfferText(coins, bet);
    // Line breaks become spaces so the whole offer stays on one log line.
    std::replace(said.begin(), said.end(), '\n', ' ');
    Log::Write("no money: " + said + (bet ? " [Bet " + std::to_string(bet->total) + "] [Shop]" : " [Shop]"));
}

// Both parts of the bet are set before the press, so that the spin is asked for at the offered bet
// and not the refused one.
void NoMoneyOffer::TakeBet(const BetChoice& bet) {
    SlotControls* c = controls.get();
    if (!c || !slot) return;
    c->SetSelectedLinesCount(bet.lines, false);
    c->SetLineBet(bet.lineBet);
    slot->SpinPress();
}

void NoMoneyOffer::GoToShop() {
    // Set before loading, as a static that outlives this scene, so the lobby can find it on
    // arrival.
    LobbyController::openOnArrival = shopWindow;
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadScene(0);
    else
        Log::Write("NoMoneyOffer: no scene loader, the lobby not loaded");
}

}  // namespace Tarvo
