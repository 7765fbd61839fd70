/*
 * Holds a machine's bet, free spins, auto play and three jackpots, and keeps the panel's labels in
 * step with them. The numbers change through setters that clamp the value, return early when
 * nothing changed, store it if it is one of the saved ones, and raise an event. Open subscribes
 * the labels to those events before it loads the jackpots. The total bet is not kept but worked
 * out from lines, line bet and hold multiplier on each call. Subscriptions live in subs_ and are
 * dropped on destruction, because their callbacks capture this object.
 */
#include "slot/controls/SlotControls.h"

#include <algorithm>
#include <climits>

#include "input/SceneButton.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Format.h"
#include "player/SlotPlayer.h"
#include "screens/PopUpsController.h"
#include "screens/SlotGuiController.h"
#include "screens/WarningMessController.h"
#include "slot/JackPotGrowth.h"
#include "slot/controls/HoldFeature.h"
#include "slot/controls/SpinButtonBehavior.h"
#include "slot/controls/SpinMachine.h"
#include "slot/lines/LinesController.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(SlotControls);

namespace {
// These are suffixes: the scene name goes in front, so a scene called Abc keeps its mini jackpot
// under Abc_tv_slot_minijackpot. Changing one leaves values saved under the old key unread.
constexpr const char* MiniKey = "_tv_slot_minijackpot";
constexpr const char* MaxiKey = "_tv_slot_maxijackpot";
constexpr const char* MegaKey = "_tv_slot_megajackpot";
constexpr const char* AutoSpinsKey = "_tv_slot_autospins";
constexpr const char* JackPotPartKey = "_tv_slot_jackpot_part";
constexpr int WinCoinsPerSecond = 100;
constexpr float WinShowSeconds = 5;
}  // namespace

void SlotControls::Fields(FieldList<SlotControls>& f) {
    using S = SlotControls;
    f("miniStart", &S::miniStart)("maxiStart", &S::maxiStart)("megaStart", &S::megaStart)(
        "saveData", &S::saveData)("maxLineBet", &S::maxLineBet)("defLineBet", &S::defLineBet)(
        "minLines", &S::minLines)("autoPlayFreeSpins", &S::autoPlayFreeSpins)(
        "defAutoSpins", &S::defAutoSpins)("maxAutoSpins", &S::maxAutoSpins)("coinsFormat", &S::coinsFormat)(
        "megaJackPotWinPuPrefab", &S::megaJackPotWinPuPrefab)(
        "miniJackPotWinPuPrefab", &S::miniJackPotWinPuPrefab)("maxiJackPotWinPuPrefab",
                                                              &S::maxiJackPotWinPuPrefab)(
        "megaJackPotWinPrefab", &S::megaJackPotWinPrefab)("maxiJackPotWinPrefab", &S::maxiJackPotWinPrefab)(
        "miniJackPotWinPrefab", &S::miniJackPotWinPrefab)("jackPotController", &S::jackPotController)(
        "maxiJackPotController", &S::maxiJackPotController)(
        "megaJackPotController", &S::megaJackPotController)("LineBetSumText", &S::LineBetSumText)(
        "TotalBetSumText", &S::TotalBetSumText)("LinesCountText", &S::LinesCountText)(
        "FreeSpinText", &S::FreeSpinText)("FreeSpinCountText", &S::FreeSpinCountText)(
        "AutoSpinsCountText", &S::AutoSpinsCountText)("AutoSpinsLeftText", &S::AutoSpinsLeftText)(
        "InfoText", &S::InfoText)("WinAmountText", &S::WinAmountText)(
        "MegaJackpotAmountText", &S::MegaJackpotAmountText)("MiniJackpotAmountText",
                                                            &S::MiniJackpotAmountText)(
        "MaxiJackpotAmountText", &S::MaxiJackpotAmountText)("spinButton", &S::spinButton)(
        "autoSpinButton", &S::autoSpinButton)("hold", &S::hold)("slot", &S::slot)("linesController",
                                                                                  &S::linesController);
}

// The strings are the names a click event refers to; HideFixedLineButtons compares two of them,
// with the class name in front, so those must change together.
void SlotControls::Methods(MethodList<SlotControls>& m) {
    using S = SlotControls;
    m("LinesPlus_Click", &S::LinesPlus_Click)("LinesMinus_Click", &S::LinesMinus_Click)(
        "LineBetPlus_Click", &S::LineBetPlus_Click)("LineBetMinus_Click", &S::LineBetMinus_Click)(
        "AutoSpinPlus_Click", &S::AutoSpinPlus_Click)("AutoSpinMinus_Click", &S::AutoSpinMinus_Click)(
        "MaxBet_Click", &S::MaxBet_Click)("SetMaxLineBet", &S::SetMaxLineBet)("Spin_Click", &S::Spin_Click)(
        "AutoSpin_Click", &S::AutoSpin_Click)("IncAutoSpinsCounter", &S::IncAutoSpinsCounter)(
        "SetDefaultData", &S::SetDefaultData)("JPWinCancel", &S::JPWinCancel)("AddFreeSpins",
                                                                              &S::AddFreeSpins);
}

// Each maximum is corrected before the default that is clamped to it, because std::clamp is
// undefined when its upper bound is below its lower one. With maxLineBet 0 and defLineBet 5, both
// end as 1.
void SlotControls::OnValidate() {
    miniStart = std::max(0, miniStart);
    maxiStart = std::max(0, maxiStart);
    megaStart = std::max(0, megaStart);
    maxLineBet = std::max(1, maxLineBet);
    defLineBet = std::clamp(defLineBet, 1, maxLineBet);
    minLines = std::max(1, minLines);
    maxAutoSpins = std::max(1, maxAutoSpins);
    defAutoSpins = std::clamp(defAutoSpins, 1, maxAutoSpins);
}

// The sum is formed in 64 bits and then clamped, so INT_MAX plus 1 stays INT_MAX instead of
// overflowing. The Add methods rely on this before their setter applies its own range.
int SlotControls::SatAdd(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }

int SlotControls::ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// ---- derived values

bool SlotControls::UseHold() const {
    HoldFeature* h = hold.get();
    return h && h->enabled() && h->gameObject().activeInHierarchy();
}

// Gives 1, the plain bet, unless the hold feature is active and has exactly one button per reel.
// TotalBet and BetThatFits both use it, so the charge and the suggested bet agree.
int SlotControls::HoldMultipler() const {
    if (!UseHold()) return 1;
    // Charging for held reels that the machine would spin anyway costs coins for nothing.
    int reels = slot ? slot->ReelsCount() : -1;
    // Without a machine reels is -1, which no button count equals, so that case also ends at 1.
    // The flag limits the log to one line, since this runs on every total bet calculation.
    if (hold->Length() != reels) {
        if (!holdMismatchLogged_) {
            holdMismatchLogged_ = true;
            Log::Write("hold: " + std::to_string(hold->Length()) + " buttons for " + std::to_string(reels) +
                       " reels; holding is off on this machine");
        }
        return 1;
    }
    return hold->GetMultiplier();
}

std::int64_t SlotControls::TotalBet() const {
    // Casting the first factor makes the whole product 64-bit. 20 lines at 5 with a multiplier of
    // 2 cost 200.
    return static_cast<std::int64_t>(selectedLines_) * lineBet_ * HoldMultipler();
}

// The active scene's name separates the saved values of one machine scene from another's. It is
// read on each call, so keys follow the scene active at that moment.
std::string SlotControls::Prefix() const { return SceneManager::GetActiveScene().name(); }

int SlotControls::GetJackPotCoins(JackPotType jackPotType) const {
    switch (jackPotType) {
        case JackPotType::Mini:
            return mini_;
        case JackPotType::Maxi:
            return maxi_;
        case JackPotType::Mega:
            return mega_;
        default:
            return 0;
    }
}

int SlotControls::PayLinesCount() const { return linesController ? linesController->LinesCount() : 0; }

int SlotControls::FewestLines() const {
    const int lines = PayLinesCount();
    // minLines is cut to the lines the machine has: 25 on a 20-line machine gives 20. The early 0
    // also keeps the clamp's bounds in order.
    return lines <= 0 ? 0 : std::clamp(minLines, 1, lines);
}

// Only proposes a bet and changes nothing. The current line bet and lines are its ceiling. An
// empty result means either that the current bet already fits or that even the smallest is too
// dear, so a caller must tell the two apart.
std::optional<BetChoice> SlotControls::BetThatFits(std::int64_t coins) const {
    return BetChoice::Fitting(coins, lineBet_, selectedLines_, FewestLines(), HoldMultipler());
}

// ---- setters

void SlotControls::SetLineBet(int count) {
    // The inner max keeps the clamp's bounds valid even if maxLineBet was set below 1 after
    // validation.
    count = std::clamp(count, 1, std::max(1, maxLineBet));
    if (count == lineBet_) return;
    lineBet_ = count;
    // The value is assigned before either event is raised, so a listener that reads TotalBet gets
    // the new amount. The event's total is cut to the int range, while TotalBet itself stays
    // 64-bit.
    ChangeLineBetEvent.Raise(lineBet_);
    ChangeTotalBetEvent.Raise(ClampToInt(TotalBet()));
}

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    int lines = PayLinesCount();
    // Without pay lines nothing can be selected; the spin refuses.
    count = lines <= 0 ? 0 : std::clamp(count, std::clamp(minLines, 1, lines), lines);
    // An unchanged count raises nothing, and the new burn flag is then not passed on either.
    if (count == selectedLines_) return;
    selectedLines_ = count;
    ChangeSelectedLinesEvent.Raise(selectedLines_, burn);
    ChangeTotalBetEvent.Raise(ClampToInt(TotalBet()));
}

void SlotControls::SetFreeSpinsCount(int count) {
    count = std::max(0, count);
    if (count == freeSpins_) return;
    freeSpins_ = count;
    ChangeFreeSpinsEvent.Raise(freeSpins_);
}

// This is the length of an auto run, which is saved. SetAutoSpinsCounter holds the progress within
// a run, which is not.
void SlotControls::SetAutoSpinsCount(int count) {
    count = std::clamp(count, 1, std::max(1, maxAutoSpins));
    if (count == autoSpinCount_) return;
    autoSpinCount_ = count;
    StoreInt(AutoSpinsKey, autoSpinCount_);
    ChangeAutoSpinsEvent.Raise(autoSpinCount_);
}

void SlotControls::SetAutoSpinsCounter(int count) {
    count = std::max(0, count);
    if (count == autoSpinsCounter_) return;
    autoSpinsCounter_ = count;
    // Listeners get the progress and the run length together, for example 3 and 10.
    ChangeAutoSpinsCounterEvent.Raise(autoSpinsCounter_, autoSpinCount_);
}

// Shared by the three jackpots; the caller passes the amount to change with its start, key and
// event. The start is a floor: with a start of 500, a count of 200 sets 500. An equal amount is
// neither stored nor raised.
void SlotControls::SetJackPot(int& amount, int start, int count, const char* suffix, Event<int>& changed) {
    count = std::max(start, count);
    if (count == amount) return;
    amount = count;
    StoreInt(suffix, amount);
    changed.Raise(amount);
}

void SlotControls::SetMiniJackPotCount(int count) {
    SetJackPot(mini_, miniStart, count, MiniKey, ChangeMiniJackPotEvent);
}
void SlotControls::SetMaxiJackPotCount(int count) {
    SetJackPot(maxi_, maxiStart, count, MaxiKey, ChangeMaxiJackPotEvent);
}
void SlotControls::SetMegaJackPotCount(int count) {
    SetJackPot(mega_, megaStart, count, MegaKey, ChangeMegaJackPotEvent);
}

void SlotControls::SetJackPotCount(int count, JackPotType jackPotType) {
    switch (jackPotType) {
        case JackPotType::Mini:
            SetMiniJackPotCount(count);
            break;
        case JackPotType::Maxi:
            SetMaxiJackPotCount(count);
            break;
        case JackPotType::Mega:
            SetMegaJackPotCount(count);
            break;
        default:
            break;
    }
}

// Writes the start amount to the saved data only. The amount in memory, its label and its event
// stay untouched, so GetJackPotCoins still returns the old amount until a setter changes it.
void SlotControls::StoreJackPotStart(JackPotType jackPotType) {
    switch (jackPotType) {
        case JackPotType::Mini:
            return StoreInt(MiniKey, miniStart);
        case JackPotType::Maxi:
            return StoreInt(MaxiKey, maxiStart);
        case JackPotType::Mega:
            return StoreInt(MegaKey, megaStart);
        default:
            return;
    }
}

// Keeps the fraction of a coin that JackPotGrowth carries between spins, in ten-thousandths from 0
// to 9999. No event is raised, as only whole coins are shown.
void SlotControls::SetJackPotPart(int part) {
    part = std::clamp(part, 0, JackPotGrowth::PartsPerCoin - 1);
    if (part == jackPotPart_) return;
    jackPotPart_ = part;
    StoreInt(JackPotPartKey, part);
}

// All saving in these setters passes through here, so with saveData off the values still change
// and raise events but are not written.
void SlotControls::StoreInt(const char* suffix, int value) {
    if (saveData) saves.SetInt(Prefix() + suffix, value);
}

// ---- shortcuts

void SlotControls::AddSelectedLinesCount(int count, bool burn) {
    SetSelectedLinesCount(SatAdd(selectedLines_, count), burn);
}
void SlotControls::AddLineBet(int count) { SetLineBet(SatAdd(lineBet_, count)); }
void SlotControls::AddAutoSpins(int count) { SetAutoSpinsCount(SatAdd(autoSpinCount_, count)); }
void SlotControls::AddFreeSpins(int count) { SetFreeSpinsCount(SatAdd(freeSpins_, count)); }
void SlotControls::AddMiniJackPot(int count) { SetMiniJackPotCount(SatAdd(mini_, count)); }
void SlotControls::AddMaxiJackPot(int count) { SetMaxiJackPotCount(SatAdd(maxi_, count)); }
void SlotControls::AddMegaJackPot(int count) { SetMegaJackPotCount(SatAdd(mega_, count)); }
void SlotControls::IncAutoSpinsCounter() { SetAutoSpinsCounter(SatAdd(autoSpinsCounter_, 1)); }

// The lines are chosen through the lines controller, not by SetSelectedLinesCount, while the line
// bet uses its own setter and so raises the usual events.
void SlotControls::MaxBet_Click() {
    if (linesController) linesController->SelectAllLines(true);
    SetLineBet(maxLineBet);
}

// ---- loads

void SlotControls::LoadJackPot(const char* suffix, int start, void (SlotControls::*set)(int)) {
    std::string key = Prefix() + suffix;
    int v = saveData && Prefs().HasKey(key) ? Prefs().GetInt(key, start) : start;
    // A jackpot that did not read, or below zero, starts again; the player is told.
    const std::string bad = saveData ? Prefs().Damaged(key) : std::string();
    // Only damaged or negative values are reported. A negative one has no damage text, so the
    // message is built from the number; v is replaced afterwards so that the report can still
    // quote it.
    if (!bad.empty() || (saveData && v < 0)) {
        PrefsDamage::Report(key, bad.empty() ? "a negative jackpot (" + std::to_string(v) + ")" : bad,
                            "the jackpot's start, " + Format::Coins(start));
        v = start;
    }
    (this->*set)(v);
}

void SlotControls::LoadMiniJackPot() { LoadJackPot(MiniKey, miniStart, &SlotControls::SetMiniJackPotCount); }
void SlotControls::LoadMaxiJackPot() { LoadJackPot(MaxiKey, maxiStart, &SlotControls::SetMaxiJackPotCount); }
void SlotControls::LoadMegaJackPot() { LoadJackPot(MegaKey, megaStart, &SlotControls::SetMegaJackPotCount); }

// Goes through the setters, so labels and saved values follow. The selected lines, the free spins
// and the carried jackpot fraction are left as they are.
void SlotControls::SetDefaultData() {
    SetMiniJackPotCount(miniStart);
    SetMaxiJackPotCount(maxiStart);
    SetMegaJackPotCount(megaStart);
    SetLineBet(defLineBet);
    SetAutoSpinsCount(defAutoSpins);
}

// ---- actions

bool SlotControls::ApplyBet() {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player) return false;
    std::int64_t total = TotalBet();
    // A bet equal to the coins is accepted and leaves 0. Past this check the remainder lies
    // between 0 and the present coins.
    if (total < 0 || total > player->Coins()) return false;
    player->SetCoinsCount(static_cast<int>(player->Coins() - total));
    return true;
}

// Uses up one free spin and returns true, or returns false with none left. It does not touch the
// player's coins.
bool SlotControls::ApllyFreeSpin() {
    if (freeSpins_ <= 0) return false;
    SetFreeSpinsCount(freeSpins_ - 1);
    return true;
}

// auto_ is cleared before the event, because RefreshAutoSpinsLeft reads it and must find auto play
// off to blank its label. The spin counter keeps its value until the next StartAuto.
void SlotControls::ResetAutoSpinsMode() {
    auto_ = false;
    if (autoSpinButton) autoSpinButton->Release();
    ChangeAutoStateEvent.Raise(false);
}

void SlotControls::SetControlActivity(bool activity, bool startButtonAcivity) {
    for (auto& b : buttons)
        if (b) b->interactable = activity;
    if (linesController) linesController->SetControlActivity(activity);
    // The spin button may also be among the collected buttons, so its own flag is applied last to
    // win over the general one.
    if (spinButton) spinButton->interactable = startButtonAcivity;
}

// A machine played on all its lines has nothing for LINES - and + to do; a button that answers no
// press looks broken, so it goes.
void SlotControls::HideFixedLineButtons() {
    const int lines = PayLinesCount();
    // Buttons go only when the fewest lines equal all lines, as with minLines 20 on 20 lines. With
    // no pay lines they stay.
    if (lines <= 0 || FewestLines() < lines) return;
    for (auto& b : buttons) {
        if (!b) continue;
        // A button is recognised by the method its click calls, not by its object's name, so one
        // found this way is hidden wherever it sits on the panel.
        for (const auto& call : b->clickEvent.calls())
            if (call.method == "SlotControls.LinesMinus_Click" ||
                call.method == "SlotControls.LinesPlus_Click")
                b->gameObject().SetActive(false);
    }
}

// The counter returns to 0 and auto_ is set before the spin press, so code run by that press
// already sees a fresh run in auto mode.
void SlotControls::StartAuto() {
    SetAutoSpinsCounter(0);
    auto_ = true;
    if (autoSpinButton && !autoSpinButton->Pressed) autoSpinButton->SetPressed();
    if (slot) slot->SpinPress();
    ChangeAutoStateEvent.Raise(true);
}

// While auto play runs, a call stops it whatever the flag says; the flag matters only for
// starting.
void SlotControls::TrySetAuto(bool flag) {
    if (auto_)
        ResetAutoSpinsMode();
    else if (flag)
        StartAuto();
}

// During auto play a click only ends the mode and does not press for another spin.
void SlotControls::Spin_Click() {
    if (auto_)
        ResetAutoSpinsMode();
    else if (slot)
        slot->SpinPress();
}

void SlotControls::AutoSpin_Click() {
    if (auto_)
        ResetAutoSpinsMode();
    else
        StartAuto();
}

// Picks the prefabs, the reference slots and the display for one jackpot, then creates the
// celebration and the pop-up independently, so either can appear without the other. Both results
// are kept in members so that JPWinCancel can reach them.
void SlotControls::JPWinShow(int jackPotCoins, JackPotType jackPotType) {
    const Template* celebration = nullptr;
    const Template* popup = nullptr;
    Ref<GameObject>* go = nullptr;
    Ref<PopUpsController>* pu = nullptr;
    // The common display is the fallback: mega and maxi replace it when they have their own, mini
    // uses it as it is.
    Transform* display = jackPotController.get();
    switch (jackPotType) {
        case JackPotType::Mega:
            celebration = &megaJackPotWinPrefab, popup = &megaJackPotWinPuPrefab;
            go = &megaJackPotWinGO, pu = &megaJackPotWinPu;
            if (megaJackPotController) display = megaJackPotController.get();
            break;
        case JackPotType::Maxi:
            celebration = &maxiJackPotWinPrefab, popup = &maxiJackPotWinPuPrefab;
            go = &maxiJackPotWinGO, pu = &maxiJackPotWinPu;
            if (maxiJackPotController) display = maxiJackPotController.get();
            break;
        case JackPotType::Mini:
            celebration = &miniJackPotWinPrefab, popup = &miniJackPotWinPuPrefab;
            go = &miniJackPotWinGO, pu = &miniJackPotWinPu;
            break;
        default:
            return;
    }
    // Without a display there is nowhere to put the celebration, so it is skipped, but the pop-up
    // can still show.
    if (celebration->valid() && display) *go = celebration->Instantiate(display);
    if (popup->valid())
        if (SlotGuiController* gui = SlotGuiController::Instance())
            *pu = gui->ShowMessage(*popup, "", std::to_string(jackPotCoins), WinShowSeconds, nullptr);
}

void SlotControls::JPWinCancel() {
    // Pop-ups of all three kinds are closed, and an empty reference is passed over.
    for (auto* pu : {&megaJackPotWinPu, &maxiJackPotWinPu, &miniJackPotWinPu})
        if (PopUpsController* p = pu->get()) p->CloseWindow();
    for (auto* go : {&megaJackPotWinGO, &maxiJackPotWinGO, &miniJackPotWinGO})
        if (GameObject* g = go->get()) {
            Destroy(g);
            go->reset();
            return;
        }
}

// ---- opening and labels

void SlotControls::Start() { StartRoutine(Open()); }

void SlotControls::RefreshAutoSpinsLeft() {
    if (!AutoSpinsLeftText) return;
    // The spin under way counts as played from its start.
    AutoSpinsLeftText->text =
        auto_ ? std::to_string(std::max(0, autoSpinCount_ - autoSpinsCounter_)) + " left" : std::string();
}

// Runs as a routine because the player may not exist yet. Until it does, nothing here is
// subscribed or loaded and ready_ is not set by this routine.
Routine SlotControls::Open() {
    while (!SlotPlayer::Instance()) co_await WaitEndOfFrame();
    SlotPlayer& player = *SlotPlayer::Instance();

    if (spinButton)
        if (auto* sb = spinButton->GetComponent<SpinButtonBehavior>()) {
            spinButtonBehavior = sb;
            subs_.push_back(sb->TrySetAutoEvent.Subscribe([this](bool f) { TrySetAuto(f); }));
            subs_.push_back(sb->ClickEvent.Subscribe([this] { Spin_Click(); }));
        }
    buttons.clear();
    for (SceneButton* b : GetComponentsInChildren<SceneButton>(true)) buttons.emplace_back(b);
    // Needs the list filled just above, since it searches buttons for the two line controls.
    HideFixedLineButtons();

    auto setText = [](Ref<TextMesh>& t, const std::string& s) {
        if (t) t->text = s;
    };
    subs_.push_back(ChangeFreeSpinsEvent.Subscribe([this](int) { RefreshFreeSpins(); }));
    subs_.push_back(ChangeAutoSpinsEvent.Subscribe(
        [this, setText](int c) mutable { setText(AutoSpinsCountText, std::to_string(c)); }));
    subs_.push_back(ChangeTotalBetEvent.Subscribe(
        [this, setText](int c) mutable { setText(TotalBetSumText, std::to_string(c)); }));
    subs_.push_back(ChangeLineBetEvent.Subscribe(
        [this, setText](int c) mutable { setText(LineBetSumText, std::to_string(c)); }));
    subs_.push_back(ChangeSelectedLinesEvent.Subscribe(
        [this, setText](int c, bool) mutable { setText(LinesCountText, std::to_string(c)); }));
    // The tweens are created further down and stay empty when their label is not set, hence the
    // checks. The player is a separate object, so this subscription has to be released in
    // OnDestroy.
    subs_.push_back(player.ChangeWinCoinsEvent.Subscribe([this](int win) {
        if (winCoinsTween) winCoinsTween->Tween(win, WinCoinsPerSecond);
        if (infoCoinsTween) infoCoinsTween->Tween(win, WinCoinsPerSecond);
    }));
    subs_.push_back(ChangeMiniJackPotEvent.Subscribe(
        [this, setText](int c) mutable { setText(MiniJackpotAmountText, std::to_string(c)); }));
    subs_.push_back(ChangeMaxiJackPotEvent.Subscribe(
        [this, setText](int c) mutable { setText(MaxiJackpotAmountText, std::to_string(c)); }));
    subs_.push_back(ChangeMegaJackPotEvent.Subscribe(
        [this, setText](int c) mutable { setText(MegaJackpotAmountText, std::to_string(c)); }));

    // The label subscriptions are in place by now, so a load that changes an amount updates its
    // label. One that matches the amount already held raises nothing, and the closing Refresh
    // covers that case.
    LoadMiniJackPot();
    LoadMaxiJackPot();
    LoadMegaJackPot();
    // The setter pulls a stored fraction back into range, so 12000 would become 9999.
    if (const std::string key = Prefix() + JackPotPartKey; saveData && Prefs().HasKey(key))
        SetJackPotPart(Prefs().GetInt(key, 0));
    LoadLineBet();

    // A new hold multiplier changes the total bet without passing through a bet setter, so no
    // total bet event comes from here and the labels are refreshed directly.
    if (hold) subs_.push_back(hold->ChangeBetMultiplierEvent.Subscribe([this](int) { RefreshBetLabels(); }));

    // Builds a counter that writes its running value into a label, or nothing when the label is
    // not set. The callback checks its own reference to the label on every step before writing.
    auto countUp = [this](Ref<TextMesh>& label) -> std::unique_ptr<TweenIntValue> {
        TextMesh* t = label.get();
        if (!t) return nullptr;
        Ref<TextMesh> target = t;
        return std::make_unique<TweenIntValue>(&t->gameObject(), 0, 0.5f, 2.0f, true, [this, target](int v) {
            if (target) target->text = v < 1 ? "0" : Coins(v);
        });
    };
    winCoinsTween = countUp(WinAmountText);
    infoCoinsTween = countUp(InfoText);

    autoSpinsCounter_ = 0;
    // The second argument is the run length, so this label keeps showing the spins chosen while
    // RefreshAutoSpinsLeft shows those remaining.
    subs_.push_back(ChangeAutoSpinsCounterEvent.Subscribe([this, setText](int, int count) mutable {
        setText(AutoSpinsCountText, std::to_string(count));
        RefreshAutoSpinsLeft();
    }));
    subs_.push_back(ChangeAutoStateEvent.Subscribe([this](bool) { RefreshAutoSpinsLeft(); }));

    LoadFreeSpins();
    LoadAutoSpins();

    RefreshInfo();
    // Subscribed after the first RefreshInfo, so from here on the hint follows each change of the
    // selected lines. It replaces whatever win count InfoText was showing.
    subs_.push_back(ChangeSelectedLinesEvent.Subscribe([this](int, bool) { RefreshInfo(); }));
    ready_ = true;
    Refresh();
}

std::string SlotControls::Coins(int v) const {
    // the pattern's unused leading groups leave spaces that would push a centred label aside
    std::string s = Format::Custom(v, coinsFormat);
    // For a text of spaces alone the search returns npos, which min cuts to the length, so the
    // result is empty.
    return s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
}

void SlotControls::RefreshInfo() {
    if (InfoText) InfoText->text = selectedLines_ > 0 ? "Click to SPIN to start!" : "Select any slot line!";
}

void SlotControls::RefreshBetLabels() {
    if (!SlotPlayer::Instance()) return;
    if (LineBetSumText) LineBetSumText->text = std::to_string(lineBet_);
    if (TotalBetSumText) TotalBetSumText->text = std::to_string(ClampToInt(TotalBet()));
    if (LinesCountText) LinesCountText->text = std::to_string(selectedLines_);
}

// At zero both labels are blanked instead of showing a 0.
void SlotControls::RefreshFreeSpins() {
    if (FreeSpinText) FreeSpinText->text = freeSpins_ > 0 ? "Free" : "";
    if (FreeSpinCountText) FreeSpinCountText->text = freeSpins_ > 0 ? std::to_string(freeSpins_) : "";
}

// Writes the labels straight from the current values, because the events fire only on a change and
// a value that never changed would leave its label unset.
void SlotControls::Refresh() {
    if (MiniJackpotAmountText) MiniJackpotAmountText->text = Coins(mini_);
    if (MaxiJackpotAmountText) MaxiJackpotAmountText->text = Coins(maxi_);
    if (MegaJackpotAmountText) MegaJackpotAmountText->text = Coins(mega_);
    RefreshBetLabels();
    if (AutoSpinsCountText) AutoSpinsCountText->text = std::to_string(autoSpinCount_);
    RefreshFreeSpins();
    if (WinAmountText) WinAmountText->text = "0";
}

void SlotControls::OnDestroy() {
    // Subscriptions go first, so no win event can restart a tween while the two are being
    // cancelled. The tween callbacks capture this object too, so they must be stopped before it is
    // gone.
    subs_.clear();
    for (auto* t : {&winCoinsTween, &infoCoinsTween}) {
        if (*t) SimpleTween::Cancel((*t)->tweenId(), false);
        t->reset();
    }
}

}  // namespace Tarvo
