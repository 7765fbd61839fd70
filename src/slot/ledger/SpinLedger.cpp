#include "slot/ledger/SpinLedger.h"

#include <algorithm>
#include <climits>

#include "platform/engine/SceneManager.h"
#include "platform/prefs/IPrefs.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"
#include "slot/controls/SlotControls.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/PayoutForecast.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/spin/SlotController.h"
#include "tween/ParallelTween.h"

namespace Tarvo {

TARVO_COMPONENT(SpinLedger);

namespace {
int LedgerInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }
std::string LedgerNumber(std::int64_t v) { return std::to_string(v); }
}  // namespace

void SpinLedger::Fields(FieldList<SpinLedger>& f) {
    f("controls", &SpinLedger::controls)("recoveredMessageTime", &SpinLedger::recoveredMessageTime);
}

std::string SpinLedger::MachineName() const { return SceneManager::GetActiveScene().name(); }

std::vector<SpinRound> SpinLedger::History(const std::string& machine) {
    return LedgerText::ReadRounds(Prefs().GetString(HistoryKey(machine)));
}

LedgerTotals SpinLedger::Totals(const std::string& machine) {
    return LedgerText::ReadTotals(Prefs().GetString(TotalsKey(machine)));
}

std::optional<SpinRecord> SpinLedger::LastSpin(const std::string& machine) {
    return LedgerText::ReadRecord(Prefs().GetString(SpinKey(machine)));
}

void SpinLedger::Bind(Machine machine) {
    machine_ = std::move(machine);
    bound_ = machine_.eval != nullptr;
}

void SpinLedger::Start() { StartRoutine(Recover()); }

// ---- holding the saves

void SpinLedger::HoldSaves() {
    if (!held_) held_ = std::make_shared<PrefsBatch>();
    if (SlotPlayer* player = SlotPlayer::Instance()) {
        player->saves.Hold(held_);
        player->creditBook = this;
    }
    if (controls) controls->saves.Hold(held_);
}

void SpinLedger::ReleaseSaves() {
    if (SlotPlayer* player = SlotPlayer::Instance()) {
        player->saves.Release();
        if (player->creditBook == this) player->creditBook = nullptr;
    }
    if (controls) controls->saves.Release();
    held_.reset();
}

void SpinLedger::BookCredit(PrefsBatch& batch, int coins) {
    LedgerTotals t = totals_;
    t.other += coins;
    batch.SetString(TotalsKey(MachineName()), LedgerText::Write(t));
}

void SpinLedger::CreditBooked(int coins) {
    totals_.other += coins;
    committedCoins_ += coins;
}

void SpinLedger::AddSnapshot(PrefsBatch& batch) const {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!player || !player->SaveData()) return;
    batch.SetInt(player->saveCoinsKey, player->Coins())
        .SetInt(player->saveLevelKey, player->Level())
        .SetFloat(player->saveLevelProgressKey, player->LevelProgress());
}

bool SpinLedger::Commit(PrefsBatch& batch, const char* what) {
    if (Prefs().Commit(batch)) return true;
    Log::Write(std::string("ledger: ") + what + " of spin " + LedgerNumber(record_.number) +
               " could not be stored");
    return false;
}

void SpinLedger::BookOther(std::int64_t expected) {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!player) return;
    totals_.other += std::int64_t{player->Coins()} - expected;
    committedCoins_ = player->Coins();
}

void SpinLedger::CommitOutside() {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!held_ || open_ || staked_ || !player) return;
    const bool moved = player->Coins() != committedCoins_;
    if (held_->Empty() && !moved) return;
    PrefsBatch batch = *held_;
    held_->Clear();
    if (moved) {
        BookOther(committedCoins_);
        batch.SetString(TotalsKey(MachineName()), LedgerText::Write(totals_));
    }
    Commit(batch, "the saves after");
}

// ---- the spin cycle's hooks

void SpinLedger::Stake() {
    if (!ready_ || open_ || staked_) return;
    CommitOutside();
    staked_ = true;
    StakedEvent.Raise();
}

// A spin refused after its stake (no coins, no line) took nothing; anything else saved goes out.
void SpinLedger::LateUpdate() {
    if (!open_) staked_ = false;
    CommitOutside();
}

void SpinLedger::Rotate(const SpinTicket& spin) {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!bound_ || !ready_ || !player || !controls) return;
    if (open_) {
        Log::Write("ledger: spin " + LedgerNumber(record_.number) +
                   " was never settled; closed as it stands");
        CommitSettled(false);
    }
    const std::string name = MachineName();
    PayoutForecast payout(*machine_.eval);
    payout.loseSpinLevelProgress = machine_.loseSpinLevelProgress;
    payout.winSpinLevelProgress = machine_.winSpinLevelProgress;
    if (const SlotController* slot = slot_.get()) {  // its designer values as they stand now
        payout.loseSpinLevelProgress = slot->loseSpinLevelProgress;
        payout.winSpinLevelProgress = slot->winSpinLevelProgress;
        payout.jackPotIncType = slot->jackPotIncType;
        payout.jackPotIncValue = slot->jackPotIncValue;
    }
    payout.jackPotPart = controls->JackPotPart();
    payout.miniStart = controls->miniStart;
    payout.maxiStart = controls->maxiStart;
    payout.megaStart = controls->megaStart;

    record_ = {};
    record_.number = totals_.spins + 1;
    record_.time = WallClock().UnixSeconds();
    record_.spin = spin;
    record_.pay = payout.Of(spin, controls->MiniJackPot(), controls->MaxiJackPot(), controls->MegaJackPot());

    // Whatever else moved the coins since the last commit is no part of this spin's bet.
    const std::int64_t other = totals_.other;
    BookOther(committedCoins_ - spin.bet);
    PrefsBatch batch = *held_;
    held_->Clear();
    AddSnapshot(batch);
    batch.SetString(SpinKey(name), LedgerText::Write(record_)).SetInt(FreeSpinsKey(name), spin.freeSpinsLeft);
    if (totals_.other != other) batch.SetString(TotalsKey(name), LedgerText::Write(totals_));
    Commit(batch, "the bet");

    staked_ = false;
    open_ = true;
    levelAtRotate_ = player->Level();
    progressAtRotate_ = player->LevelProgress();
    RotatedEvent.Raise(record_);
}

void SpinLedger::Settle(const SpinPayout* paid) {
    if (!open_) return;
    const SpinOutcome& pay = record_.pay;
    if (paid && (paid->coins != pay.coins || paid->jackPotCoins != pay.jackPotCoins ||
                 paid->freeSpins != pay.freeSpins || paid->levelProgress != pay.levelProgress))
        Log::Write("ledger: spin " + LedgerNumber(record_.number) + " paid " + LedgerNumber(paid->coins) +
                   " coins, jackpot " + LedgerNumber(paid->jackPotCoins) + ", " +
                   LedgerNumber(paid->freeSpins) + " free spins; its stops pay " + LedgerNumber(pay.coins) +
                   ", " + LedgerNumber(pay.jackPotCoins) + ", " + LedgerNumber(pay.freeSpins));
    CheckPaid();
    CommitSettled(false);
}

void SpinLedger::CheckPaid() const {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!player || !controls) return;
    const SpinOutcome& pay = record_.pay;
    const std::int64_t credited = std::int64_t{player->Coins()} - committedCoins_;
    const int freeSpins = LedgerInt(std::int64_t{record_.spin.freeSpinsLeft} + pay.freeSpins);
    if (credited != pay.Credit() || controls->FreeSpins() != freeSpins)
        Log::Write("ledger: spin " + LedgerNumber(record_.number) + " credited " + LedgerNumber(credited) +
                   " coins and left " + LedgerNumber(controls->FreeSpins()) + " free spins; its stops pay " +
                   LedgerNumber(pay.Credit()) + " coins and leave " + LedgerNumber(freeSpins));
}

void SpinLedger::CommitSettled(bool recovered) {
    const std::string name = MachineName();
    const SpinOutcome& pay = record_.pay;
    record_.settled = true;

    std::vector<SpinRound> history = History(name);
    history.insert(history.begin(), SpinRound{record_.time, record_.spin.stops, record_.spin.bet,
                                              record_.spin.lineBet, record_.spin.lines, record_.spin.freeSpin,
                                              pay.Credit(), pay.jackPotCoins, pay.freeSpins});
    if (history.size() > HistoryLength) history.resize(HistoryLength);

    totals_.spins = record_.number;
    (record_.spin.freeSpin ? totals_.freeSpins : totals_.paidSpins) += 1;
    totals_.bet += record_.spin.bet;
    totals_.won += pay.coins;
    totals_.jackpot += pay.jackPotCoins;
    totals_.jackpots += pay.jackPotCoins > 0 ? 1 : 0;
    totals_.recovered += recovered ? 1 : 0;
    BookOther(committedCoins_ + pay.Credit());  // a credit beyond what the stops pay is no part of them

    PrefsBatch batch = held_ ? *held_ : PrefsBatch();
    if (held_) held_->Clear();
    AddSnapshot(batch);
    batch.SetString(SpinKey(name), LedgerText::Write(record_))
        .SetString(HistoryKey(name), LedgerText::Write(history))
        .SetString(TotalsKey(name), LedgerText::Write(totals_))
        .SetInt(FreeSpinsKey(name),
                controls ? controls->FreeSpins()
                         : LedgerInt(std::int64_t{record_.spin.freeSpinsLeft} + pay.freeSpins));
    Commit(batch, "the payment");
    open_ = false;
    SettledEvent.Raise(record_);
}

// ---- paying a spin the spin cycle did not finish

void SpinLedger::Pay(const SpinOutcome& pay, std::int64_t coinsAlreadyPaid) {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player || !controls) return;
    const std::int64_t rest = pay.Credit() - coinsAlreadyPaid;
    player->SetWinCoinsCount(LedgerInt(pay.Credit()));
    if (rest > 0) player->AddCoins(LedgerInt(rest));
    controls->SetMiniJackPotCount(pay.mini);
    controls->SetMaxiJackPotCount(pay.maxi);
    controls->SetMegaJackPotCount(pay.mega);
    controls->SetFreeSpinsCount(LedgerInt(std::int64_t{record_.spin.freeSpinsLeft} + pay.freeSpins));
}

void SpinLedger::OnDestroy() {
    subs_.clear();
    SlotPlayer* player = SlotPlayer::Instance();
    if (open_ && player && controls) {
        // The spin cycle went before it finished paying (its scene closed mid-spin): the rest is paid now,
        // so the spin is settled once, in this run.
        Log::Write("ledger: spin " + LedgerNumber(record_.number) +
                   " closed before it was paid; paying the rest");
        Pay(record_.pay, std::int64_t{player->Coins()} - committedCoins_);
        if (player->Level() == levelAtRotate_ && player->LevelProgress() == progressAtRotate_)
            player->AddLevelProgress(record_.pay.levelProgress);
        CommitSettled(false);
    } else if (!open_) {
        staked_ = false;
        CommitOutside();
    }
    // A spin still open without its account keeps its pending record: the next start pays it in full.
    ReleaseSaves();
}

// ---- the machine's start

void SpinLedger::RestoreFreeSpins() {
    const std::string name = MachineName();
    const int freeSpins = Prefs().GetInt(FreeSpinsKey(name), 0);
    if (freeSpins <= 0 || !controls) return;
    // They are played at the lines and bet they were won at, as they would have been without the break.
    if (auto last = LastSpin(name)) {
        controls->SetSelectedLinesCount(last->spin.lines, false);
        controls->SetLineBet(last->spin.lineBet);
    }
    controls->SetFreeSpinsCount(freeSpins);
    Log::Write("ledger: " + LedgerNumber(freeSpins) + " free spins kept from the last visit of " + name);
}

void SpinLedger::Join(SlotController& slot) {
    if (!controls) controls = slot.controls;
    eval_ = std::make_unique<WinEvaluator>(slot.PlayedMachine());
    slot_ = &slot;
    Ref<SlotController> ref = &slot;
    Machine m;
    m.eval = eval_.get();
    m.loseSpinLevelProgress = slot.loseSpinLevelProgress;
    m.winSpinLevelProgress = slot.winSpinLevelProgress;
    // A short turn onto the stops, so the player sees what is being paid.
    m.showStops = [ref](const std::vector<int>& stops, std::function<void()> done) {
        SlotController* s = ref.get();
        if (!s) return done();
        ParallelTween turn;
        for (std::size_t r = 0; r < s->slotGroupsBeh.size() && r < stops.size(); ++r) {
            Ref<SlotGroupBehavior> reel = s->slotGroupsBeh[r];
            if (!reel) continue;
            const int stop = stops[r];
            turn.Add([s, reel, stop](std::function<void()> d) {
                if (!reel) return d();
                reel->NextRotateCylinderEase(s->mainRotateType, s->inRotType, s->outRotType, 1.0f, 0,
                                             s->inRotTime, s->outRotTime, s->inRotAngle, s->outRotAngle, stop,
                                             std::move(d));
            });
        }
        turn.Start(std::move(done));
    };
    m.setInputActivity = [ref](bool a) {
        if (SlotController* s = ref.get()) s->SetInputActivity(a);
    };
    Bind(std::move(m));
    subs_.push_back(slot.SpinStakeEvent.Subscribe([this] { Stake(); }));
    subs_.push_back(slot.SpinRotateEvent.Subscribe([this](const SpinTicket& t) { Rotate(t); }));
    subs_.push_back(
        slot.SpinPaidEvent.Subscribe([this](const SpinTicket&, const SpinPayout& paid) { Settle(&paid); }));
}

Routine SpinLedger::Recover() {
    if (SlotController* slot = GetComponent<SlotController>()) {
        Ref<SlotController> ref = slot;
        while (ref && !ref->Ready()) co_await WaitFrame();
        if (ref) Join(*ref);
    }
    while (!bound_ || !SlotPlayer::Instance() || !controls || !controls->Ready()) co_await WaitEndOfFrame();
    if (machine_.setInputActivity) machine_.setInputActivity(false);
    SlotPlayer& player = *SlotPlayer::Instance();
    const std::string name = MachineName();
    totals_ = Totals(name);
    committedCoins_ = player.Coins();
    HoldSaves();
    subs_.push_back(player.ChangeCoinsEvent.Subscribe([this](int) { CommitOutside(); }));
    subs_.push_back(player.ChangeLevelEvent.Subscribe([this](int, int, bool) { CommitOutside(); }));
    subs_.push_back(player.ChangeLevelProgressEvent.Subscribe([this](float) { CommitOutside(); }));

    std::optional<SpinRecord> last = LastSpin(name);
    if (last && !last->settled) {
        record_ = *last;
        open_ = true;
        Log::Write("ledger: spin " + LedgerNumber(record_.number) + " of " + name +
                   " was not paid; paying it now");
        if (machine_.showStops) {
            auto shown = std::make_shared<bool>(false);
            machine_.showStops(record_.spin.stops, [shown] { *shown = true; });
            while (!*shown) co_await WaitFrame();
        }
        committedCoins_ = player.Coins();
        Pay(record_.pay, 0);
        player.AddLevelProgress(record_.pay.levelProgress);
        const std::int64_t credit = record_.pay.Credit();
        CommitSettled(true);
        if (SlotGuiController* gui = SlotGuiController::Instance())
            gui->ShowMessage("",
                             credit > 0 ? "Your last spin was paid: " + Format::Coins(credit) + " coins."
                                        : "Your last spin was settled: no win.",
                             recoveredMessageTime, nullptr);
    }
    RestoreFreeSpins();
    CommitOutside();
    ready_ = true;
    if (machine_.setInputActivity) machine_.setInputActivity(true);
}

}  // namespace Tarvo
