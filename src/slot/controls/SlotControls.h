#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/prefs/PrefsSink.h"
#include "platform/render/TextMesh.h"
#include "slot/JackPotType.h"
#include "slot/controls/BetChoice.h"
#include "tween/TweenIntValue.h"

namespace Tarvo {

class HoldFeature;
class LinesController;
class PopUpsController;
class SceneButton;
class SpinButtonBehavior;
class SpinMachine;

// A machine's control panel: the bet per line, the lines played, free spins, auto spins and the three
// progressive jackpots. Every change is clamped, stored, then announced once; the labels follow. The spin
// cycle reads and drives this state; the panel spins nothing itself.
class SlotControls : public Component {
public:
    int miniStart = 10;
    int maxiStart = 20;
    int megaStart = 1000;
    bool saveData = false;
    int maxLineBet = 20;
    int defLineBet = 1;
    int minLines = 1;  // the fewest lines a player may play
    bool autoPlayFreeSpins = true;
    int defAutoSpins = 1;
    int maxAutoSpins = 2147483647;
    std::string coinsFormat = "# ### ### ### ###";

    Template megaJackPotWinPuPrefab, miniJackPotWinPuPrefab, maxiJackPotWinPuPrefab;
    Template megaJackPotWinPrefab, maxiJackPotWinPrefab, miniJackPotWinPrefab;
    Ref<Transform> jackPotController;  // parent of the celebration objects
    // Our own: the maxi's and the mega's displays, where a machine has one for each (else jackPotController).
    Ref<Transform> maxiJackPotController, megaJackPotController;

    // Our own: how many spins of an auto series are left ("7 left"), empty outside auto play.
    Ref<TextMesh> AutoSpinsLeftText;
    Ref<TextMesh> LineBetSumText, TotalBetSumText, LinesCountText, FreeSpinText, FreeSpinCountText,
        AutoSpinsCountText, InfoText, WinAmountText, MegaJackpotAmountText, MiniJackpotAmountText,
        MaxiJackpotAmountText;

    Ref<SceneButton> spinButton;
    Ref<SceneButton> autoSpinButton;
    Ref<HoldFeature> hold;
    Ref<SpinMachine> slot;
    Ref<LinesController> linesController;

    static void Fields(FieldList<SlotControls>& f);
    static void Methods(MethodList<SlotControls>& m);

    // --- events: raised only on a real change, after the value is stored
    Event<int> ChangeLineBetEvent;
    Event<int> ChangeTotalBetEvent;  // saturated at the int range
    Event<int, bool> ChangeSelectedLinesEvent;
    Event<int> ChangeFreeSpinsEvent;
    Event<int> ChangeAutoSpinsEvent;
    Event<int, int> ChangeAutoSpinsCounterEvent;
    Event<bool> ChangeAutoStateEvent;
    Event<int> ChangeMiniJackPotEvent, ChangeMaxiJackPotEvent, ChangeMegaJackPotEvent;
    Event<int> LoadMiniJackPotEvent, LoadMaxiJackPotEvent, LoadMegaJackPotEvent;  // declared, never raised

    // --- state
    int LineBet() const { return lineBet_; }
    int SelectedLinesCount() const { return selectedLines_; }
    int FreeSpins() const { return freeSpins_; }
    bool Auto() const { return auto_; }
    int AutoSpinsCounter() const { return autoSpinsCounter_; }
    int AutoSpinCount() const { return autoSpinCount_; }
    int MiniJackPot() const { return mini_; }
    int MaxiJackPot() const { return maxi_; }
    int MegaJackPot() const { return mega_; }
    // The fraction of a coin the jackpots carry to the next spin when they grow by a share of the bet
    // (ten-thousandths).
    int JackPotPart() const { return jackPotPart_; }
    void SetJackPotPart(int part);

    // Lines x line bet x hold multiplier, in 64 bits: a total past the coin range is never affordable.
    std::int64_t TotalBet() const;
    int HoldMultipler() const;
    bool AnyLineSelected() const { return selectedLines_ > 0; }
    bool HasFreeSpin() const { return freeSpins_ > 0; }
    bool UseHold() const;
    std::string Prefix() const;
    int GetJackPotCoins(JackPotType jackPotType) const;
    static std::string GetMoneyName(int count) { return count <= 1 ? "coin" : "coins"; }
    // The fewest lines a player may play here (all of them on a machine that plays every line).
    int FewestLines() const;
    int PayLinesCount() const;
    // The highest bet below the one set that `coins` pay (BetChoice::Fitting with the holds as they are).
    std::optional<BetChoice> BetThatFits(std::int64_t coins) const;

    // --- setters
    void SetLineBet(int count);
    void SetSelectedLinesCount(int count, bool burn);
    void SetFreeSpinsCount(int count);
    void SetAutoSpinsCount(int count);
    void SetAutoSpinsCounter(int count);
    void SetMiniJackPotCount(int count);
    void SetMaxiJackPotCount(int count);
    void SetMegaJackPotCount(int count);
    void SetJackPotCount(int count, JackPotType jackPotType);
    // A jackpot just paid: its start amount goes to the store at once, while the amount shown stays until
    // SetJackPotCount(0, type), so a kill in between cannot pay it twice.
    void StoreJackPotStart(JackPotType jackPotType);

    // --- shortcuts (every +n saturates)
    void LinesPlus_Click() { AddSelectedLinesCount(1, true); }
    void LinesMinus_Click() { AddSelectedLinesCount(-1, false); }
    void AddSelectedLinesCount(int count, bool burn);
    void LineBetPlus_Click() { AddLineBet(1); }
    void LineBetMinus_Click() { AddLineBet(-1); }
    void AddLineBet(int count);
    void AutoSpinPlus_Click() { AddAutoSpins(1); }
    void AutoSpinMinus_Click() { AddAutoSpins(-1); }
    void AddAutoSpins(int count);
    void AddFreeSpins(int count);
    void AddMiniJackPot(int count);
    void AddMaxiJackPot(int count);
    void AddMegaJackPot(int count);
    void IncAutoSpinsCounter();
    void SetMaxLineBet() { SetLineBet(maxLineBet); }
    void MaxBet_Click();

    // --- loads
    void LoadLineBet() { SetLineBet(defLineBet); }
    void LoadFreeSpins() { SetFreeSpinsCount(0); }
    void LoadAutoSpins() { SetAutoSpinsCount(defAutoSpins); }
    void LoadMiniJackPot();
    void LoadMaxiJackPot();
    void LoadMegaJackPot();
    void SetDefaultData();

    // --- actions of the spin cycle
    bool ApplyBet();
    bool ApllyFreeSpin();
    void ResetAutoSpinsMode();
    void SetControlActivity(bool activity, bool startButtonAcivity);
    void JPWinShow(int jackPotCoins, JackPotType jackPotType);
    void JPWinCancel();
    void Spin_Click();
    void AutoSpin_Click();

    bool Ready() const { return ready_; }  // true once the player exists and the panel has loaded

    // Where the jackpots and the auto-spin count are written; the spin ledger takes them while a spin's
    // payment is open, so a jackpot's reset lands with the coins it paid.
    PrefsSink saves;

    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

    // Saturating int sum, for every +n.
    static int SatAdd(int a, int b);
    static int ClampToInt(std::int64_t v);

private:
    Routine Open();
    void StartAuto();
    void TrySetAuto(bool flag);
    void Refresh();
    void RefreshBetLabels();
    void RefreshInfo();
    void RefreshFreeSpins();
    void HideFixedLineButtons();
    void RefreshAutoSpinsLeft();
    void LoadJackPot(const char* suffix, int start, void (SlotControls::*set)(int));
    void StoreInt(const char* suffix, int value);
    void SetJackPot(int& amount, int start, int count, const char* suffix, Event<int>& changed);
    std::string Coins(int v) const;

    int lineBet_ = 1;
    int jackPotPart_ = 0;
    int selectedLines_ = 0;
    int freeSpins_ = 0;
    bool auto_ = false;
    int autoSpinsCounter_ = 0;
    int mini_ = 0, maxi_ = 0, mega_ = 0;
    int autoSpinCount_ = 1;
    bool ready_ = false;
    mutable bool holdMismatchLogged_ = false;

    std::vector<Ref<SceneButton>> buttons;
    Ref<SpinButtonBehavior> spinButtonBehavior;
    std::unique_ptr<TweenIntValue> winCoinsTween, infoCoinsTween;
    Ref<PopUpsController> megaJackPotWinPu, miniJackPotWinPu, maxiJackPotWinPu;
    Ref<GameObject> megaJackPotWinGO, maxiJackPotWinGO, miniJackPotWinGO;
    std::vector<Subscription> subs_;
};

}  // namespace Tarvo
