#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "slot/maths/Machine.h"
#include "slot/maths/SpinResult.h"
#include "slot/maths/Wide.h"
#include "slot/maths/WinCalc.h"

namespace Tarvo {

// The one win evaluation that the live game, the statistics and the tests share: a pure function of a
// machine and the symbol ids in its window.
//
//   Machine m = *MachineFile::Load("classic", &error);   // full pay table built, data checked
//   WinEvaluator eval(m);                                 // keeps its own copy of m
//   std::vector<int> window(eval.CellsCount());
//   SpinResult result;                                    // reuse it: no allocation once grown
//   eval.WindowAt(stops, window);                         // or fill it from the reels' probes
//   eval.Search(window, selectedLines, result);           // line wins, scatter, jackpot and sums
//   eval.PaidCoins(result, lineBet);                      // what the spin cycle pays
//
// The window is one id per cell, reel 0 first and each reel's rows top first (cell = CellIndex(reel,
// row)); a cell without a symbol holds NoSymbol (any id outside the machine's symbols reads so): it
// matches only "any" and counts for no scatter or jackpot. Lines are the machine's payLines; the player
// plays the first `selectedLines` of them. Matching is positional over the full pay table with FindWin's
// rule (more coins, else more free spins; ties keep the earlier row). A search costs lines x reels x
// (full rows / 64) word operations and allocates nothing beyond growing the result's lists.
class WinEvaluator {
public:
    static constexpr int NoSymbol = -1;

    // Uses the machine's full pay table (MachineFile builds it), building it when the machine has none.
    // Entries it cannot honour (ids out of range) match nothing.
    explicit WinEvaluator(const Machine& machine);

    const Machine& machine() const { return machine_; }
    int ReelsCount() const { return reels_; }
    int RowsOf(int reel) const { return reelRows_[reel]; }
    int CellsCount() const { return cells_; }
    int CellIndex(int reel, int row) const { return reelStart_[reel] + row; }
    int LinesCount() const { return static_cast<int>(lineCells_.size()); }
    // The cell the line crosses on each reel (-1: it does not cross the reel).
    std::span<const int> LineCells(int line) const { return lineCells_[line]; }
    int FullRowsCount() const { return static_cast<int>(rowPay_.size()); }

    // The window a stop per reel shows: cell (reel, row) holds strip[(stop + rows - 1 - row) mod length],
    // so the bottom row shows the stop itself (as the reels stand at rest).
    void WindowAt(std::span<const int> stops, std::span<int> window) const;

    // The best full-table row for one line's ids (one per reel, reel 0 first), -1 for none: FindWin.
    int FindWin(std::span<const int> lineIds) const;

    // SearchWinSymbols, GetJackPotWin and the sums, for the first `selectedLines` lines.
    void Search(std::span<const int> window, int selectedLines, SpinResult& out) const;
    // SearchWinCalc and the Calc sums: every line, selected or not; no jackpot.
    void SearchWinCalc(std::span<const int> window, WinCalc& out) const;

    // The spin cycle's payment: coins x pay multiplier (x line bet when the machine says so), and
    // free spins x their multiplier (x line bet likewise). The jackpot is paid apart. Saturating.
    std::int64_t PaidCoins(const SpinResult& r, int lineBet) const {
        const std::int64_t coins = SatMul(r.winCoins, r.payMultiplier);
        return machine_.useLineBetMultiplier ? SatMul(coins, lineBet) : coins;
    }
    std::int64_t PaidFreeSpins(const SpinResult& r, int lineBet) const {
        const std::int64_t spins = SatMul(r.winSpins, r.freeSpinsMultiplier);
        return machine_.useLineBetFreeSpinMultiplier ? SatMul(spins, lineBet) : spins;
    }

    // The scatter count of a window and the row it pays by (the last row whose count is exactly it).
    ScatterWin FindScatter(std::span<const int> window) const;

private:
    Machine machine_;
    int reels_ = 0, cells_ = 0, symbols_ = 0, words_ = 0;
    std::vector<int> reelRows_, reelStart_;
    std::vector<std::vector<int>> lineCells_;
    // accept_[((reel * (symbols + 1)) + id + 1) * words + w]: bit j of word w is set when full row
    // 64w + j takes symbol id (id -1: no symbol) on that reel.
    std::vector<std::uint64_t> accept_;
    std::vector<int> rowPay_, rowFreeSpins_, rowPayMult_, rowFreeSpinsMult_, rowSymbols_;
    std::vector<unsigned> rowReels_;

    int Normal(int id) const { return id >= 0 && id < symbols_ ? id : NoSymbol; }
    const std::uint64_t* Accept(int reel, int id) const {  // a machine without rows has no words
        return accept_.data() + (static_cast<std::size_t>(reel) * (symbols_ + 1) + (Normal(id) + 1)) * words_;
    }
    int FindWinOnLine(std::span<const int> window, int line) const;
    // a short window reads as empty cells past its end
    int Cells(std::span<const int> window) const { return std::min(cells_, static_cast<int>(window.size())); }
};

}  // namespace Tarvo
