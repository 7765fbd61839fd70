#include "slot/ledger/SpinLedger.h"

#include <algorithm>
#include <climits>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"
#include "slot/controls/SlotControls.h"
#include "slot/events/SlotEventBinder.h"
#include "slot/events/SlotEvents.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/PayoutForecast.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/spin/SlotController.h"
#include "tween/ParallelTween.h"

namespace Tarvo {

TARVO_COMPONENT(SpinLedger);

namespace {
// Narrows at the int limits instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a
// plain cast would give a negative amount.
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

// Without an evaluator bound_ stays false, so Recover goes on waiting and Rotate ignores spins.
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

// The record as stored (pending while its spin is open or its payment not stored yet, settled after) keeps
// its state: only the game comes off.
bool SpinLedger::Without(const std::string& what, SpinRecord& out) const {
    if (what.empty()) return false;
    auto it = std::find(record_.owed.begin(), record_.owed.end(), what);
    if (it == record_.owed.end()) return false;
    out = record_;
    out.owed.erase(out.owed.begin() + (it - record_.owed.begin()));
    return true;
}

void SpinLedger::BookCredit(PrefsBatch& batch, int coins, const std::string& what) {
    LedgerTotals t = totals_;
    t.other += coins;
    batch.SetString(TotalsKey(MachineName()), LedgerText::Write(t));
    // A bonus game's prize takes the game off what is owed in the same transaction: paid once.
    SpinRecord paid;
    if (Without(what, paid)) batch.SetString(SpinKey(MachineName()), LedgerText::Write(paid));
}

void SpinLedger::CreditBooked(int coins, const std::string& what) {
    totals_.other += coins;
    committedCoins_ += coins;
    if (SpinRecord paid; Without(what, paid)) record_ = paid;
}

std::vector<std::string> SpinLedger::BonusGames(const PayoutForecast& payout) const {
    std::vector<std::string> games;
    const SlotEventBinder* binder = World::Current().FindObjectOfType<SlotEventBinder>();
    if (!binder || !machine_.eval) return games;
    const Tarvo::Machine& m = machine_.eval->machine();
    const SpinResult& r = payout.LastResult();
    std::vector<std::string> events;
    if (r.scatter.Won() && r.scatter.row < static_cast<int>(m.scatterPayEvents.size()))
        events.push_back(m.scatterPayEvents[r.scatter.row]);
    for (const LineWin& w : r.lineWins) {
        const int source =
            w.row < static_cast<int>(m.payTableFullSource.size()) ? m.payTableFullSource[w.row] : -1;
        if (source >= 0 && source < static_cast<int>(m.payTableEvents.size()))
            events.push_back(m.payTableEvents[source]);
    }
    for (const std::string& e : events)
        for (const SlotEventBinding& b : binder->bindings)
            if (!e.empty() && b.event == e)
                for (const auto& call : b.calls.calls()) {
                    if (call.method == "SlotEvents.ShowChestMiniGame") games.push_back("chest");
                    if (call.method == "SlotEvents.ShowFortuneWheel") games.push_back("wheel");
                }
    return games;
}

// Bonus games a spin won and the game never paid (it was killed while they were open) are offered again.
void SpinLedger::OfferOwedGames() {
    SlotEvents* events = SlotEvents::Instance();
    if (!events || record_.owed.empty()) return;
    Log::Write("ledger: " + LedgerNumber(static_cast<std::int64_t>(record_.owed.size())) +
               " bonus games of spin " + LedgerNumber(record_.number) + " not paid; offered again");
    for (const std::string& game : record_.owed) {
        if (game == "chest") events->ShowChestMiniGame();
        if (game == "wheel") events->ShowFortuneWheel();
    }
}

void SpinLedger::AddSnapshot(PrefsBatch& batch) const {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!player || !player->SaveData()) return;
    batch.SetInt(player->saveCoinsKey, player->Coins())
        .SetInt(player->saveLevelKey, player->Level())
        .SetFloat(player->saveLevelProgressKey, player->LevelProgress());
}

PrefsBatch SpinLedger::HeldBatch() const { return held_ ? *held_ : PrefsBatch(); }

// What the ledger keeps in memory is what the store holds: only a commit that went through moves the
// totals and the balance the ledger counts from. One that failed leaves the held saves held, so they go
// out with the next attempt, and the account's values as they stand then (the last entries) win over
// whatever older value is held.
bool SpinLedger::Store(PrefsBatch& batch, const LedgerTotals& totals, const char* what, std::int64_t number) {
    const SlotPlayer* player = SlotPlayer::Instance();
    AddSnapshot(batch);
    if (Prefs().Commit(batch)) {
        if (held_) held_->Clear();
        totals_ = totals;
        if (player) committedCoins_ = player->Coins();
        problem_.clear();
        return true;
    }
    problem_ = Prefs().Problem();
    if (problem_.empty()) problem_ = "the save file refused it";
    retryAt_ = Time::unscaledTime() + retrySeconds;
    Log::Write(std::string("ledger: ") + what + " of spin " + LedgerNumber(number) +
               " could not be stored (" + problem_ + ")");
    return false;
}

std::int64_t SpinLedger::Moved(std::int64_t expected) const {
    const SlotPlayer* player = SlotPlayer::Instance();
    return player ? std::int64_t{player->Coins()} - expected : 0;
}

void SpinLedger::CommitOutside() {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!held_ || open_ || staked_ || !player) return;
    if (!problem_.empty() && Time::unscaledTime() < retryAt_) return;  // a full disk is not asked every frame
    if (unsettled_) {
        CommitSettled();
        return;
    }
    const bool moved = player->Coins() != committedCoins_;
    if (held_->Empty() && !moved) return;
    LedgerTotals next = totals_;
    next.other += Moved(committedCoins_);
    PrefsBatch batch = *held_;
    if (moved) batch.SetString(TotalsKey(MachineName()), LedgerText::Write(next));
    Store(batch, next, "the saves after", totals_.spins);
}

// ---- the spin cycle's hooks

void SpinLedger::Stake() {
    // The order matters: CommitOutside returns at once while staked_ is set, so earlier saves have
    // to go out before the flag goes up. From then on the bet's own coin change stays in the batch
    // for Rotate.
    if (!ready_ || open_ || staked_) return;
    CommitOutside();
    staked_ = true;
    StakedEvent.Raise();
}

// A spin refused after its stake (no coins, no line) took nothing; anything else saved goes out.
void SpinLedger::LateUpdate() {
    // A stake lasts only until the end of its frame. If Rotate has not opened the spin by then,
    // whatever is held goes out as an ordinary save.
    if (!open_) staked_ = false;
    CommitOutside();
}

void SpinLedger::Rotate(const SpinTicket& spin) {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!bound_ || !ready_ || !player || !controls) return;
    if (open_) {
        Log::Write("ledger: spin " + LedgerNumber(record_.number) +
                   " was never settled; closed as it stands");
        settleRecovered_ = false;
        CommitSettled();
    }
    // The last spin's payment goes first: no bet is stored on top of a balance the store has not got.
    if (unsettled_ && !CommitSettled()) {
        Refuse(spin, StoreRefusal());
        return;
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

    SpinRecord rec;
    rec.number = totals_.spins + 1;
    rec.time = WallClock().UnixSeconds();
    rec.spin = spin;
    rec.pay = payout.Of(spin, controls->MiniJackPot(), controls->MaxiJackPot(), controls->MegaJackPot());
    rec.owed = record_.owed;  // games of an earlier spin still unpaid stay owed
    for (std::string& game : BonusGames(payout)) rec.owed.push_back(std::move(game));
    // A balance holds at most 2 147 483 647 coins: a spin whose win would pass that is not played, rather
    // than paid short.
    if (std::int64_t{player->Coins()} + rec.pay.Credit() > INT_MAX) {
        Refuse(spin,
               "Your balance cannot hold this spin's win: a balance holds at most 2 147 483 647 coins. "
               "Nothing was taken.");
        return;
    }

    // Whatever else moved the coins since the last commit is no part of this spin's bet.
    LedgerTotals next = totals_;
    next.other += Moved(committedCoins_ - spin.bet);
    PrefsBatch batch = *held_;
    batch.SetString(SpinKey(name), LedgerText::Write(rec)).SetInt(FreeSpinsKey(name), spin.freeSpinsLeft);
    if (next.other != totals_.other) batch.SetString(TotalsKey(name), LedgerText::Write(next));
    if (!Store(batch, next, "the bet", rec.number)) {
        Refuse(spin, StoreRefusal());
        return;
    }
    record_ = rec;

    staked_ = false;
    open_ = true;
    levelAtRotate_ = player->Level();
    progressAtRotate_ = player->LevelProgress();
    RotatedEvent.Raise(record_);
}

// The bet could not be stored: the spin does not happen. What the cycle took is given back here, where
// it is held with the rest for the next commit, and the cycle is told why.
std::string SpinLedger::StoreRefusal() const {
    return "This spin cannot be stored: " + problem_ + ". Nothing was taken.";
}

void SpinLedger::Refuse(const SpinTicket& spin, const std::string& why) {
    staked_ = false;
    SlotPlayer* player = SlotPlayer::Instance();
    if (spin.freeSpin) {
        if (controls) controls->SetFreeSpinsCount(LedgerInt(std::int64_t{controls->FreeSpins()} + 1));
    } else if (player && spin.bet > 0) {
        player->AddCoins(LedgerInt(spin.bet));
    }
    Log::Write("ledger: " + why);
    if (SlotController* slot = slot_.get()) slot->RefuseSpin(why);
    RefusedEvent.Raise(why);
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
    settleRecovered_ = false;
    CommitSettled();
}

void SpinLedger::CheckPaid() const {
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!player || !controls) return;
    const SpinOutcome& pay = record_.pay;
    const std::int64_t credited = std::int64_t{player->Coins()} - committedCoins_;
    // Free spins won come on top of those left: 4 left and 10 won should show as 14 on the panel.
    const int freeSpins = LedgerInt(std::int64_t{record_.spin.freeSpinsLeft} + pay.freeSpins);
    if (credited != pay.Credit() || controls->FreeSpins() != freeSpins)
        Log::Write("ledger: spin " + LedgerNumber(record_.number) + " credited " + LedgerNumber(credited) +
                   " coins and left " + LedgerNumber(controls->FreeSpins()) + " free spins; its stops pay " +
                   LedgerNumber(pay.Credit()) + " coins and leave " + LedgerNumber(freeSpins));
}

// Stores the open spin's payment with its "settled" mark. When the store refuses, the spin stays pending
// there (its bet taken, nothing paid) while the player sees it paid here: the payment is then tried again
// with every later commit, and no other balance is stored until it lands.
bool SpinLedger::CommitSettled() {
    const std::string name = MachineName();
    SpinRecord rec = record_;
    const SpinOutcome& pay = rec.pay;
    rec.settled = true;

    std::vector<SpinRound> history = History(name);
    history.insert(history.begin(),
                   SpinRound{rec.time, rec.spin.stops, rec.spin.bet, rec.spin.lineBet, rec.spin.lines,
                             rec.spin.freeSpin, pay.Credit(), pay.jackPotCoins, pay.freeSpins});
    if (history.size() > HistoryLength) history.resize(HistoryLength);

    LedgerTotals next = totals_;
    next.spins = rec.number;
    (rec.spin.freeSpin ? next.freeSpins : next.paidSpins) += 1;
    next.bet += rec.spin.bet;
    next.won += pay.coins;
    next.jackpot += pay.jackPotCoins;
    next.jackpots += pay.jackPotCoins > 0 ? 1 : 0;
    next.recovered += settleRecovered_ ? 1 : 0;
    next.other +=
        Moved(committedCoins_ + pay.Credit());  // a credit beyond what the stops pay is no part of them

    PrefsBatch batch = HeldBatch();
    batch.SetString(SpinKey(name), LedgerText::Write(rec))
        .SetString(HistoryKey(name), LedgerText::Write(history))
        .SetString(TotalsKey(name), LedgerText::Write(next))
        .SetInt(FreeSpinsKey(name), controls
                                        ? controls->FreeSpins()
                                        : LedgerInt(std::int64_t{rec.spin.freeSpinsLeft} + pay.freeSpins));
    open_ = false;
    if (!Store(batch, next, "the payment", rec.number)) {
        unsettled_ = true;
        return false;
    }
    unsettled_ = false;
    record_ = rec;
    SettledEvent.Raise(record_);
    return true;
}

// ---- paying a spin the spin cycle did not finish

void SpinLedger::Pay(const SpinOutcome& pay, std::int64_t coinsAlreadyPaid) {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player || !controls) return;
    // Of a credit of 200 with 120 already in the account, 80 are added. Coins paid beyond the
    // credit give a negative rest and are not taken back.
    const std::int64_t rest = pay.Credit() - coinsAlreadyPaid;
    player->SetWinCoinsCount(LedgerInt(pay.Credit()));
    if (rest > 0) player->AddCoins(LedgerInt(rest));
    // Jackpots and free spins are set to their final values, not added to, so it does no harm if
    // the spin cycle had already paid some of them.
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
        settleRecovered_ = false;
        CommitSettled();
    } else if (unsettled_) {
        CommitSettled();  // a last try; if it fails the store keeps the spin pending for the next start
    } else {
        staked_ = false;
        retryAt_ = 0;
        CommitOutside();
    }
    // A spin still open without its account keeps its pending record: the next start pays it in full.
    ReleaseSaves();
}

// ---- the machine's start

void SpinLedger::RestoreFreeSpins() {
    const std::string name = MachineName();
    const std::string key = FreeSpinsKey(name);
    int freeSpins = Prefs().GetInt(key, 0);
    if (std::string bad = Prefs().Damaged(key); !bad.empty()) {
        PrefsDamage::Report(key, bad, "no free spins");
        freeSpins = 0;
    } else if (freeSpins < 0 || freeSpins > MaxKeptFreeSpins) {
        const int used = std::clamp(freeSpins, 0, MaxKeptFreeSpins);
        PrefsDamage::Report(
            key, LedgerNumber(freeSpins) + " free spins (0 to " + LedgerNumber(MaxKeptFreeSpins) + " belong)",
            LedgerNumber(used) + " free spins");
        freeSpins = used;
    }
    if (freeSpins <= 0 || !controls) return;
    // They are played at the lines and bet they were won at, as they would have been without the break.
    if (auto last = LastSpin(name)) {
        controls->SetSelectedLinesCount(last->spin.lines, false);
        controls->SetLineBet(last->spin.lineBet);
    }
    controls->SetFreeSpinsCount(freeSpins);
    Log::Write("ledger: " + LedgerNumber(freeSpins) + " free spins kept from the last visit of " + name);
}

// Records that do not read are never taken for none silently: the player is told, the file is copied
// aside, and a spin that was pending gives its bet back when the bet can still be read.
void SpinLedger::CheckStoredRecords(const std::string& name) {
    auto unreadable = [](const std::string& key, const std::string& text) {
        std::string bad = Prefs().Damaged(key);
        if (bad.empty() && !text.empty()) {
            const std::string start = text.size() > 20 ? text.substr(0, 20) + "..." : text;
            bad = "a record that does not read (\"" + start + "\")";
        }
        return bad;
    };
    const std::string spinKey = SpinKey(name);
    const std::string spinText = Prefs().GetString(spinKey);
    if (!LedgerText::ReadRecord(spinText)) {
        if (std::string bad = unreadable(spinKey, spinText); !bad.empty()) {
            const std::optional<std::int64_t> bet = LedgerText::ReadPendingBet(spinText);
            // The key goes in the same commit as the bet, so a restart does not give it back twice.
            held_->DeleteKey(spinKey);
            PrefsDamage::Report(
                spinKey, bad,
                bet && *bet > 0 ? "its bet of " + Format::Coins(*bet) + " coins given back" : "no spin");
            if (SlotPlayer* player = SlotPlayer::Instance(); player && bet && *bet > 0)
                player->AddCoins(LedgerInt(*bet));
            else
                CommitOutside();
        }
    }
    const std::string totalsKey = TotalsKey(name);
    const std::string totalsText = Prefs().GetString(totalsKey);
    if (!LedgerText::TryReadTotals(totalsText))
        if (std::string bad = unreadable(totalsKey, totalsText); !bad.empty())
            PrefsDamage::Report(totalsKey, bad, "totals counted from zero");
    const std::string historyKey = HistoryKey(name);
    const std::string historyText = Prefs().GetString(historyKey);
    if (!LedgerText::TryReadRounds(historyText))
        if (std::string bad = unreadable(historyKey, historyText); !bad.empty())
            PrefsDamage::Report(historyKey, bad, "an empty history");
}

void SpinLedger::Join(SlotController& slot) {
    if (!controls) controls = slot.controls;
    // machine_.eval points into this object, so eval_ has to live as long as the binding.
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
        // `done` must be called even when the controller is gone, or Recover would wait forever
        // for the stops to be shown.
        if (!s) return done();
        ParallelTween turn;
        for (std::size_t r = 0; r < s->slotGroupsBeh.size() && r < stops.size(); ++r) {
            Ref<SlotGroupBehavior> reel = s->slotGroupsBeh[r];
            if (!reel) continue;
            const int stop = stops[r];
            turn.Add([s, reel, stop](std::function<void()> d) {
                // A reel lost before its turn begins still reports completion, so the others are
                // not left waiting for it.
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
    // The hooks build on each other's flags: Stake holds the bet, Rotate opens the spin, and
    // Settle does nothing unless one is open.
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
    CheckStoredRecords(name);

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
        settleRecovered_ = true;
        const bool stored = CommitSettled();
        if (SlotGuiController* gui = SlotGuiController::Instance())
            gui->ShowMessage("",
                             !stored ? "Your last spin is paid but cannot be stored yet: " + problem_ + "."
                             : credit > 0 ? "Your last spin was paid: " + Format::Coins(credit) + " coins."
                                          : "Your last spin was settled: no win.",
                             recoveredMessageTime, nullptr);
    } else if (last)
        record_ = *last;  // what it still owes, if anything
    RestoreFreeSpins();
    CommitOutside();
    ready_ = true;
    if (machine_.setInputActivity) machine_.setInputActivity(true);
    OfferOwedGames();
}

}  // namespace Tarvo
