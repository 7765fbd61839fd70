/*
 * Turns a machine's full pay table into bit masks once, in the constructor, then scores windows of
 * symbol ids against them. Search and SearchWinCalc both match line by line through FindWinOnLine
 * and FindWin, and count scatters through FindScatter. Search takes the selected lines and goes on
 * to the jackpot; SearchWinCalc takes every line and keeps line and scatter sums apart. The tables
 * are only read after construction, and results go into the caller's objects.
 */
#include "slot/maths/WinEvaluator.h"

#include <algorithm>
#include <bit>

#include "slot/maths/Wide.h"

namespace Tarvo {

WinEvaluator::WinEvaluator(const Machine& machine)
    : machine_(machine), reels_(machine.ReelsCount()), symbols_(machine.SymbolsCount()) {
    if (machine_.payTableFull.empty() && !machine_.payTable.empty()) machine_.CreateFullPaytable();
    for (const auto& reel : machine_.reels) {
        reelStart_.push_back(cells_);
        reelRows_.push_back(std::max(0, reel.rows));
        cells_ += reelRows_.back();
    }
    // Reels a line leaves out, or crosses at a row the reel does not have, stay -1 and later read
    // as NoSymbol, so only an "any" entry can match there. The reel loop above must run first,
    // since CellIndex needs reelStart_.
    for (const auto& line : machine_.payLines) {
        std::vector<int> cells(reels_, -1);
        for (int r = 0; r < reels_ && r < static_cast<int>(line.size()); ++r)
            if (line[r] >= 0 && line[r] < reelRows_[r]) cells[r] = CellIndex(r, line[r]);
        lineCells_.push_back(std::move(cells));
    }

    const auto& rows = machine_.payTableFull;
    const int n = static_cast<int>(rows.size());
    // One bit per full row, rounded up to whole words: 70 rows take 2 words, and row 69 is bit 5
    // of word 1.
    words_ = (n + 63) / 64;
    accept_.assign(static_cast<std::size_t>(reels_) * (symbols_ + 1) * words_, 0);
    for (int j = 0; j < n; ++j) {
        const PayLine& row = rows[j];
        rowPay_.push_back(row.pay);
        rowFreeSpins_.push_back(row.freeSpins);
        rowPayMult_.push_back(row.payMult);
        rowFreeSpinsMult_.push_back(row.freeSpinsMult);
        int symbols = 0;
        unsigned reelsMask = 0;
        // a line over more reels than a row has entries never wins
        const bool fits = static_cast<int>(row.line.size()) >= reels_;
        for (int r = 0; r < reels_ && fits; ++r) {
            const int want = row.line[r];
            const std::uint64_t bit = std::uint64_t{1} << (j % 64);
            auto set = [&](int id) {
                accept_[(static_cast<std::size_t>(r) * (symbols_ + 1) + (id + 1)) * words_ + j / 64] |= bit;
            };
            // A negative entry means any: it takes each id and also NoSymbol, which is why accept_
            // has symbols_ + 1 slots per reel.
            if (want < 0) {
                for (int id = NoSymbol; id < symbols_; ++id) set(id);
            } else {
                ++symbols;
                reelsMask |= 1u << r;
                if (want < symbols_) set(want);  // an id past the symbols matches nothing
            }
        }
        rowSymbols_.push_back(symbols);
        rowReels_.push_back(reelsMask);
    }
}

// Stops wrap both ways, and a reel with no stop given stands at 0. With a strip of 20, 3 rows and
// stop 19, the rows from the top show strip positions 1, 0 and 19.
void WinEvaluator::WindowAt(std::span<const int> stops, std::span<int> window) const {
    for (int r = 0; r < reels_; ++r) {
        const auto& strip = machine_.reels[r].symbOrder;
        const int n = static_cast<int>(strip.size());
        const int h = reelRows_[r];
        const int stop = n > 0 && r < static_cast<int>(stops.size()) ? ((stops[r] % n) + n) % n : 0;
        for (int row = 0; row < h; ++row)
            if (reelStart_[r] + row < static_cast<int>(window.size()))
                window[reelStart_[r] + row] = n > 0 ? strip[(stop + h - 1 - row) % n] : NoSymbol;
    }
}

// ANDs the masks of the ids on all reels, so the bits left are the rows that match everywhere, and
// visits them in table order.
int WinEvaluator::FindWin(std::span<const int> lineIds) const {
    if (reels_ == 0) return -1;
    const std::uint64_t* acc[PayLine::maxLength];
    if (reels_ > PayLine::maxLength) return -1;
    for (int r = 0; r < reels_; ++r)
        acc[r] = Accept(r, r < static_cast<int>(lineIds.size()) ? lineIds[r] : NoSymbol);
    int best = -1;
    for (int w = 0; w < words_; ++w) {
        std::uint64_t m = acc[0][w];
        for (int r = 1; r < reels_ && m; ++r) m &= acc[r][w];
        while (m) {
            const int j = w * 64 + std::countr_zero(m);
            m &= m - 1;
            // The free-spins test applies even when the row pays fewer coins: after a row of 50
            // coins and 0 spins, one of 10 coins and 5 spins becomes the best.
            if (best < 0 || rowPay_[j] > rowPay_[best])
                best = j;
            else if (rowFreeSpins_[j] > rowFreeSpins_[best])
                best = j;
        }
    }
    return best;
}

int WinEvaluator::FindWinOnLine(std::span<const int> window, int line) const {
    int ids[PayLine::maxLength];
    if (reels_ > PayLine::maxLength) return -1;
    const auto& cells = lineCells_[line];
    for (int r = 0; r < reels_; ++r)
        ids[r] = cells[r] >= 0 && cells[r] < static_cast<int>(window.size()) ? window[cells[r]] : NoSymbol;
    return FindWin(std::span<const int>(ids, reels_));
}

// The count is filled in even when the machine has scatter pay switched off. With rows for 3 and
// 5, a window of 4 pays by neither.
ScatterWin WinEvaluator::FindScatter(std::span<const int> window) const {
    ScatterWin s;
    if (machine_.IsSymbol(machine_.scatter_id))
        for (int c = 0; c < Cells(window); ++c) s.count += window[c] == machine_.scatter_id;
    if (!machine_.useScatter) return s;
    const auto& rows = machine_.scatterPayTable;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].scattersCount > 0 && rows[i].scattersCount == s.count) {
            s.row = i;
            s.pay = rows[i].pay;
            s.freeSpins = rows[i].freeSpins;
            s.payMult = rows[i].payMult;
            s.freeSpinsMult = rows[i].freeSpinsMult;
        }
    }
    return s;
}

void WinEvaluator::Search(std::span<const int> window, int selectedLines, SpinResult& out) const {
    // Everything is reset up front because the jackpot part can return early, and a reused result
    // would otherwise keep the last spin's jackpot.
    out.lineWins.clear();
    out.scatterCells.clear();
    out.jackPotCells.clear();
    out.jackPotType = JackPotType::None;
    out.jackPotSymbol = -1;

    // Coins and spins add up while multipliers multiply: lines of 10 and 20 coins with multipliers
    // 2 and 3 give 30 coins x 6, so PaidCoins starts from 180. A scatter win joins the same sums,
    // so its multiplier raises the line coins too.
    std::int64_t coins = 0, spins = 0, payMult = 1, spinsMult = 1;
    const int lines = std::clamp(selectedLines, 0, LinesCount());
    for (int l = 0; l < lines; ++l) {
        const int j = FindWinOnLine(window, l);
        if (j < 0) continue;
        out.lineWins.push_back({l, j, rowPay_[j], rowFreeSpins_[j], rowPayMult_[j], rowFreeSpinsMult_[j],
                                rowSymbols_[j], rowReels_[j]});
        coins = SatAdd(coins, rowPay_[j]);
        spins = SatAdd(spins, rowFreeSpins_[j]);
        payMult = SatMul(payMult, Mult(rowPayMult_[j]));
        spinsMult = SatMul(spinsMult, Mult(rowFreeSpinsMult_[j]));
    }

    out.scatter = FindScatter(window);
    if (out.scatter.Won()) {
        for (int c = 0; c < Cells(window); ++c)
            if (window[c] == machine_.scatter_id) out.scatterCells.push_back(c);
        coins = SatAdd(coins, out.scatter.pay);
        spins = SatAdd(spins, out.scatter.freeSpins);
        payMult = SatMul(payMult, Mult(out.scatter.payMult));
        spinsMult = SatMul(spinsMult, Mult(out.scatter.freeSpinsMult));
    }
    out.winCoins = coins;
    out.winSpins = spins;
    out.payMultiplier = payMult;
    out.freeSpinsMultiplier = spinsMult;

    // jackpot: the groups of equal symbols, in the order their symbol is first met
    const Machine& m = machine_;
    if (!m.UseAnyJackPot()) return;
    auto& count = out.scratch_;
    count.assign(symbols_, 0);
    const int cells = Cells(window);
    for (int c = 0; c < cells; ++c)
        if (Normal(window[c]) != NoSymbol) ++count[window[c]];
    int id = m.jp_symbol_id;
    if (id == -1) {
        int most = 0;
        for (int c = 0; c < cells; ++c) {  // the first met of the largest groups
            const int s = Normal(window[c]);
            if (s != NoSymbol && count[s] > most) {
                most = count[s];
                id = s;
            }
        }
    }
    if (!m.IsSymbol(id) || count[id] == 0) return;
    const int c = count[id];
    JackPotType type = JackPotType::None;
    // Tiers are tried from Mega down, so a count that reaches several takes the first: with
    // thresholds 9, 7 and 5 a group of 8 is Maxi. A threshold below 1 turns its tier off.
    if (m.useMegaJacPot && m.megaJackPotCount >= 1 && c >= m.megaJackPotCount)
        type = JackPotType::Mega;
    else if (m.useMaxiJacPot && m.maxiJackPotCount >= 1 && c >= m.maxiJackPotCount)
        type = JackPotType::Maxi;
    else if (m.useMiniJacPot && m.miniJackPotCount >= 1 && c >= m.miniJackPotCount)
        type = JackPotType::Mini;
    out.jackPotSymbol = id;
    out.jackPotType = type;
    if (type != JackPotType::None)
        for (int cell = 0; cell < cells; ++cell)
            if (window[cell] == id) out.jackPotCells.push_back(cell);
}

// Starts from a fresh WinCalc, so multipliers stay 1 without wins. There is one scatter win at
// most, so its values are copied, not summed.
void WinEvaluator::SearchWinCalc(std::span<const int> window, WinCalc& out) const {
    out = WinCalc{};
    for (int l = 0; l < LinesCount(); ++l) {
        const int j = FindWinOnLine(window, l);
        if (j < 0) continue;
        out.lineWinCoins = SatAdd(out.lineWinCoins, rowPay_[j]);
        out.lineWinSpins = SatAdd(out.lineWinSpins, rowFreeSpins_[j]);
        out.linePayMultiplier = SatMul(out.linePayMultiplier, Mult(rowPayMult_[j]));
        ++out.winLinesCount;
    }
    out.scatter = FindScatter(window);
    if (out.scatter.Won()) {
        out.scatterWinCoins = out.scatter.pay;
        out.scatterWinSpins = out.scatter.freeSpins;
        out.scatterPayMultiplier = Mult(out.scatter.payMult);
    }
}

}  // namespace Tarvo
