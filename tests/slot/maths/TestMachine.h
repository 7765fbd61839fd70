#pragma once
#include <random>
#include <string>
#include <vector>

#include "slot/maths/Machine.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo::Testing {

// A pay-table cell that matches any symbol.
constexpr int any = -1;

// A machine of `reels` reels with `rows` rows each and symbols named s0, s1, …; every strip is 0, 1, …
// and there are no rows or lines yet.
inline Machine SmallMachine(int reels, int rows, int symbols) {
    Machine m;
    m.name = "test";
    for (int s = 0; s < symbols; ++s)
        m.slotIcons.push_back({"s" + std::to_string(s), "s" + std::to_string(s), "", true});
    for (int r = 0; r < reels; ++r) {
        MachineReel reel;
        reel.rows = rows;
        for (int s = 0; s < symbols; ++s) reel.symbOrder.push_back(s);
        m.reels.push_back(reel);
    }
    return m;
}

// A window written as it looks: one list per row, top row first, one id per reel.
inline std::vector<int> Window(const WinEvaluator& eval, const std::vector<std::vector<int>>& rows) {
    std::vector<int> w(eval.CellsCount(), WinEvaluator::NoSymbol);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int reel = 0; reel < static_cast<int>(rows[row].size()); ++reel)
            if (row < eval.RowsOf(reel)) w[eval.CellIndex(reel, row)] = rows[row][reel];
    return w;
}

inline std::vector<std::vector<int>> Lines(const std::vector<PayLine>& rows) {
    std::vector<std::vector<int>> lines;
    for (const auto& r : rows) lines.push_back(r.line);
    return lines;
}

// A small random machine: 2 to 5 reels of 1 to 4 rows, short strips, rows with "any", free spins and
// multipliers (some below 1), maybe a wild, scatter rows, jackpots, hand-made lines (some missing a
// reel) or all ways. Small enough to walk every stop combination.
inline Machine GenerateMachine(std::mt19937& g) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    const int reels = pick(2, 5), symbols = pick(3, 6);
    Machine m;
    for (int s = 0; s < symbols; ++s)
        m.slotIcons.push_back({"s" + std::to_string(s), "", "", pick(0, 4) > 0});
    for (int r = 0; r < reels; ++r) {
        MachineReel reel;
        reel.rows = pick(1, 4);
        for (int k = pick(1, reels > 3 ? 4 : 6); k > 0; --k) reel.symbOrder.push_back(pick(0, symbols - 1));
        m.reels.push_back(reel);
    }
    for (int n = pick(0, 4) == 0 ? pick(30, 60) : pick(1, 8); n > 0; --n) {  // past one 64-row word too
        std::vector<int> line;
        for (int r = 0; r < reels; ++r) line.push_back(pick(0, 2) == 0 ? -1 : pick(0, symbols - 1));
        PayLine row(line, pick(0, 20), pick(0, 3) == 0 ? pick(1, 3) : 0);
        row.payMult = pick(0, 5) == 0 ? pick(-1, 3) : 1;
        row.freeSpinsMult = pick(0, 5) == 0 ? pick(0, 2) : 1;
        m.payTable.push_back(row);
    }
    m.useWild = pick(0, 1);
    m.wild_id = pick(0, symbols - 1);
    m.useWildInFirstPosition = pick(0, 1);
    m.useScatter = pick(0, 1);
    m.scatter_id = pick(0, symbols - 1);
    for (int n = pick(0, 3); n > 0; --n) {
        ScatterPay s;
        s.scattersCount = pick(1, 4);
        s.pay = pick(0, 10);
        s.freeSpins = pick(0, 2);
        s.payMult = pick(1, 3);
        s.freeSpinsMult = pick(1, 2);
        m.scatterPayTable.push_back(s);
    }
    m.jp_symbol_id = pick(0, 1) ? -1 : pick(0, symbols - 1);
    m.useMiniJacPot = pick(0, 1);
    m.useMaxiJacPot = pick(0, 1);
    m.miniJackPotCount = pick(2, 4);
    m.maxiJackPotCount = pick(3, 6);
    if (pick(0, 3) == 0) {
        std::vector<int> counts;
        for (const auto& reel : m.reels) counts.push_back(reel.rows);
        for (auto combo : Machine::CreateRCCombos(counts)) {
            for (int& row : combo) --row;
            m.payLines.push_back(combo);
        }
    } else {
        for (int n = pick(0, 5); n > 0; --n) {
            std::vector<int> line;
            for (const auto& reel : m.reels) line.push_back(pick(0, 6) == 0 ? -1 : pick(0, reel.rows - 1));
            m.payLines.push_back(line);
        }
    }
    m.CreateFullPaytable();
    return m;
}

}  // namespace Tarvo::Testing
