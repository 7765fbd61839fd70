#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"
#include "slot/JackPotType.h"
#include "slot/WinData.h"
#include "slot/maths/SpinResult.h"
#include "slot/maths/WinCalc.h"
#include "slot/maths/WinEvaluator.h"
#include "tween/TweenSeq.h"

namespace Tarvo {

class LinesController;
class LineBehavior;
class RayCaster;
class SlotSymbol;
class SpinMachine;

// Finds the wins in the reels' window and shows them. The search reads the symbol under every probe and
// hands the ids to the machine's evaluator, so the scene and the statistics agree on what pays; the show
// then presents each winning line in turn, the jackpot symbols together and the scatters together, over
// and over until the next spin cancels it.
class WinController : public Component {
public:
    using LineWinCallBack = std::function<void(std::shared_ptr<const WinData>)>;
    using CallBack = std::function<void()>;

    std::string winTag = "spritescale";
    float lineWinShowTime = 5;
    Ref<LinesController> linesController;
    Ref<SpinMachine> slot;
    // A machine paying all ways shows each winning symbol once, all its ways together, instead of every
    // way in turn (dozens a spin).
    bool showWaysBySymbol = false;
    // What each step of the show pays, written while the step lasts, on a plate shown with it.
    Ref<TextMesh> stepWinText;
    Ref<GameObject> stepWinPlate;

    static void Fields(FieldList<WinController>& f);
    void OnValidate() override;
    void OnDestroy() override { WinShowCancel(); }

    // Takes the machine's maths (a copy): its pay table, scatter and jackpot rules.
    void InitCalc(const Machine& machine);
    bool Initialised() const { return eval_ != nullptr; }
    const WinEvaluator* Evaluator() const { return eval_.get(); }

    // Results of the last live search.
    bool winLineFlashing = false;
    bool useScatter = false;
    std::vector<Ref<SlotSymbol>> scatterWinSymbols;
    std::vector<Ref<SlotSymbol>> jackPotWinSymbols;
    std::shared_ptr<const WinData> scatterWin;
    // Raised by StartLineEvents with the name of each winning row's event.
    Event<const std::string&> LineEvent;

    void ResetLineWinning();
    void SearchWinSymbols();
    bool HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPotType);
    JackPotType GetJackPotWin();
    bool HasScatterWin() const { return scatterWin != nullptr; }
    const SpinResult& Result() const { return result_; }  // the last live search
    std::int64_t GetWinCoins() const { return result_.winCoins; }
    std::int64_t GetWinSpins() const { return result_.winSpins; }
    std::int64_t GetPayMultiplier() const { return result_.payMultiplier; }
    std::int64_t GetFreeSpinsMultiplier() const { return result_.freeSpinsMultiplier; }
    int GetWinLinesCount() const { return result_.WinLinesCount(); }
    void StartLineEvents();

    // The statistics twins: every active line over the probes' simulated ids.
    void SearchWinCalc();
    const WinCalc& Calc() const { return calc_; }
    std::int64_t GetLineWinCoinsCalc() const { return calc_.lineWinCoins; }
    std::int64_t GetLineWinSpinsCalc() const { return calc_.lineWinSpins; }
    std::int64_t GetLinePayMultiplierCalc() const { return calc_.linePayMultiplier; }
    int GetWinLinesCountCalc() const { return calc_.winLinesCount; }
    std::int64_t GetScatterWinCoinsCalc() const { return calc_.scatterWinCoins; }
    std::int64_t GetScatterWinSpinsCalc() const { return calc_.scatterWinSpins; }
    std::int64_t GetScatterPayMultiplierCalc() const { return calc_.scatterPayMultiplier; }

    // The show.
    void WinEffectsShow(bool flashingLines, bool showSymbolParticles);
    void HideAllLines();
    void ShowSelectedLines(bool flashing);
    void WinSymbolShow(bool flashLine, LineWinCallBack lineWinCallBack, CallBack scatterWinCallBack,
                       CallBack jackPotWinCallBack, CallBack completeCallBack);
    void WinSymbolShowContinuous(LineWinCallBack lineWinCallBack, CallBack scatterWinCallBack,
                                 CallBack jackPotWinCallBack, CallBack completeCallBack);
    void WinSymbolShowOnce(LineWinCallBack lineWinCallBack, CallBack scatterWinCallBack,
                           CallBack jackPotWinCallBack, CallBack completeCallBack);
    void WinShowCancel();
    // Cancels the show and puts out its lines and wins, leaving the lines' selection as it is.
    void EndShow();
    bool IsShowing() const { return showing_; }
    // Coins a win of one pay unit is worth in this spin (the line bet and the spin's multiplier), so a step
    // can say what it pays; the spin cycle sets it before the show.
    std::int64_t coinsPerPay = 1;
    // The winning ways of the last search grouped by the symbol they pay for, in line order of first way.
    struct SymbolWays {
        int symbol = -1;
        std::vector<Ref<LineBehavior>> lines;
        std::int64_t pay = 0;  // the rows' coins, before coinsPerPay
    };
    std::vector<SymbolWays> WaysBySymbol() const;
    int PassSteps() const { return passSteps_; }  // steps of the current pass that show a win
    std::string StepText() const;                 // what the step amount label shows now
    int Passes() const { return passes_; }        // passes started since WinSymbolShow

private:
    std::vector<LineBehavior*> LiveLines() const;
    // The window, one id per cell, and the probe of each cell; `simulated` reads the probes' ids.
    void ReadWindow(bool simulated);
    int CellOf(const RayCaster* probe) const;
    SlotSymbol* SymbolAt(int cell) const;
    void DestroyGroupWins();
    void GroupStep(const std::vector<Ref<SlotSymbol>>& group, CallBack after, std::function<void()> done);
    void PlayClip(bool coins);
    void ShowStepAmount(const std::string& text);
    void HideStepAmount();
    int RowSymbol(int row) const;

    std::unique_ptr<WinEvaluator> eval_;
    std::vector<int> window_;
    std::vector<const RayCaster*> cells_;
    std::vector<SlotSymbol*> cellSymbols_;  // what each cell's probe found at the last live read
    std::vector<int> lineIds_;
    SpinResult result_;
    WinCalc calc_;
    JackPotType jackPotType_ = JackPotType::None;

    TweenSeq contTS;
    TweenSeq onceTS;
    bool showing_ = false;
    bool firstPass_ = false;
    int passes_ = 0;
    int passSteps_ = 0;
    int passId_ = 0;  // bumped by every pass and every cancel
};

}  // namespace Tarvo
