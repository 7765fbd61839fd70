#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Core.h"
#include "slot/JackPotIncType.h"
#include "slot/JackPotType.h"
#include "slot/PayLine.h"
#include "slot/RNG.h"
#include "slot/RNGType.h"
#include "slot/ScatterPay.h"
#include "slot/SlotIcon.h"
#include "slot/Triple.h"
#include "slot/WinLineFlashing.h"
#include "slot/controls/SpinMachine.h"
#include "slot/maths/Machine.h"
#include "slot/maths/PayoutStatistics.h"
#include "slot/spin/SpinPayout.h"
#include "slot/spin/SpinTicket.h"
#include "slot/winshow/WinJumpTargets.h"
#include "slot/winshow/WinTemplateLookup.h"
#include "tween/EaseAnim.h"

namespace Tarvo {

class SlotControls;
class SlotGroupBehavior;
class SlotGuiController;
class SlotMenuController;
class SlotPlayer;
class SlotSoundController;
class WinController;
class WinSymbolBehavior;

// The heart of a machine scene. It builds the reels and the full pay table, draws fresh reel stops every
// frame, and runs each spin as a routine: take the bet or a free spin, turn the reels, have the wins
// found, grow the jackpots, pay, grant free spins, add level progress, show the wins, and chain the next
// spin of an auto series or of free spins played by themselves.
//
// A scene may name a machine file (`machineFile`): the symbols, strips, pay rows, scatter, wild, jackpot
// and bet settings then come from it, so the scene plays exactly the machine's par sheet; the scene keeps
// the look (sprites it gives win over the file's, win behaviours, timing).
class SlotController : public SpinMachine, public WinTemplateLookup, public WinJumpTargets {
public:
    // --- designer values
    Ref<SlotMenuController> menuController;
    Ref<SlotControls> controls;
    Ref<WinController> winController;
    std::vector<SlotIcon> slotIcons;
    std::vector<Ref<WinSymbolBehavior>> winSymbolBehaviors;
    std::vector<PayLine> payTable;
    std::vector<PayLine> payTableFull;  // built at start-up
    int scatter_id = 0;
    int wild_id = 0;
    bool useWild = false;
    bool useScatter = false;
    std::vector<ScatterPay> scatterPayTable;
    Template tilePrefab;
    Ref<GameObject> particlesStars;
    Template BigWinPrefab;
    std::vector<Ref<SlotGroupBehavior>> slotGroupsBeh;
    Ref<Transform> bottomJumpTarget;
    Ref<Transform> topJumpTarget;
    EaseAnim inRotType = EaseAnim::EaseLinear;
    float inRotTime = 0.3f;
    float inRotAngle = 7;
    EaseAnim outRotType = EaseAnim::EaseLinear;
    float outRotTime = 0.3f;
    float outRotAngle = 7;
    EaseAnim mainRotateType = EaseAnim::EaseLinear;
    float mainRotateTime = 4;
    int mainRotateTimeRandomize = 10;
    WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
    bool winSymbolParticles = true;
    RNGType RandomGenerator = RNGType::Kestra;
    bool useLineBetMultiplier = true;
    bool useLineBetFreeSpinMultiplier = true;
    bool debugPredictSymbols = false;
    int jp_symbol_id = -1;
    bool useMiniJacPot = false;
    int miniJackPotCount = 7;
    bool useMaxiJacPot = false;
    int maxiJackPotCount = 9;
    bool useMegaJacPot = false;
    int megaJackPotCount = 10;
    JackPotIncType jackPotIncType = JackPotIncType::Const;
    int jackPotIncValue = 1;
    bool useLineBetProgressMultiplier = true;
    float loseSpinLevelProgress = 0.5f;
    float winSpinLevelProgress = 2;
    int slotTilesCount = 30;
    bool useWildInFirstPosition = false;
    double linebet = 0.004;
    std::string machineFile;  // assets/machines/NAME.json; empty: the maths is the designer values above
    // The longest an auto or free spin waits after its reels stop for the win show, in seconds (the next
    // spin cuts the show short; a big-win window and a jackpot still take their own time); 0: the show's
    // whole first pass.
    float autoWinWait = 0;

    static void Fields(FieldList<SlotController>& f);
    static void Methods(MethodList<SlotController>& m);

    // --- events, raised in the order of a spin
    Event<> SpinPressEvent;
    Event<> StartSpinEvent;
    Event<> EndSpinEvent;
    Event<> BeginWinCalcEvent;
    Event<> EndWinCalcEvent;
    Event<> StartFreeGamesEvent;
    Event<> EndFreeGamesEvent;
    // A spin refused for coins, raised after the refusal's message (what the player can do is offered then).
    Event<> NoMoneyEvent;
    // The name of a won scatter row's event, as the machine file names it (bonus entry points bind to it).
    Event<const std::string&> ScatterWinEvent;

    // --- hooks for keeping spins safe: a spin about to take its stake (a free spin or the bet; the line
    // check has passed), the stake just before the reels turn, and the credits just before
    // the first and just after the last of them moves (one spin's payment spans its jackpot wait, so a
    // store transaction can be opened at the first and committed at the second).
    Event<> SpinStakeEvent;
    Event<const SpinTicket&> SpinRotateEvent;
    Event<const SpinTicket&, const SpinPayout&> SpinPayingEvent;
    Event<const SpinTicket&, const SpinPayout&> SpinPaidEvent;
    // Called from a SpinRotateEvent handler that could not keep the spin (its bet could not be stored):
    // the reels do not turn, the reason shows, and whoever refused has given back what the spin took.
    void RefuseSpin(std::string reason) { refusal_ = std::move(reason); }

    // --- run-time state
    std::uint32_t spinCount = 0;
    bool slotsRunned = false;
    bool isFreeSpin = false;
    bool playFreeSpins = false;
    JackPotType jackPotType = JackPotType::None;
    int jackPotWinCoins = 0;
    std::vector<std::vector<Triple>> tripleCombos;

    // The controller that started last.
    static SlotController* CurrentSlot();
    static void SetCurrentSlot(SlotController* slot);
    static SlotSoundController* MSound();
    static SlotPlayer* MPlayer();
    static SlotGuiController* MGUI();

    // --- operations
    void SpinPress() override;
    void RunSlots();
    Routine RunSlotsAsync();
    // False when the spin was refused as it was about to turn.
    bool RotateSlots(std::function<void()> rotCallBack);
    void IncreaseJackPots();
    void SetInputActivity(bool activity);
    WinSymbolBehavior* GetWinPrefab(std::string_view tag) const override;
    void CreateFullPaytable();
    void Validate();

    // The next spin stops at these strip positions instead of the drawn ones (held reels still keep
    // theirs): a spin being replayed, or a test's script. Used once.
    void SetNextStops(std::vector<int> stops) { nextStops_ = std::move(stops); }
    // Takes a machine's maths as a machine file would give it; call before the first frame.
    void UseMachine(Machine machine) { pending_ = std::move(machine); }
    // The maths this scene plays, as the evaluator and the statistics see it (built at start-up).
    const Machine& PlayedMachine() const { return machine_; }
    // Why the scene does not play its machine file as the file says (its lines cross other rows, or a
    // reel shows another number of rows); empty when it does, or when there is no file.
    std::string MachineFileMismatch() const;
    // The last spin's stake and credits.
    const SpinTicket& Ticket() const { return ticket_; }
    const SpinPayout& Payout() const { return payout_; }
    bool Ready() const { return rng_ != nullptr; }
    // A spin routine is alive (from the start of a spin to the end of its continuation).
    bool SpinRoutineRunning() const { return !routineLife_.expired(); }
    // The stops drawn in this frame.
    std::vector<int> DrawnStops() const { return rng_ ? rng_->randSymb : std::vector<int>(); }

    // --- SpinMachine, WinJumpTargets
    int ReelsCount() const override { return static_cast<int>(slotGroupsBeh.size()); }
    std::vector<RayCaster*> ReelProbes(int reel) const override;
    const GameObject* ParticlesStars() const override { return particlesStars.get(); }
    Transform* TopJumpTarget() const override { return topJumpTarget.get(); }
    Transform* BottomJumpTarget() const override { return bottomJumpTarget.get(); }

    // --- designer statistics (the game never calls them)
    std::optional<std::vector<std::string>> GetIconNames(bool addAny) const;
    static void SetRow(TextGrid& table, const std::vector<std::string>& row, int beginColumn, int rowNumber) {
        PayoutStatistics::SetRow(table, row, beginColumn, rowNumber);
    }
    static void SetRow(TextGrid& table, const std::vector<float>& row, int beginColumn, int rowNumber) {
        PayoutStatistics::SetRow(table, row, beginColumn, rowNumber);
    }
    TextGrid CreatePropabilityTable() const;
    TextGrid CreatePayTable(double& sumPayOut, double& sumPayoutFreeSpins);
    // Holds every stop combination when there are at most `maxHeldCombos` of them; the full cycle itself
    // never needs them held (CalcWin() walks the stops).
    static constexpr std::uint64_t maxHeldCombos = 2'000'000;
    void CreatTripleCombos();
    void SetTriples(const std::vector<Triple>& trList);
    void CalcWin(const std::vector<Triple>& trList, double lbs, std::int64_t& freeSpins, std::int64_t& pay,
                 std::int64_t& payMult, std::int64_t& freeSpinsScat, std::int64_t& payScat,
                 std::int64_t& payMultScat);
    CycleSums CalcWin();
    SampleSums TestWin();
    static double Measure(std::string_view message, const std::function<void()>& measProc) {
        return PayoutStatistics::Measure(message, measProc);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnValidate() override { Validate(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct SpinFlags {  // written by completions, which may come after the routine stopped
        bool reelsStopped = false;
        bool showEnded = false;
    };

    template <class M, class S, class Copy>
    static void Settings(M& m, S& s, Copy copy);
    template <class M, class P, class Copy>
    static void PanelSettings(M& m, P& panel, Copy copy);
    void ApplyMachine(const Machine& m);
    // The maths of the designer values; the lines are the machine file's or the scene's.
    Machine BuildMachine() const;
    std::vector<std::vector<int>> SceneLines() const;

    void StartSpin();
    bool NoPopUp() const;
    void Message(const std::string& text, float seconds = 1.5f) const;
    void ResetPaidJackPot();
    void RaiseScatterEvent();
    void Paid();

    std::unique_ptr<RNG> rng_;
    Machine machine_;
    std::optional<Machine> pending_;
    bool fromFile_ = false;
    std::vector<std::vector<int>> fileLines_;
    std::vector<int> fileRows_;
    std::vector<int> startStops_;  // per reel, from the machine file (-1: none)
    std::vector<std::string> payTableEvents_, scatterPayEvents_;
    std::vector<int> nextStops_;
    RoutineHandle spinRoutine_ = 0;
    Subscription onLines_;            // a new line count ends the last spin's show
    std::weak_ptr<int> routineLife_;  // held by the routine's frame alone
    bool continuing_ = false;         // the spin routine itself is asking for the next spin
    JackPotType pendingJackPotReset_ = JackPotType::None;
    std::int64_t bet_ = 0;
    SpinTicket ticket_;
    SpinPayout payout_;
    std::string refusal_;
};

}  // namespace Tarvo
