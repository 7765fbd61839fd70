/*
 * Runs one slot machine from start-up through each spin to its payout. Awake applies a machine
 * file over the scene's values, and Start then builds reels, pay table, win calculator and
 * generator from the result, so that order matters. A press goes through RunSlots, which takes a
 * free spin or the bet, to RunSlotsAsync, which turns the reels by RotateSlots, evaluates,
 * credits, shows the win and may call RunSlots again. slotsRunned blocks a second spin meanwhile,
 * while ticket_ and payout_ carry the spin's facts to event subscribers. BuildMachine turns the
 * live state back into a Machine for win calculation and the designer statistics.
 */
#include "slot/spin/SlotController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "audio/SlotSoundController.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"
#include "slot/JackPotGrowth.h"
#include "slot/WinPrefabLookup.h"
#include "slot/controls/HoldFeature.h"
#include "slot/controls/SlotControls.h"
#include "slot/controls/SlotMenuController.h"
#include "slot/events/SlotEvents.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/maths/MachineFile.h"
#include "slot/maths/Wide.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/winshow/WinController.h"
#include "tween/ParallelTween.h"

namespace Tarvo {

TARVO_COMPONENT(SlotController);

namespace {
constexpr float kReelPoll = 0.2f;   // reels and the win show
constexpr float kPopUpPoll = 0.1f;  // pop-ups and mini-games
constexpr float kRefusalTime = 4;   // a spin the store refused: longer, it is news the player must read
constexpr float kBigWinTime = 3;
constexpr float kJackPotShowLong = 5;  // free spins or auto spins follow: the show closes by itself
constexpr float kJackPotShowShort = 3;

// Narrows 64-bit amounts to the int the panel and player calls here work with. Values past the int
// maximum stick there instead of wrapping, and a negative amount becomes 0.
int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}
}  // namespace

// Pairs each name with the member it stands for. payTable and payTableFull are listed like the
// rest, but CreateFullPaytable overwrites both at start-up, so a value given to payTableFull here
// does not last.
void SlotController::Fields(FieldList<SlotController>& f) {
    using S = SlotController;
    f("menuController", &S::menuController)("controls", &S::controls)("winController", &S::winController)(
        "slotIcons", &S::slotIcons)("winSymbolBehaviors", &S::winSymbolBehaviors)("payTable", &S::payTable)(
        "payTableFull", &S::payTableFull)("scatter_id", &S::scatter_id)("wild_id", &S::wild_id)(
        "useWild", &S::useWild)("useScatter", &S::useScatter)("scatterPayTable", &S::scatterPayTable)(
        "tilePrefab", &S::tilePrefab)("particlesStars", &S::particlesStars)("BigWinPrefab", &S::BigWinPrefab)(
        "slotGroupsBeh", &S::slotGroupsBeh)("bottomJumpTarget", &S::bottomJumpTarget)(
        "topJumpTarget", &S::topJumpTarget)("inRotType", &S::inRotType)("inRotTime", &S::inRotTime)(
        "inRotAngle", &S::inRotAngle)("outRotType", &S::outRotType)("outRotTime", &S::outRotTime)(
        "outRotAngle", &S::outRotAngle)("mainRotateType", &S::mainRotateType)(
        "mainRotateTime", &S::mainRotateTime)("mainRotateTimeRandomize", &S::mainRotateTimeRandomize)(
        "winLineFlashing", &S::winLineFlashing)("winSymbolParticles", &S::winSymbolParticles)(
        "RandomGenerator", &S::RandomGenerator)("useLineBetMultiplier", &S::useLineBetMultiplier)(
        "useLineBetFreeSpinMultiplier", &S::useLineBetFreeSpinMultiplier)(
        "debugPredictSymbols", &S::debugPredictSymbols)("jp_symbol_id", &S::jp_symbol_id)(
        "useMiniJacPot", &S::useMiniJacPot)("miniJackPotCount", &S::miniJackPotCount)(
        "useMaxiJacPot", &S::useMaxiJacPot)("maxiJackPotCount", &S::maxiJackPotCount)(
        "useMegaJacPot", &S::useMegaJacPot)("megaJackPotCount", &S::megaJackPotCount)(
        "jackPotIncType", &S::jackPotIncType)("jackPotIncValue", &S::jackPotIncValue)(
        "useLineBetProgressMultiplier", &S::useLineBetProgressMultiplier)(
        "loseSpinLevelProgress", &S::loseSpinLevelProgress)("winSpinLevelProgress", &S::winSpinLevelProgress)(
        "slotTilesCount", &S::slotTilesCount)("useWildInFirstPosition", &S::useWildInFirstPosition)(
        "linebet", &S::linebet)("machineFile", &S::machineFile)("autoWinWait", &S::autoWinWait);
}

void SlotController::Methods(MethodList<SlotController>& m) { m("SpinPress", &SlotController::SpinPress); }

// The current slot is set at the end of Start, once the reels and generator exist, so callers must
// expect null before that and after OnDestroy.
SlotController* SlotController::CurrentSlot() { return Singleton<SlotController>::Instance(); }
void SlotController::SetCurrentSlot(SlotController* slot) { Singleton<SlotController>::Set(slot); }
SlotSoundController* SlotController::MSound() { return SlotSoundController::Instance(); }
SlotPlayer* SlotController::MPlayer() { return SlotPlayer::Instance(); }
SlotGuiController* SlotController::MGUI() { return SlotGuiController::Instance(); }

// ---- designer values and the machine file -----------------------------------------------------------------

// The maths a machine file and this controller share, field by field; `copy` takes (file's, ours) and
// goes whichever way the caller needs.
template <class M, class S, class Copy>
void SlotController::Settings(M& m, S& s, Copy copy) {
    // M and S are deduced with their constness, so one list serves ApplyMachine, which writes
    // ours, and BuildMachine, which writes the machine. A field added here travels both ways; one
    // left out is lost in both.
    copy(m.payTable, s.payTable);
    copy(m.payTableEvents, s.payTableEvents_);
    copy(m.scatterPayTable, s.scatterPayTable);
    copy(m.scatterPayEvents, s.scatterPayEvents_);
    copy(m.useWild, s.useWild);
    copy(m.wild_id, s.wild_id);
    copy(m.useWildInFirstPosition, s.useWildInFirstPosition);
    copy(m.useScatter, s.useScatter);
    copy(m.scatter_id, s.scatter_id);
    copy(m.jp_symbol_id, s.jp_symbol_id);
    copy(m.useMiniJacPot, s.useMiniJacPot);
    copy(m.useMaxiJacPot, s.useMaxiJacPot);
    copy(m.useMegaJacPot, s.useMegaJacPot);
    copy(m.miniJackPotCount, s.miniJackPotCount);
    copy(m.maxiJackPotCount, s.maxiJackPotCount);
    copy(m.megaJackPotCount, s.megaJackPotCount);
    copy(m.jackPotIncType, s.jackPotIncType);
    copy(m.jackPotIncValue, s.jackPotIncValue);
    copy(m.useLineBetMultiplier, s.useLineBetMultiplier);
    copy(m.useLineBetFreeSpinMultiplier, s.useLineBetFreeSpinMultiplier);
    copy(m.useLineBetProgressMultiplier, s.useLineBetProgressMultiplier);
}

// The same for what the panel keeps: the jackpots' start amounts and the bets.
template <class M, class P, class Copy>
void SlotController::PanelSettings(M& m, P& panel, Copy copy) {
    copy(m.miniStart, panel.miniStart);
    copy(m.maxiStart, panel.maxiStart);
    copy(m.megaStart, panel.megaStart);
    copy(m.maxLineBet, panel.maxLineBet);
    copy(m.defLineBet, panel.defLineBet);
    copy(m.minLines, panel.minLines);
}

// Brings designer or file values into the ranges the spin code relies on. The jackpot counts must
// be settled from mini to mega, because each floor uses the tier just below it when that tier is
// in use: with all three on and counts 3, 2, 4, maxi becomes 4 and then mega becomes 5.
void SlotController::Validate() {
    // A percentage: RotateSlots divides it by 100, so the top value 20 reaches the reels as 0.2.
    mainRotateTimeRandomize = std::clamp(mainRotateTimeRandomize, 0, 20);
    inRotTime = std::clamp(inRotTime, 0.0f, 1.0f);
    outRotTime = std::clamp(outRotTime, 0.0f, 1.0f);
    inRotAngle = std::clamp(inRotAngle, 0.0f, 10.0f);
    outRotAngle = std::clamp(outRotAngle, 0.0f, 10.0f);
    jackPotIncValue = std::max(0, jackPotIncValue);
    miniJackPotCount = std::max(1, miniJackPotCount);
    maxiJackPotCount = std::max(useMiniJacPot ? miniJackPotCount + 1 : 1, maxiJackPotCount);
    megaJackPotCount = std::max(useMaxiJacPot ? maxiJackPotCount + 1 : 1, megaJackPotCount);
    for (auto& s : scatterPayTable) s.payMult = std::max(1, s.payMult);
}

// Overwrites the scene's maths with the file's. It has to run before Start, which builds the reel
// cylinders and the generator's data from the strips set here.
void SlotController::ApplyMachine(const Machine& m) {
    // From now on BuildMachine reports the file's pay lines instead of the scene's, and
    // MachineFileMismatch has something to compare.
    fromFile_ = true;
    std::vector<SlotIcon> icons;
    // The file sets the number of symbols: with 8 scene icons and 10 in the file, the last two
    // start from an empty SlotIcon; with 12 in the scene, the last two are dropped. Symbol ids
    // index this list, so its order must follow the file.
    for (std::size_t i = 0; i < m.slotIcons.size(); ++i) {
        const MachineSymbol& sym = m.slotIcons[i];
        // the scene's own entry keeps its look (sprites, win behaviours); the file decides the rest
        SlotIcon icon = i < slotIcons.size() ? slotIcons[i] : SlotIcon();
        icon.name = sym.name;
        icon.useWildSubstitute = sym.useWildSubstitute;
        // The file's sprites fill gaps and do not replace a sprite the scene already has. A
        // missing blur name falls back to the icon's name plus the blur suffix.
        if (!icon.iconSprite && !sym.iconSprite.empty()) icon.iconSprite = Sprite::Find(sym.iconSprite);
        if (!icon.iconBlur && !sym.iconSprite.empty())
            icon.iconBlur =
                Sprite::Find(sym.iconBlur.empty() ? sym.iconSprite + Sprite::kBlurSuffix : sym.iconBlur);
        icons.push_back(std::move(icon));
    }
    slotIcons = std::move(icons);
    // Cleared first so that applying another machine replaces the rows and stops instead of
    // appending to them.
    fileRows_.clear();
    startStops_.clear();
    for (const auto& r : m.reels) {
        fileRows_.push_back(r.rows);
        startStops_.push_back(r.startStop);
    }
    // Covers the reels both sides have. A surplus scene reel keeps its own strip, and
    // MachineFileMismatch later reports the differing count.
    for (std::size_t r = 0; r < slotGroupsBeh.size() && r < m.reels.size(); ++r)
        if (SlotGroupBehavior* reel = slotGroupsBeh[r].get()) reel->symbOrder = m.reels[r].symbOrder;
    Settings(m, *this, [](const auto& file, auto& mine) { mine = file; });
    fileLines_ = m.payLines;
    if (SlotControls* c = controls.get()) {
        PanelSettings(m, *c, [](const auto& file, auto& panel) { panel = file; });
        c->OnValidate();
    }
    // Runs last because the values copied above come straight from the file and have not been
    // through the clamps yet.
    Validate();
}

// Takes a snapshot of the component's present state, the reverse of ApplyMachine. Nothing here is
// changed, so the statistics can call it at any time and see current designer values.
Machine SlotController::BuildMachine() const {
    Machine m;
    // A slot without a machine file goes by the name of its scene.
    m.name = machineFile.empty() ? SceneManager::GetActiveScene().name() : machineFile;
    for (const SlotIcon& icon : slotIcons) {
        MachineSymbol s;
        s.name = icon.name;
        s.iconSprite = icon.iconSprite ? icon.iconSprite->name : "";
        s.iconBlur = icon.iconBlur ? icon.iconBlur->name : "";
        s.useWildSubstitute = icon.useWildSubstitute;
        m.slotIcons.push_back(std::move(s));
    }
    for (const auto& reel : slotGroupsBeh) {
        // A missing reel still yields an empty entry, so reel indexes in the machine match those
        // of slotGroupsBeh.
        MachineReel r;
        if (reel) {
            r.symbOrder = reel->symbOrder;
            r.rows = static_cast<int>(reel->rayCasters.size());
        }
        // The reel is pushed afterwards, so the size of m.reels is still this reel's own index: 0
        // for the first, 1 for the second.
        if (m.reels.size() < startStops_.size()) r.startStop = startStops_[m.reels.size()];
        m.reels.push_back(std::move(r));
    }
    Settings(m, *this, [](auto& machine, const auto& mine) { machine = mine; });
    // Events are paired with pay rows by index. Resizing after the copy gives one entry per row,
    // padding with empty ones when the table is longer than its event list.
    m.payTableEvents.resize(payTable.size());
    m.scatterPayEvents.resize(scatterPayTable.size());
    if (const SlotControls* c = controls.get())
        PanelSettings(m, *c, [](auto& machine, const auto& panel) { machine = panel; });
    m.payLines = fromFile_ ? fileLines_ : SceneLines();
    return m;
}

// Turns each active pay line into one row index per reel by finding which of the reel's probes the
// line points to. A line using the third probe of reel 0 gets 2 there; -1 marks a reel where it
// has no matching probe. Without a lines controller the result is empty.
std::vector<std::vector<int>> SlotController::SceneLines() const {
    std::vector<std::vector<int>> out;
    const LinesController* lc =
        controls && controls->linesController ? controls->linesController.get() : nullptr;
    if (!lc) return out;
    for (const auto& line : lc->Lines()) {
        // Inactive lines are left out, so positions in the result count active lines and can
        // differ from positions in the controller's own list.
        if (!line || !line->gameObject().activeInHierarchy()) continue;
        std::vector<int> rows(slotGroupsBeh.size(), -1);
        for (std::size_t r = 0; r < slotGroupsBeh.size() && r < line->rayCasters.size(); ++r) {
            // Probes are matched by identity: line and reel must refer to the same RayCaster
            // object, not merely to one at the same height.
            const RayCaster* probe = line->rayCasters[r].get();
            if (!probe || !slotGroupsBeh[r]) continue;
            const auto& probes = slotGroupsBeh[r]->rayCasters;
            for (std::size_t k = 0; k < probes.size(); ++k)
                if (probes[k].get() == probe) rows[r] = static_cast<int>(k);
        }
        out.push_back(std::move(rows));
    }
    return out;
}

// A scene whose lines cross other rows than its machine file's would not play the machine's par sheet.
std::string SlotController::MachineFileMismatch() const {
    // An empty text means the scene agrees with the file, or that no file was applied. Checks run
    // from rows per reel to reel count, line count and each line's rows, and the first difference
    // found is returned.
    if (!fromFile_) return "";
    for (std::size_t r = 0; r < slotGroupsBeh.size() && r < fileRows_.size(); ++r)
        if (slotGroupsBeh[r] && static_cast<int>(slotGroupsBeh[r]->rayCasters.size()) != fileRows_[r])
            return "reel " + std::to_string(r + 1) + " shows " +
                   std::to_string(slotGroupsBeh[r]->rayCasters.size()) + " rows, the machine file " +
                   std::to_string(fileRows_[r]);
    if (slotGroupsBeh.size() != fileRows_.size())
        return "the scene has " + std::to_string(slotGroupsBeh.size()) + " reels, the machine file " +
               std::to_string(fileRows_.size());
    const auto scene = SceneLines();
    if (scene.size() != fileLines_.size())
        return "the scene has " + std::to_string(scene.size()) + " pay lines, the machine file " +
               std::to_string(fileLines_.size());
    // Lines are compared by position, so the same lines in another order count as a mismatch.
    for (std::size_t i = 0; i < scene.size(); ++i)
        if (scene[i] != fileLines_[i])
            return "pay line " + std::to_string(i + 1) + " crosses other rows than the machine file says";
    return "";
}

// Refreshes machine_ from the live state, expands its pay table and copies both tables back. Start
// calls it before InitCalc because the win calculator is given this machine_.
void SlotController::CreateFullPaytable() {
    machine_ = BuildMachine();
    machine_.CreateFullPaytable();
    payTableFull = machine_.payTableFull;
    payTable = machine_.payTable;  // rows clamped to the reels
}

// ---- start-up and every frame
// -------------------------------------------------------------------------------

void SlotController::Awake() {
    // Every spin is kept safe by the machine's ledger.
    if (!GetComponent<SpinLedger>()) gameObject().AddComponent<SpinLedger>();
    // A machine already waiting in pending_ takes precedence and the file is not read. If loading
    // fails the reason is logged and the slot goes on with the scene's own values.
    if (!machineFile.empty() && !pending_) {
        std::string error;
        if (auto m = MachineFile::Load(machineFile, &error))
            pending_ = std::move(*m);
        else
            Log::Write("slot: machine '" + machineFile + "' not loaded: " + error);
    }
    if (pending_) {
        ApplyMachine(*pending_);
        // Used up once applied, so the same machine is not applied a second time.
        pending_.reset();
    }
}

void SlotController::Start() {
    std::vector<ReelData> data;
    for (auto& reel : slotGroupsBeh) {
        // A missing reel still adds empty data. The generator's stops are indexed by reel, and
        // skipping the entry would shift every stop after it.
        if (!reel) {
            data.emplace_back();
            continue;
        }
        data.emplace_back(*reel, reel->symbOrder);
        reel->CreateSlotCylinder(slotIcons, slotTilesCount, tilePrefab);
    }
    // Where the machine file says the reels rest when the machine opens.
    for (std::size_t r = 0; r < slotGroupsBeh.size() && r < startStops_.size(); ++r)
        if (slotGroupsBeh[r] && startStops_[r] >= 0) slotGroupsBeh[r]->ShowAt(startStops_[r]);
    CreateFullPaytable();
    if (winController) winController->InitCalc(machine_);
    // The scene's lines exist once the lines controller has started: look a frame later.
    StartRoutine([](Ref<SlotController> self) -> Routine {
        // The controller comes in as a parameter, not a capture, because parameters are copied
        // into the coroutine's frame while captures go with the temporary lambda. It may be
        // destroyed during the wait, hence the check straight after.
        co_await WaitFrame();
        if (!self) co_return;
        const std::string why = self->MachineFileMismatch();
        if (!why.empty())
            Log::Write("slot: machine '" + self->machineFile + "' not played as written: " + why);
    }(this));
    // The designer's generator choice is honoured; its default is the engine's, as before.
    rng_ = std::make_unique<RNG>(RandomGenerator, std::move(data));
    rng_->Update();
    SetInputActivity(true);
    SetCurrentSlot(this);
    // The last spin's wins were for the lines it played: with other lines its show would go on flashing
    // a line that may no longer be played.
    if (controls)
        onLines_ = controls->ChangeSelectedLinesEvent.Subscribe([this](int, bool) {
            // During the win show slotsRunned is already false, so a change of lines ends the
            // show. While a spin is still turning or paying, the change leaves the win controller
            // alone.
            if (!slotsRunned && winController) winController->EndShow();
        });
}

void SlotController::Update() {
    if (rng_) rng_->Update();
}

void SlotController::OnDisable() {
    // The routine stops with this object: a jackpot it paid must not stay at the paid amount.
    ResetPaidJackPot();
    // The stopped routine can no longer clear this itself. Left true, it would make RunSlots turn
    // away every press once the object is enabled again.
    slotsRunned = false;
    spinRoutine_ = 0;
}

void SlotController::OnDestroy() {
    ResetPaidJackPot();
    // Another slot may have registered itself in the meantime, and its entry must survive this
    // one's destruction.
    if (CurrentSlot() == this) SetCurrentSlot(nullptr);
}

// pendingJackPotReset_ names a jackpot that has been paid but whose shown amount has not gone back
// yet. Clearing it makes a second call do nothing, so both OnDisable and OnDestroy may call this.
void SlotController::ResetPaidJackPot() {
    if (pendingJackPotReset_ == JackPotType::None) return;
    if (controls) controls->SetJackPotCount(0, pendingJackPotReset_);
    pendingJackPotReset_ = JackPotType::None;
}

// Returns non-owning pointers, and an empty list for a bad index or missing reel. Null probes are
// skipped, so a position in the result need not equal the row number.
std::vector<RayCaster*> SlotController::ReelProbes(int reel) const {
    std::vector<RayCaster*> out;
    if (reel < 0 || reel >= ReelsCount() || !slotGroupsBeh[reel]) return out;
    for (auto& r : slotGroupsBeh[reel]->rayCasters)
        if (r) out.push_back(r.get());
    return out;
}

WinSymbolBehavior* SlotController::GetWinPrefab(std::string_view tag) const {
    return FindWinPrefab<WinSymbolBehavior>(winSymbolBehaviors, tag);
}

// Three states: free spins waiting leave just the spin button live, ordinary play opens
// everything, and a running spin locks everything. The free spin count is read at the call, so
// update it first.
void SlotController::SetInputActivity(bool activity) {
    SlotMenuController* menu = menuController.get();
    SlotControls* c = controls.get();
    if (activity && c && c->FreeSpins() >= 1) {
        if (menu) menu->SetControlActivity(false);
        c->SetControlActivity(false, true);  // free spins pending: only the spin button
    } else if (activity) {
        if (menu) menu->SetControlActivity(true);
        if (c) c->SetControlActivity(true, true);
    } else {
        if (menu) menu->SetControlActivity(false);
        // While auto spins run, the spin button stays live although the rest is locked.
        if (c) c->SetControlActivity(false, c->Auto());
    }
}

// ---- a spin
// ---------------------------------------------------------------------------------------------------

bool SlotController::NoPopUp() const {
    // Without a GUI the answer is true; otherwise the loops in RunSlotsAsync that wait for pop-ups
    // to close would never end.
    const SlotGuiController* gui = MGUI();
    return !gui || gui->HasNoPopUp();
}

void SlotController::Message(const std::string& text, float seconds) const {
    if (SlotGuiController* gui = MGUI())
        gui->ShowMessage("", text, seconds, nullptr);
    else
        Log::Write("slot: " + text);
}

// The event reports the press, not a spin: it is raised even when RunSlots then refuses. Chained
// auto and free spins call RunSlots directly and do not raise it.
void SlotController::SpinPress() {
    SpinPressEvent.Raise();
    RunSlots();
}

// Decides whether a spin may start and what it costs. slotsRunned covers the time from the start
// of the routine until its payout is settled, so a press during the win show gets past this check
// and cuts the show short.
void SlotController::RunSlots() {
    if (slotsRunned) return;
    if (winController) {
        winController->WinEffectsShow(false, false);
        winController->WinShowCancel();
        winController->ResetLineWinning();
    }
    if (controls) controls->JPWinCancel();
    // The previous spin may still be showing its wins; when it is the one asking, it ends by itself.
    if (spinRoutine_ && !continuing_) StopRoutine(spinRoutine_);
    // Cleared before the refusals below, so an early return leaves no handle to a routine that is
    // over.
    spinRoutine_ = 0;
    SlotControls* c = controls.get();
    if (!c) {
        Log::Write("slot: no controls, no spin");
        return;
    }
    if (c->SelectedLinesCount() <= 0) {
        Message("Please select a any line.");
        // A refused spin starts no routine that could end auto mode later, so it has to be ended
        // here. The no-money case below does the same.
        c->ResetAutoSpinsMode();
        return;
    }
    SpinStakeEvent.Raise();
    if (c->FreeSpins() > 0) {
        // The count drops before the reels turn, so the ticket's freeSpinsLeft excludes this spin:
        // with 5 waiting, it reads 4.
        c->SetFreeSpinsCount(c->FreeSpins() - 1);
        // isFreeSpin still describes the previous spin here, so the event marks the first free
        // spin of a run and not the ones that follow it.
        if (!isFreeSpin) StartFreeGamesEvent.Raise();
        isFreeSpin = true;
        // A free spin stakes nothing, so a jackpot that grows by a share of the bet gets a stake
        // of 0 from it.
        bet_ = 0;
        StartSpin();
        return;
    }
    isFreeSpin = false;
    // Read before ApplyBet, so the recorded stake does not depend on anything that charging
    // changes on the panel.
    const std::int64_t bet = c->TotalBet();
    if (c->ApplyBet()) {
        bet_ = bet;
        StartSpin();
    } else {
        Message("You have no money.");
        c->ResetAutoSpinsMode();
        NoMoneyEvent.Raise();
    }
}

// RunSlots needs the handle to stop a spin that is still showing its wins. RunSlotsAsync waits a
// frame before chaining if it finished in the frame it began; otherwise this assignment could put
// the old spin's handle over the new one's.
void SlotController::StartSpin() { spinRoutine_ = StartRoutine(RunSlotsAsync()); }

// Settles the stops, fills the ticket, asks subscribers and then turns the reels. Forced stops
// replace the generator's and held reels replace both, so a later step wins. It returns false if
// the spin was refused, in which case rotCallBack is not called.
bool SlotController::RotateSlots(std::function<void()> rotCallBack) {
    static std::vector<int> none;
    // A reference, not a copy: forced and held stops are written into the generator's own list.
    // Without a generator the empty list gives zero reels.
    std::vector<int>& stops = rng_ ? rng_->GetRandSymbols() : none;
    const int reels = static_cast<int>(stops.size());
    if (!nextStops_.empty()) {
        for (int r = 0; r < reels && r < static_cast<int>(nextStops_.size()); ++r) {
            const int n = slotGroupsBeh[r] ? static_cast<int>(slotGroupsBeh[r]->symbOrder.size()) : 0;
            // Brings any requested stop into the strip, negative ones included. With 20 symbols,
            // -3 gives -3, then 17, and stays 17; 43 gives 3, then 23, and ends at 3. An empty
            // strip gives 0 and avoids dividing by zero.
            stops[r] = n > 0 ? ((nextStops_[r] % n) + n) % n : 0;
        }
        // Forced stops serve one spin; the next one takes the generator's again.
        nextStops_.clear();
    }
    std::vector<bool> held(reels, false);
    SlotControls* c = controls.get();
    // A free spin costs nothing, so held reels would be kept for free: a free spin turns every reel.
    if (c && !isFreeSpin && c->UseHold() && c->hold && c->hold->Length() == reels) {
        const auto& holdReels = c->hold->GetHoldReels();
        for (int r = 0; r < reels && r < static_cast<int>(holdReels.size()); ++r) {
            if (!holdReels[r]) continue;
            held[r] = true;
            // A held reel does not turn, so its drawn stop is replaced by where it stands.
            // Otherwise the ticket would name symbols that are not on show.
            if (slotGroupsBeh[r]) stops[r] = slotGroupsBeh[r]->CurrOrderPosition();
        }
    }
    if (debugPredictSymbols) {
        for (int r = 0; r < reels; ++r) {
            Log::Write("------- Reel: " + std::to_string(r) + " ------- (down up)");
            const SlotGroupBehavior* reel = slotGroupsBeh[r].get();
            const int n = reel ? static_cast<int>(reel->symbOrder.size()) : 0;
            if (n == 0) continue;
            for (int j = 0; j < static_cast<int>(reel->rayCasters.size()); ++j) {
                // The window wraps past the end of the strip: with 20 symbols and stop 19, rows 0,
                // 1 and 2 read positions 19, 0 and 1.
                const int id = reel->symbOrder[(j + stops[r]) % n];
                const bool known = id >= 0 && id < static_cast<int>(slotIcons.size());
                const SpritePtr& sprite = known ? slotIcons[id].iconSprite : nullptr;
                Log::Write("NextSymb ID: " + std::to_string(id) + " ;name : " + (sprite ? sprite->name : ""));
            }
        }
    }

    // Filled after the last change to the stops, so subscribers see the final result before any
    // reel moves. A free spin carries hold multiplier 1, matching the rule that it holds no reels.
    ticket_.machine = SceneManager::GetActiveScene().name();
    ticket_.spin = spinCount;
    ticket_.stops = stops;
    ticket_.holds = held;
    ticket_.lineBet = c ? c->LineBet() : 0;
    ticket_.lines = c ? c->SelectedLinesCount() : 0;
    ticket_.holdMultiplier = c && !isFreeSpin ? c->HoldMultipler() : 1;
    ticket_.bet = bet_;
    ticket_.freeSpin = isFreeSpin;
    ticket_.freeSpinsLeft = c ? c->FreeSpins() : 0;
    ticket_.autoSpin = c && c->Auto();
    // Emptied just before the event, so a text found afterwards was left during it. Any text stops
    // the spin here, and RunSlotsAsync shows it to the player.
    refusal_.clear();
    SpinRotateEvent.Raise(ticket_);
    if (!refusal_.empty()) return false;

    ParallelTween turn;
    for (int r = 0; r < reels; ++r) {
        Ref<SlotGroupBehavior> reel = slotGroupsBeh[r];
        if (held[r] || !reel) continue;
        const int stop = stops[r];
        turn.Add([this, reel, stop](std::function<void()> done) {
            // The reel may be gone by the time its turn starts. It must still report done, or the
            // combined tween would not complete and the spin would wait forever for its reels.
            if (!reel) return done();
            reel->NextRotateCylinderEase(mainRotateType, inRotType, outRotType, mainRotateTime,
                                         static_cast<float>(mainRotateTimeRandomize) / 100.0f, inRotTime,
                                         outRotTime, inRotAngle, outRotAngle, stop, std::move(done));
        });
    }
    turn.Start(std::move(rotCallBack));
    return true;
}

// Grows the jackpots in use after each spin, won or lost. RunSlotsAsync calls it before
// GetJackPotCoins, so a jackpot won on this spin includes this spin's growth.
void SlotController::IncreaseJackPots() {
    SlotControls* c = controls.get();
    if (!c || !(useMiniJacPot || useMaxiJacPot || useMegaJacPot)) return;
    // the Bet kind grows every jackpot by the same share of this spin's bet, one carried fraction for all
    const bool byBet = jackPotIncType == JackPotIncType::Bet;
    // The Bet share is worked out once, outside the lambda, because the call also updates the
    // carried fraction. Doing it per jackpot would advance that fraction up to three times in one
    // spin. The other kinds work from each jackpot's start amount and carry nothing.
    int part = c->JackPotPart();
    const std::int64_t betCoins =
        byBet ? JackPotGrowth::Of(jackPotIncType, jackPotIncValue, 0, bet_, part) : 0;
    auto inc = [&](int start) -> std::int64_t {
        int unused = 0;
        return byBet ? betCoins : JackPotGrowth::Of(jackPotIncType, jackPotIncValue, start, 0, unused);
    };
    if (byBet) c->SetJackPotPart(part);
    // The sum saturates in 64 bits and is then cut to the int range, so a jackpot near the limit
    // stays there instead of turning negative.
    if (useMiniJacPot) c->SetMiniJackPotCount(ToInt(SatAdd(c->MiniJackPot(), inc(c->miniStart))));
    if (useMaxiJacPot) c->SetMaxiJackPotCount(ToInt(SatAdd(c->MaxiJackPot(), inc(c->maxiStart))));
    if (useMegaJacPot) c->SetMegaJackPotCount(ToInt(SatAdd(c->MegaJackPot(), inc(c->megaStart))));
}

// Reports a scatter win two ways: through the pay row's own WinEvent, and by name when the event
// list has a non-empty entry at the same index. A row outside the table is ignored.
void SlotController::RaiseScatterEvent() {
    if (!winController || !winController->HasScatterWin()) return;
    const int row = winController->Result().scatter.row;
    if (row < 0 || row >= static_cast<int>(scatterPayTable.size())) return;
    scatterPayTable[row].WinEvent.Invoke();
    if (row < static_cast<int>(scatterPayEvents_.size()) && !scatterPayEvents_[row].empty())
        ScatterWinEvent.Raise(scatterPayEvents_[row]);
}

// One line per settled spin: what a real-window test or a player's log can follow.
void SlotController::Paid() {
    // Called once on each branch of a settled spin, after the player has been credited. The logged
    // win adds line and jackpot coins: 500 and 2000 give 2500.
    std::string stops;
    for (int s : ticket_.stops) stops += " " + std::to_string(s);
    Log::Write("slot: spin " + std::to_string(ticket_.spin) + " ended: stops" + stops + ", won " +
               std::to_string(SatAdd(payout_.coins, payout_.jackPotCoins)));
    SpinPaidEvent.Raise(ticket_, payout_);
}

// Plays one spin from start to continuation. Both outcomes keep the same order: work out the
// payout, raise SpinPayingEvent, credit the player, then call Paid. Subscribers rely on seeing the
// payout before and after it is credited.
Routine SlotController::RunSlotsAsync() {
    // Shared with the callbacks below, which may still fire after this routine has been stopped.
    // Each holds its own reference, so it writes to a live object.
    auto flags = std::make_shared<SpinFlags>();
    // This reference lives in the coroutine's frame and is dropped when the frame goes, whether
    // the routine ends by itself or is stopped.
    const auto life = std::make_shared<int>(0);
    routineLife_ = life;
    const int startFrame = Time::frameCount();
    SlotControls* c = controls.get();
    WinController* win = winController.get();
    if (!c || !win) {
        Log::Write("slot: a spin needs its controls and win controller");
        co_return;
    }

    // Phase 1: start and rotation.
    StartSpinEvent.Raise();
    jackPotType = JackPotType::None;
    jackPotWinCoins = 0;
    // Set before the first wait, so no press can slip in a second spin while the reels turn.
    slotsRunned = true;
    // Free spins do not use up the auto spin quota; RunSlots has already set isFreeSpin for this
    // spin.
    if (c->Auto() && !isFreeSpin) c->IncAutoSpinsCounter();
    ++spinCount;
    Log::Write("Spins count from game start: " + std::to_string(spinCount));
    if (SlotPlayer* p = MPlayer()) p->SetWinCoinsCount(0);
    SetInputActivity(false);
    win->HideAllLines();
    if (SlotSoundController* s = MSound()) {
        s->StopAllClip(false);
        s->SoundPlayRotation(0);
    }
    if (!RotateSlots([flags] {
            if (SlotSoundController* s = MSound()) s->StopLoopClip();
            flags->reelsStopped = true;
        })) {
        // Nothing was taken and nothing turned: the player is told why and may try again.
        slotsRunned = false;
        isFreeSpin = false;
        c->ResetAutoSpinsMode();
        if (SlotSoundController* s = MSound()) {
            s->StopLoopClip();
            s->PlayCurrentMusic();
        }
        SetInputActivity(true);
        Message(std::exchange(refusal_, {}), kRefusalTime);
        co_return;
    }
    while (!flags->reelsStopped) co_await WaitSeconds(kReelPoll);
    // The limit on the win show counts from here, so time spent on pop-ups and the jackpot
    // celebration uses it up too.
    const float stoppedAt = Time::time();

    // Phase 2: evaluation.
    EndSpinEvent.Raise();
    BeginWinCalcEvent.Raise();
    // Must follow the reel stop, since it reads the symbols that have come to rest, and must
    // precede HasAnyWinn, which sets jackPotType along with the two win flags.
    win->SearchWinSymbols();
    IncreaseJackPots();
    bool hasLineWin = false, hasScatterWin = false;
    const bool anyWin = win->HasAnyWinn(hasLineWin, hasScatterWin, jackPotType);
    // Starts from an empty payout, so a losing spin does not report amounts from the spin before.
    payout_ = SpinPayout{};
    payout_.jackPotType = jackPotType;

    if (!anyWin) {
        if (SlotSoundController* s = MSound()) s->SoundPlaySlotLoose(0);
        payout_.levelProgress = loseSpinLevelProgress;
        SpinPayingEvent.Raise(ticket_, payout_);
        if (SlotPlayer* p = MPlayer()) p->AddLevelProgress(loseSpinLevelProgress);
        Paid();
        // A losing free spin still leads to the next one while any are left and they play by
        // themselves.
        playFreeSpins = c->autoPlayFreeSpins && c->HasFreeSpin();
        slotsRunned = false;
        SetInputActivity(true);
        if (SlotSoundController* s = MSound()) s->PlayCurrentMusic();
    } else {
        win->WinEffectsShow(winLineFlashing == WinLineFlashing::All, winSymbolParticles);

        // Phase 3: the jackpot. Everything the spin credits is worked out first, so the hook sees it whole.
        while (!NoPopUp()) co_await WaitSeconds(kPopUpPoll);
        jackPotWinCoins = c->GetJackPotCoins(jackPotType);
        const bool payJackPot = jackPotType != JackPotType::None && jackPotWinCoins > 0;
        const int lineBet = c->LineBet();
        // Saturating products, cut to int below. For example, a win of 50 with pay multiplier 2
        // and line bet 5 gives 500, or 100 when the line bet multiplier is off.
        const std::int64_t coins64 =
            SatMul(SatMul(win->GetWinCoins(), win->GetPayMultiplier()), useLineBetMultiplier ? lineBet : 1);
        const int coins = ToInt(coins64);
        const int spins = ToInt(SatMul(SatMul(win->GetWinSpins(), win->GetFreeSpinsMultiplier()),
                                       useLineBetFreeSpinMultiplier ? lineBet : 1));
        const int winLines = win->GetWinLinesCount();
        // Progress grows with the number of winning lines: 2 per line over 3 lines gives 6, and 30
        // when it is also multiplied by a line bet of 5.
        float progress = winSpinLevelProgress * static_cast<float>(winLines);
        if (useLineBetProgressMultiplier) progress *= static_cast<float>(lineBet);
        payout_.jackPotCoins = payJackPot ? jackPotWinCoins : 0;
        payout_.coins = coins;
        payout_.freeSpins = spins;
        payout_.winLines = winLines;
        payout_.levelProgress = progress;
        SpinPayingEvent.Raise(ticket_, payout_);

        if (payJackPot) {
            if (SlotPlayer* p = MPlayer()) {
                p->SetWinCoinsCount(jackPotWinCoins);
                p->AddCoins(jackPotWinCoins);
            }
            // Paid means gone from the store now; the amount on show goes back after the celebration.
            c->StoreJackPotStart(jackPotType);
            // Marks the time between payment and reset. If the object is disabled during the wait
            // below, OnDisable finds this and puts the shown jackpot back in the routine's place.
            pendingJackPotReset_ = jackPotType;
            c->JPWinShow(jackPotWinCoins, jackPotType);
            // A local copy, so the reset after the wait concerns the jackpot that was paid even if
            // the member has changed by then.
            const JackPotType paid = jackPotType;
            if (c->HasFreeSpin() || c->Auto()) {
                co_await WaitSeconds(kJackPotShowLong);
                c->JPWinCancel();
            } else {
                co_await WaitSeconds(kJackPotShowShort);  // the show stays for the player to close
            }
            pendingJackPotReset_ = JackPotType::None;
            c->SetJackPotCount(0, paid);
        } else {
            // Later phases add this to the win counter and choose a sound by it, so an unpaid
            // amount must not remain.
            jackPotWinCoins = 0;
        }

        // Phase 4: coins. The jackpot is not multiplied.
        if (SlotPlayer* p = MPlayer()) {
            // The counter shows both wins, say 500 + 2000 = 2500, but just the 500 is added to the
            // balance because the jackpot was credited in phase 3.
            p->SetWinCoinsCount(ToInt(SatAdd(coins, jackPotWinCoins)));
            p->AddCoins(coins);
        }
        if (coins > 0) {
            SlotPlayer* p = MPlayer();
            // The big win test looks at line coins alone; the jackpot has had its own show. The
            // message takes the place of the coin sound.
            if (p && coins >= p->MinWin() && p->UseBigWinCongratulation()) {
                while (!NoPopUp()) co_await WaitSeconds(kPopUpPoll);
                if (SlotGuiController* gui = MGUI())
                    gui->ShowMessage(BigWinPrefab, std::to_string(coins), "", kBigWinTime, nullptr);
            } else if (SlotSoundController* s = MSound()) {
                s->SoundPlayWinCoins(0);
            }
        }

        // Phase 5: free spins and events.
        if (spins > 0)
            if (SlotSoundController* s = MSound())
                s->SoundPlayWinFreeSpin(coins > 0 || jackPotWinCoins > 0 ? 1.5f : 0);
        // Added before the check below, so a last free spin that wins more keeps the run going
        // instead of ending the free games.
        c->AddFreeSpins(spins);
        playFreeSpins = c->autoPlayFreeSpins && c->HasFreeSpin();
        if (isFreeSpin && !playFreeSpins) EndFreeGamesEvent.Raise();
        RaiseScatterEvent();
        EndWinCalcEvent.Raise();

        // Phase 6: progress and the show.
        while (!NoPopUp()) co_await WaitSeconds(kPopUpPoll);
        if (SlotPlayer* p = MPlayer()) p->AddLevelProgress(progress);
        Paid();
        win->StartLineEvents();

        while (SlotEvents::Instance() && SlotEvents::Instance()->MiniGameStarted())
            co_await WaitSeconds(kPopUpPoll);
        while (!NoPopUp()) co_await WaitSeconds(kPopUpPoll);
        // Everything has been credited and reported by now, so a press may stop this routine
        // during the show without losing any of the win.
        slotsRunned = false;
        // When free spins follow by themselves, input stays locked between them.
        if (!playFreeSpins) SetInputActivity(true);
        if (SlotSoundController* s = MSound()) s->PlayCurrentMusic();
        // Set before the show starts, so it has this spin's factor at hand: multiplier 2 with line
        // bet 5 gives 10.
        win->coinsPerPay = SatMul(win->GetPayMultiplier(), useLineBetMultiplier ? lineBet : 1);
        win->WinSymbolShow(
            winLineFlashing == WinLineFlashing::Sequenced,
            [](std::shared_ptr<const WinData> w) {
                if (w) Log::Write("lineWin : " + w->ToString());
            },
            [] {}, [] {}, [flags] { flags->showEnded = true; });
        // A big win has had its window by now: it too goes on to the next spin.
        const bool capped = autoWinWait > 0 && (c->Auto() || playFreeSpins);
        // In manual play this waits until the show ends or a press stops the routine. In auto or
        // free play the limit also applies, and the last wait is shortened to fit: with a limit of
        // 3 seconds and 2.9 gone, it waits 0.1 and not 0.2.
        while (!flags->showEnded) {
            const float left = autoWinWait - (Time::time() - stoppedAt);
            if (capped && left <= 0) break;
            co_await WaitSeconds(capped ? std::min(kReelPoll, left) : kReelPoll);
        }
    }

    // Phase 7: continuation.
    while (!NoPopUp()) co_await WaitSeconds(kPopUpPoll);
    // The counter went up when the spin began, so with a quota of 10 the tenth spin reads 10 here
    // and ends auto mode. Remaining free spins still go on below.
    if (c->Auto() && c->AutoSpinsCounter() >= c->AutoSpinCount()) c->ResetAutoSpinsMode();
    if (c->Auto() || playFreeSpins) {
        // A spin that took no time (every reel held, nothing won) would chain the next inside itself.
        if (Time::frameCount() == startFrame) co_await WaitFrame();
        // Tells RunSlots that the call comes from this very routine, which must not be stopped
        // while it is running. The new spin takes over spinRoutine_ and this one then runs to its
        // end.
        continuing_ = true;
        RunSlots();
        continuing_ = false;
    }
}

// ---- designer statistics ----------------------------------------------------------------------------------

std::optional<std::vector<std::string>> SlotController::GetIconNames(bool addAny) const {
    return PayoutStatistics::GetIconNames(BuildMachine(), addAny);
}

TextGrid SlotController::CreatePropabilityTable() const {
    return PayoutStatistics::CreatePropabilityTable(BuildMachine());
}

// Not const, unlike its neighbours: it refreshes machine_ and the pay tables first, so the
// statistics match the present designer values. Both sums are outputs.
TextGrid SlotController::CreatePayTable(double& sumPayOut, double& sumPayoutFreeSpins) {
    CreateFullPaytable();
    return PayoutStatistics::CreatePayTable(machine_, sumPayOut, sumPayoutFreeSpins);
}

void SlotController::CreatTripleCombos() {
    for (auto& reel : slotGroupsBeh)
        if (reel) reel->CreateTriples();
    const Machine m = BuildMachine();
    // The number of combinations is the product of the strip lengths: five reels of 30 symbols
    // give 24,300,000. It starts at 0 without reels, since an empty product would claim one
    // combination.
    std::uint64_t total = m.reels.empty() ? 0 : 1;
    for (const auto& r : m.reels) total *= r.symbOrder.size();
    // Emptied before the size check, so a machine that is too large leaves no combinations from an
    // earlier call.
    tripleCombos.clear();
    if (total > maxHeldCombos) {
        // Held, they would take gigabytes; the cycle is walked stop by stop instead.
        Log::Write(std::to_string(total) + " combinations: too many to hold; CalcWin() walks them");
        return;
    }
    tripleCombos = PayoutStatistics::CreatTripleCombos(m);
}

// Puts one combination on the probes without turning the reels. The ordering runs opposite to the
// probes: ordering[2] goes to probe 0 and ordering[0] to probe 2. Reels with fewer than three ids
// keep what they show.
void SlotController::SetTriples(const std::vector<Triple>& trList) {
    for (std::size_t r = 0; r < slotGroupsBeh.size() && r < trList.size(); ++r) {
        SlotGroupBehavior* reel = slotGroupsBeh[r].get();
        const auto& ids = trList[r].ordering;
        if (!reel || ids.size() < 3) continue;
        for (std::size_t row = 0; row < 3 && row < reel->rayCasters.size(); ++row)
            if (RayCaster* p = reel->rayCasters[row].get()) p->ID = ids[2 - row];
    }
}

// Evaluates one given combination and splits the result into line and scatter parts. It overwrites
// the probes' symbol ids, and without a win controller it leaves the output arguments as they
// were.
void SlotController::CalcWin(const std::vector<Triple>& trList, double, std::int64_t& freeSpins,
                             std::int64_t& pay, std::int64_t& payMult, std::int64_t& freeSpinsScat,
                             std::int64_t& payScat, std::int64_t& payMultScat) {
    SetTriples(trList);
    if (!winController) return;
    // Set up just once here, since this may be called for many combinations. Changed designer
    // values do not reach the calculator this way; CalcWin() without arguments sets it up anew.
    if (!winController->Initialised()) winController->InitCalc(BuildMachine());
    winController->SearchWinCalc();
    freeSpins = winController->GetLineWinSpinsCalc();
    pay = winController->GetLineWinCoinsCalc();
    payMult = winController->GetLinePayMultiplierCalc();
    freeSpinsScat = winController->GetScatterWinSpinsCalc();
    payScat = winController->GetScatterWinCoinsCalc();
    payMultScat = winController->GetScatterPayMultiplierCalc();
}

// Sums over the machine as it stands now, without using tripleCombos, so it also serves machines
// too large for CreatTripleCombos to hold.
CycleSums SlotController::CalcWin() {
    Machine m = BuildMachine();
    if (winController) winController->InitCalc(m);
    const WinEvaluator eval(m);
    return PayoutStatistics::CalcWin(eval);
}

SampleSums SlotController::TestWin() {
    const WinEvaluator eval(BuildMachine());
    return PayoutStatistics::TestWin(eval, Random(), linebet);
}

}  // namespace Tarvo
