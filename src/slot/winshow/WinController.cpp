/*
 * Turns the symbols standing in the reels' window into wins, then plays those wins back step by
 * step. InitCalc has to come first, because both searches give up without an evaluator.
 * SearchWinSymbols reads the window and leaves its findings in three places: a win on each paying
 * line, the scatter list, and the totals in result_. GetJackPotWin, also reached through
 * HasAnyWinn, fills the jackpot list that the show later reads. The show runs one pass as a tween
 * sequence, repeats it through a second sequence, and uses passId_ to silence callbacks left over
 * from an ended pass. SearchWinCalc does the same sums for statistics from the probes' simulated
 * ids and writes them to calc_.
 */
#include "slot/winshow/WinController.h"

#include <algorithm>
#include <limits>

#include "audio/SlotSoundController.h"
#include "platform/system/Format.h"
#include "slot/controls/SpinMachine.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"
#include "tween/ParallelTween.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(WinController);

void WinController::Fields(FieldList<WinController>& f) {
    f("winTag", &WinController::winTag)("lineWinShowTime", &WinController::lineWinShowTime)(
        "linesController", &WinController::linesController)("slot", &WinController::slot)(
        "showWaysBySymbol", &WinController::showWaysBySymbol)("stepWinText", &WinController::stepWinText)(
        "stepWinPlate", &WinController::stepWinPlate);
}

namespace {
// Floor for lineWinShowTime, applied on validation and again at the start of each pass.
constexpr float kMinShowTime = 3;

// A multiplier below 1 counts as 1; products stop at the largest value instead of wrapping.
std::int64_t TimesMult(std::int64_t total, int mult) {
    if (mult <= 1) return total;
    // Dividing first keeps the test itself from overflowing. With mult 2 the limit is
    // 4611686018427387903: that total still doubles exactly, and one more returns the largest
    // value.
    if (total > std::numeric_limits<std::int64_t>::max() / mult)
        return std::numeric_limits<std::int64_t>::max();
    return total * mult;
}
// Coins of a pay at so many coins a unit, stopping at the largest value.
std::int64_t SatMulPay(std::int64_t pay, std::int64_t perPay) {
    // Besides giving 0 for a pay or rate that is not positive, this keeps the division below from
    // dividing by zero.
    if (pay <= 0 || perPay <= 0) return 0;
    if (pay > std::numeric_limits<std::int64_t>::max() / perPay)
        return std::numeric_limits<std::int64_t>::max();
    return pay * perPay;
}
}  // namespace

void WinController::OnValidate() { lineWinShowTime = std::max(lineWinShowTime, kMinShowTime); }

// Row numbers stored in result_ are indexes into this evaluator's payTableFull, so a search made
// before a change of machine should not be read against the new one. useScatter is copied out
// because the searches and the show test the member, not the machine.
void WinController::InitCalc(const Machine& machine) {
    eval_ = std::make_unique<WinEvaluator>(machine);
    useScatter = machine.useScatter;
}

// Empty entries are dropped, so a position in this list may differ from the position in
// linesController. LineWin::line holds a position in this list, and WaysBySymbol looks it up
// again, so the set of lines must stay the same between a search and its show.
std::vector<LineBehavior*> WinController::LiveLines() const {
    std::vector<LineBehavior*> out;
    if (!linesController) return out;
    for (auto& l : linesController->Lines())
        if (l) out.push_back(l.get());
    return out;
}

// Needs eval_ set; both searches check it before calling. The arrays are sized by the evaluator's
// cells, and a cell with no probe or no symbol keeps NoSymbol. A simulated read leaves every entry
// of cellSymbols_ null, so those pointers are usable only straight after a live read.
void WinController::ReadWindow(bool simulated) {
    const int n = eval_->CellsCount();
    window_.assign(n, WinEvaluator::NoSymbol);
    cells_.assign(n, nullptr);
    cellSymbols_.assign(n, nullptr);
    if (!slot) return;
    // The scene and the maths may differ in size, so only the reels and rows both have are read.
    // With 5 reels in the scene and 3 in the machine, reels 0 to 2 are read.
    const int reels = std::min(slot->ReelsCount(), eval_->ReelsCount());
    for (int r = 0; r < reels; ++r) {
        const auto probes = slot->ReelProbes(r);
        const int rows = std::min(static_cast<int>(probes.size()), eval_->RowsOf(r));
        for (int row = 0; row < rows; ++row) {
            const RayCaster* p = probes[row];
            if (!p) continue;
            const int cell = eval_->CellIndex(r, row);
            cells_[cell] = p;
            if (simulated) {
                window_[cell] = p->ID;
            } else if (SlotSymbol* s = p->GetSymbol()) {
                window_[cell] = s->IconID;
                cellSymbols_[cell] = s;
            }
        }
    }
}

// Gives -1 for a probe that is not part of the window. Callers pass a real probe: a null one would
// match the first cell that has none.
int WinController::CellOf(const RayCaster* probe) const {
    auto it = std::find(cells_.begin(), cells_.end(), probe);
    return it == cells_.end() ? -1 : static_cast<int>(it - cells_.begin());
}

// Asks the probe afresh instead of using cellSymbols_, so the answer is what lies under it at the
// time of the call. An index out of range gives null.
SlotSymbol* WinController::SymbolAt(int cell) const {
    const RayCaster* p = cell >= 0 && cell < static_cast<int>(cells_.size()) ? cells_[cell] : nullptr;
    return p ? p->GetSymbol() : nullptr;
}

// result_ is left alone, so the coin and spin totals of the last search can still be read
// afterwards.
void WinController::ResetLineWinning() {
    for (LineBehavior* l : LiveLines()) l->ResetLineWinning();
    scatterWinSymbols.clear();
    jackPotWinSymbols.clear();
    scatterWin.reset();
}

// Results are emptied before the evaluator is checked, so a search without one reports no coins or
// spins. The jackpot's type and cells land in result_, but its symbols are collected only by
// GetJackPotWin, which must therefore run before a show that is to include them.
void WinController::SearchWinSymbols() {
    scatterWinSymbols.clear();
    scatterWin.reset();
    result_ = SpinResult{};
    if (!eval_) return;
    ReadWindow(false);
    // Scatter and jackpot come from the window alone; the lines are the scene's own.
    eval_->Search(window_, 0, result_);
    const Machine& m = eval_->machine();
    std::int64_t coins = 0, spins = 0, payMult = 1, spinsMult = 1;
    const auto lines = LiveLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineBehavior& line = *lines[i];
        // Resetting comes before the selection test, so a line the player has since deselected
        // does not keep the win of an earlier spin.
        line.ResetLineWinning();
        if (!line.IsSelected()) continue;
        lineIds_.assign(line.rayCasters.size(), WinEvaluator::NoSymbol);
        std::vector<SlotSymbol*> under(line.rayCasters.size(), nullptr);
        // A line's probes are the reels' own: what they show was read with the window (a point query over
        // every tile each, too dear to repeat for each of a machine's many lines).
        for (std::size_t k = 0; k < line.rayCasters.size(); ++k)
            if (RayCaster* p = line.rayCasters[k].get()) {
                // A probe outside the window has no cell and is queried directly. When nothing is
                // found the id stays NoSymbol, and the line is still evaluated with that gap.
                const int cell = CellOf(p);
                if ((under[k] = cell >= 0 ? cellSymbols_[cell] : p->GetSymbol()))
                    lineIds_[k] = under[k]->IconID;
            }
        // The result is a row index in payTableFull; a negative one means the line pays nothing.
        const int j = eval_->FindWin(lineIds_);
        if (j < 0) continue;
        const PayLine& row = m.payTableFull[j];
        std::vector<Ref<SlotSymbol>> symbols;
        // Only positions the row names by an id belong to the win. A row of 5, 5, 5, -1, -1 takes
        // the first three symbols and leaves the other two out of the show.
        for (std::size_t k = 0; k < under.size() && k < row.line.size(); ++k)
            if (row.line[k] >= 0 && under[k]) symbols.push_back(under[k]);
        line.win = std::make_shared<WinData>(std::move(symbols), row.freeSpins, row.pay, row.payMult,
                                             row.freeSpinsMult, SceneEvent{});
        result_.lineWins.push_back(
            {static_cast<int>(i), j, row.pay, row.freeSpins, row.payMult, row.freeSpinsMult, 0, 0});
        // Coins and spins add up while multipliers multiply, and the coins are kept unmultiplied.
        // Lines paying 10 and 20 with multipliers 2 and 3 give 30 coins and a multiplier of 6.
        coins += row.pay;
        spins += row.freeSpins;
        payMult = TimesMult(payMult, row.payMult);
        spinsMult = TimesMult(spinsMult, row.freeSpinsMult);
    }
    // The scatter joins the same totals as the lines, so its multiplier also ends up in the
    // product that covers the line coins.
    if (useScatter && result_.scatter.Won()) {
        for (int cell : result_.scatterCells)
            if (SlotSymbol* s = SymbolAt(cell)) scatterWinSymbols.push_back(s);
        const ScatterWin& s = result_.scatter;
        scatterWin = std::make_shared<WinData>(scatterWinSymbols, s.freeSpins, s.pay, s.payMult,
                                               s.freeSpinsMult, SceneEvent{});
        coins += s.pay;
        spins += s.freeSpins;
        payMult = TimesMult(payMult, s.payMult);
        spinsMult = TimesMult(spinsMult, s.freeSpinsMult);
    }
    // Written last, so these totals, which respect line selection and useScatter, replace any that
    // the evaluator's search put in result_.
    result_.winCoins = coins;
    result_.winSpins = spins;
    result_.payMultiplier = payMult;
    result_.freeSpinsMultiplier = spinsMult;
}

// Rebuilds the list on each call from the cells of the last search, but takes the symbols now
// under those probes. It should be called before the reels move again.
JackPotType WinController::GetJackPotWin() {
    jackPotWinSymbols.clear();
    if (result_.jackPotType == JackPotType::None) return JackPotType::None;
    for (int cell : result_.jackPotCells)
        if (SlotSymbol* s = SymbolAt(cell)) jackPotWinSymbols.push_back(s);
    return result_.jackPotType;
}

// All three outputs are set on every call, without stopping at the first win found. The jackpot
// check also fills jackPotWinSymbols, so this is more than a query.
bool WinController::HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPotType) {
    hasLineWin = false;
    for (LineBehavior* l : LiveLines()) hasLineWin = hasLineWin || l->IsWinningLine();
    hasScatterWin = useScatter && scatterWin != nullptr;
    jackPotType = GetJackPotWin();
    return hasLineWin || hasScatterWin || jackPotType != JackPotType::None;
}

// Rows of the full table are traced back through payTableFullSource to the row that carries the
// event name. A row with no source or an empty name is passed over. Two lines winning on the same
// row raise its event twice.
void WinController::StartLineEvents() {
    if (!eval_) return;
    const Machine& m = eval_->machine();
    for (const LineWin& w : result_.lineWins) {
        const int source =
            w.row < static_cast<int>(m.payTableFullSource.size()) ? m.payTableFullSource[w.row] : -1;
        if (source >= 0 && source < static_cast<int>(m.payTableEvents.size()) &&
            !m.payTableEvents[source].empty())
            LineEvent.Raise(m.payTableEvents[source]);
    }
}

// Counts lines that are active in the scene, whether or not they are selected. result_ and the
// lines' own wins stay untouched, but window_, cells_ and cellSymbols_ are shared with the live
// search and get overwritten.
void WinController::SearchWinCalc() {
    calc_ = WinCalc{};
    if (!eval_) return;
    ReadWindow(true);
    for (LineBehavior* line : LiveLines()) {
        if (!line->gameObject().activeInHierarchy()) continue;
        lineIds_.assign(line->rayCasters.size(), WinEvaluator::NoSymbol);
        for (std::size_t k = 0; k < line->rayCasters.size(); ++k)
            if (RayCaster* p = line->rayCasters[k].get()) lineIds_[k] = p->ID;
        const int j = eval_->FindWin(lineIds_);
        if (j < 0) continue;
        const PayLine& row = eval_->machine().payTableFull[j];
        calc_.lineWinCoins += row.pay;
        calc_.lineWinSpins += row.freeSpins;
        calc_.linePayMultiplier = TimesMult(calc_.linePayMultiplier, row.payMult);
        ++calc_.winLinesCount;
    }
    // The scatter found is recorded even with useScatter off; only its coins, spins and multiplier
    // depend on the flag.
    calc_.scatter = eval_->FindScatter(window_);
    if (useScatter && calc_.scatter.Won()) {
        calc_.scatterWinCoins = calc_.scatter.pay;
        calc_.scatterWinSpins = calc_.scatter.freeSpins;
        calc_.scatterPayMultiplier = std::max(calc_.scatter.payMult, 1);
    }
}

// ---- the show -------------------------------------------------------------------------------------------

void WinController::HideAllLines() {
    for (LineBehavior* l : LiveLines()) {
        l->LineFlashing(false);
        l->LineBurn(false, 0, {});
    }
}

// Flashing is set on every line, selected or not, whereas visibility is only ever switched on
// here. Lines already visible have to be hidden elsewhere.
void WinController::ShowSelectedLines(bool flashing) {
    for (LineBehavior* l : LiveLines()) {
        if (l->IsSelected()) l->SetLineVisible(true);
        l->LineFlashing(flashing);
    }
}

// Everything is put out first, so only winning lines can light up again. The particle flag goes to
// all lines, which lets a call with false clear particles from an earlier one.
void WinController::WinEffectsShow(bool flashingLines, bool showSymbolParticles) {
    HideAllLines();
    for (LineBehavior* l : LiveLines()) {
        if (l->IsWinningLine()) {
            l->SetLineVisible(flashingLines);
            l->LineFlashing(flashingLines);
        }
        l->ShowWinSymbolsParticles(showSymbolParticles);
    }
    const GameObject* stars = slot ? slot->ParticlesStars() : nullptr;
    if (useScatter)
        for (auto& s : scatterWinSymbols)
            if (s) s->ShowParticles(showSymbolParticles, stars);
    for (auto& s : jackPotWinSymbols)
        if (s) s->ShowParticles(showSymbolParticles, stars);
}

void WinController::WinSymbolShow(bool flashLine, LineWinCallBack lineWinCallBack,
                                  CallBack scatterWinCallBack, CallBack jackPotWinCallBack,
                                  CallBack completeCallBack) {
    // Set before the show starts, because the line steps read the flag when they run, not when
    // they are queued.
    winLineFlashing = flashLine;
    WinSymbolShowContinuous(std::move(lineWinCallBack), std::move(scatterWinCallBack),
                            std::move(jackPotWinCallBack), std::move(completeCallBack));
}

void WinController::DestroyGroupWins() {
    if (useScatter)
        for (auto& s : scatterWinSymbols)
            if (s) s->DestroyWinObject();
    for (auto& s : jackPotWinSymbols)
        if (s) s->DestroyWinObject();
}

void WinController::WinSymbolShowContinuous(LineWinCallBack lineWinCallBack, CallBack scatterWinCallBack,
                                            CallBack jackPotWinCallBack, CallBack completeCallBack) {
    // Has to precede the assignments below: cancelling clears showing_ and retires the pass that
    // was running.
    WinShowCancel();
    showing_ = true;
    firstPass_ = true;
    passes_ = 0;
    Ref<WinController> self = this;
    contTS = TweenSeq();
    // This step is one repeat pass. It first takes away what the previous pass left on the lines
    // and group symbols, then plays a whole pass. Returning without calling done leaves the cycle
    // halted once the show is cancelled.
    contTS.Add([self, lineWinCallBack, scatterWinCallBack, jackPotWinCallBack](std::function<void()> done) {
        if (!self || !self->showing_) return;
        for (LineBehavior* l : self->LiveLines()) l->LineWinCancel();
        self->DestroyGroupWins();
        const int started = Time::frameCount();
        self->WinSymbolShowOnce(lineWinCallBack, scatterWinCallBack, jackPotWinCallBack, [done, started] {
            // A pass in which nothing took time would restart itself at once, for ever: it stops here.
            if (Time::frameCount() != started) done();
        });
    });
    const int started = Time::frameCount();
    // The first pass runs outside the cycle, so completeCallBack fires after it alone and not
    // after the repeats.
    WinSymbolShowOnce(lineWinCallBack, scatterWinCallBack, jackPotWinCallBack,
                      [self, started, cb = std::move(completeCallBack)] {
                          if (cb) cb();
                          // Tested after the callback, since the callback may itself cancel the
                          // show, and then no repeat may start.
                          if (!self || !self->showing_) return;
                          self->firstPass_ = false;
                          // A first pass that ends in the frame it began, as when there is nothing
                          // to show, is not repeated. showing_ stays true until WinShowCancel.
                          if (Time::frameCount() == started) return;
                          self->contTS.StartCycle();
                      });
}

void WinController::ShowStepAmount(const std::string& text) {
    if (stepWinText) stepWinText->text = text;
    if (stepWinPlate) stepWinPlate->SetActive(true);
}

void WinController::HideStepAmount() {
    if (stepWinText) stepWinText->text.clear();
    if (stepWinPlate) stepWinPlate->SetActive(false);
}

std::string WinController::StepText() const { return stepWinText ? stepWinText->text : std::string(); }

// Finds the symbol a row pays for: the first id that is not the wild, or the wild itself if the
// row names nothing else. With wild 7, a row of 7, 7, 3, -1, -1 gives 3 and a row of 7, 7, 7, -1,
// -1 gives 7. A bad row number or a row without ids gives -1.
int WinController::RowSymbol(int row) const {
    if (!eval_) return -1;
    const Machine& m = eval_->machine();
    if (row < 0 || row >= static_cast<int>(m.payTableFull.size())) return -1;
    int wild = -1;
    for (int id : m.payTableFull[row].line) {
        if (id < 0) continue;
        if (m.useWild && id == m.wild_id) {
            wild = id;
            continue;
        }
        return id;
    }
    return wild;
}

// Lines whose win was reset since the search are left out. Two ways paying 5 each for symbol 3 and
// one paying 20 for symbol 4 make two groups, of 10 and 20. The rows' multipliers are not applied.
std::vector<WinController::SymbolWays> WinController::WaysBySymbol() const {
    std::vector<SymbolWays> groups;
    const auto lines = LiveLines();
    for (const LineWin& w : result_.lineWins) {
        if (w.line < 0 || w.line >= static_cast<int>(lines.size()) || !lines[w.line]->win) continue;
        const int symbol = RowSymbol(w.row);
        auto g = std::find_if(groups.begin(), groups.end(),
                              [symbol](const SymbolWays& x) { return x.symbol == symbol; });
        // Inserting may move the vector's storage, so g is taken again from the result.
        if (g == groups.end()) g = groups.insert(groups.end(), SymbolWays{symbol, {}, 0});
        g->lines.push_back(lines[w.line]);
        g->pay += w.pay;
    }
    return groups;
}

void WinController::PlayClip(bool coins) {
    auto* sound = SlotSoundController::Instance();
    if (!sound || !firstPass_) return;  // the passes after the first are shown in silence
    if (coins)
        sound->SoundPlayWinCoins();
    else
        sound->SoundPlayWinFreeSpin();
}

// Shows the whole group at once and ends when every symbol has reported back. Tag and time are
// copied up front, so a change to the fields during the step does not affect it.
void WinController::GroupStep(const std::vector<Ref<SlotSymbol>>& group, CallBack after,
                              std::function<void()> done) {
    ParallelTween all;
    const float time = lineWinShowTime;
    const std::string tag = winTag;
    for (auto& s : group) {
        Ref<SlotSymbol> sym = s;
        if (!sym) continue;
        all.Add([sym, tag, time](std::function<void()> symbolDone) {
            // A symbol that is gone by now reports itself finished at once; otherwise the parallel
            // tween would wait for it for ever.
            if (!sym) return symbolDone();
            sym->ShowWinPrefab(tag);
            // The tween from 0 to 1 moves nothing here and serves only as a timer for the step.
            SimpleTween::Value(&sym->gameObject(), 0, 1, time).AddCompleteCallBack(std::move(symbolDone));
        });
    }
    all.Start([after = std::move(after), done = std::move(done)] {
        // The order matters: after hides this step's amount, and done lets the next step write its
        // own.
        if (after) after();
        done();
    });
}

// Queues the steps of one pass in order: line or symbol wins, jackpot, scatter, completion. Amount
// texts for lines and ways are fixed while queuing, so coinsPerPay must be set beforehand.
void WinController::WinSymbolShowOnce(LineWinCallBack lineWinCallBack, CallBack scatterWinCallBack,
                                      CallBack jackPotWinCallBack, CallBack completeCallBack) {
    onceTS.Break();
    onceTS = TweenSeq();
    // The field is public and may have been lowered since validation, so the floor is applied
    // again.
    lineWinShowTime = std::max(lineWinShowTime, kMinShowTime);
    ++passes_;
    Ref<WinController> self = this;
    // A step's callbacks may come after the show was cancelled or restarted: they then do nothing.
    const int pass = ++passId_;
    // If this pass has number 4 and a cancel moves passId_ to 5, callbacks still held by pass 4
    // find this false.
    auto live = [self, pass] { return self && self->passId_ == pass; };
    passSteps_ = 0;
    const std::int64_t perPay = std::max<std::int64_t>(coinsPerPay, 1);
    if (showWaysBySymbol) {
        for (SymbolWays& group : WaysBySymbol()) {
            ++passSteps_;
            std::vector<Ref<SlotSymbol>> symbols;
            // Ways often share symbols, so duplicates are dropped and each symbol is animated
            // once. The win pointer can be used unchecked because WaysBySymbol has just skipped
            // lines without one.
            for (auto& line : group.lines)
                for (auto& sym : line->win->Symbols())
                    if (sym && std::find(symbols.begin(), symbols.end(), sym) == symbols.end())
                        symbols.push_back(sym);
            // Two ways with a combined pay of 10 at 5 coins a unit read "2 ways" followed by 50 as
            // formatted coins.
            const std::string text = std::to_string(group.lines.size()) +
                                     (group.lines.size() == 1 ? " way  " : " ways  ") +
                                     Format::Coins(SatMulPay(group.pay, perPay));
            onceTS.Add([self, live, symbols, lines = group.lines, text,
                        lineWinCallBack](std::function<void()> done) {
                // A step that begins in a dead pass hands on at once, while one that finishes in a
                // dead pass stays silent, so it cannot push the sequence further.
                if (!live()) return done();
                self->PlayClip(true);
                self->ShowStepAmount(text);
                self->GroupStep(
                    symbols,
                    [self, live, lines, lineWinCallBack] {
                        if (!live()) return;
                        self->HideStepAmount();
                        // The callback runs once per way, all together at the end of the group's
                        // step, so its receiver still hears of each line's win.
                        for (auto& line : lines)
                            if (line) {
                                line->LineWinCancel();
                                if (lineWinCallBack) lineWinCallBack(line->win);
                            }
                    },
                    [live, done] {
                        if (live()) done();
                    });
            });
        }
    } else {
        for (LineBehavior* l : LiveLines()) {
            if (!l->IsWinningLine()) continue;
            ++passSteps_;
            Ref<LineBehavior> line = l;
            const std::string text =
                "Line " + std::to_string(l->number) + "  " + Format::Coins(SatMulPay(l->win->Pay(), perPay));
            onceTS.Add([self, line, live, text, lineWinCallBack](std::function<void()> done) {
                if (!live() || !line) return done();
                if (self->winLineFlashing) {
                    line->LineFlashing(true);
                    line->SetLineVisible(true);
                }
                self->PlayClip(true);
                self->ShowStepAmount(text);
                line->LineWinPlay(
                    self->winTag, self->lineWinShowTime,
                    [self, line, live, lineWinCallBack, done](std::shared_ptr<const WinData> w) {
                        if (!live()) return;
                        self->HideStepAmount();
                        // Undoes the flashing and visibility set at the start of the step, so the
                        // next line is shown alone.
                        if (self->winLineFlashing && line) {
                            line->LineFlashing(false);
                            line->SetLineVisible(false);
                        }
                        if (lineWinCallBack) lineWinCallBack(std::move(w));
                        done();
                    });
            });
        }
    }
    // Counted while queuing, so PassSteps already gives the full number when the first step
    // starts. The completion step is not included.
    if (!jackPotWinSymbols.empty()) ++passSteps_;
    if (useScatter && !scatterWinSymbols.empty()) ++passSteps_;
    if (!jackPotWinSymbols.empty())
        onceTS.Add([self, live, jackPotWinCallBack](std::function<void()> done) {
            if (!live()) return done();
            self->PlayClip(true);
            self->GroupStep(
                self->jackPotWinSymbols,
                [live, jackPotWinCallBack] {
                    if (live() && jackPotWinCallBack) jackPotWinCallBack();
                },
                [live, done] {
                    if (live()) done();
                });
        });
    if (useScatter && !scatterWinSymbols.empty())
        onceTS.Add([self, live, scatterWinCallBack](std::function<void()> done) {
            if (!live()) return done();
            // Any free spins choose the free-spin clip, even if the scatter pays coins too. The
            // amount below appears only for a pay above 0.
            self->PlayClip(!self->scatterWin || self->scatterWin->FreeSpins() == 0);
            if (self->scatterWin && self->scatterWin->Pay() > 0)
                self->ShowStepAmount("Scatter  " +
                                     Format::Coins(SatMulPay(self->scatterWin->Pay(),
                                                             std::max<std::int64_t>(self->coinsPerPay, 1))));
            self->GroupStep(
                self->scatterWinSymbols,
                [self, live, scatterWinCallBack] {
                    if (!live()) return;
                    self->HideStepAmount();
                    if (scatterWinCallBack) scatterWinCallBack();
                },
                [live, done] {
                    if (live()) done();
                });
        });
    // Queued unconditionally, so a pass without wins still reports its completion.
    onceTS.Add([completeCallBack](std::function<void()> done) {
        if (completeCallBack) completeCallBack();
        done();
    });
    onceTS.Start();
}

// passId_ is raised before the sequences and lines are stopped, so a callback set off by the
// stopping already finds its pass dead. The lines keep their win data, which lets a show be
// started again from the same search.
void WinController::WinShowCancel() {
    HideStepAmount();
    showing_ = false;
    ++passId_;
    onceTS.Break();
    contTS.Break();
    for (LineBehavior* l : LiveLines()) l->LineWinCancel();
    DestroyGroupWins();
}

}  // namespace Tarvo

namespace Tarvo {

void WinController::EndShow() {
    WinShowCancel();
    // The lines are put out before ResetLineWinning, because this loop picks them by the very win
    // that the reset removes.
    for (LineBehavior* l : LiveLines())
        if (l->IsWinningLine()) {
            l->LineFlashing(false);
            l->SetLineVisible(false);
        }
    ResetLineWinning();
}

}  // namespace Tarvo
