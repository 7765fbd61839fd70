#pragma once
#include <string>
#include <vector>

#include "slot/maths/Machine.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo::Testing {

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

}  // namespace Tarvo::Testing
