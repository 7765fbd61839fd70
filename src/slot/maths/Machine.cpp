/*
 * Prepares a machine's tables and settings for use. The designer pay rows are expanded into one
 * flat list, with a parallel list leading each entry back to its designer row. Apart from that, a
 * counter enumerates lines through the windows, and the numeric settings are forced into range.
 */
#include "slot/maths/Machine.h"

#include <algorithm>

#include "platform/system/Log.h"

namespace Tarvo {

void Machine::CreateFullPaytable() {
    // Both lists are emptied first, so a second call rebuilds them; every later push goes to both,
    // keeping their indexes aligned.
    payTableFull.clear();
    payTableFullSource.clear();
    for (std::size_t i = 0; i < payTable.size(); ++i) {
        PayLine& row = payTable[i];
        if (row.line.empty()) {  // rebuilt, it would pay on every window
            Log::Write("payTable[" + std::to_string(i) + "] has no line: it never pays");
            payTableFull.push_back(row);
            payTableFullSource.push_back(static_cast<int>(i));
            continue;
        }
        row.ClampLine(ReelsCount());
        for (std::size_t r = 0; r < row.line.size(); ++r) {
            const int id = row.line[r];
            // Only logs: the id stays in the row as it is.
            if (id < -1 || id >= SymbolsCount())
                Log::Write("payTable[" + std::to_string(i) + "] reel " + std::to_string(r) + ": id " +
                           std::to_string(id) +
                           (id < 0 ? " read as any" : " is no symbol: the row never pays"));
        }
        std::vector<PayLine> variants;
        if (useWild) variants = row.GetWildLines(*this);  // also takes the slot's first-position flag
        payTableFull.push_back(row);
        payTableFullSource.push_back(static_cast<int>(i));
        for (auto& variant : variants) {
            payTableFull.push_back(std::move(variant));
            payTableFullSource.push_back(static_cast<int>(i));
        }
    }
}

// Counts like an odometer with digits from 1; a reel with count 0 stays 0. Counts {2,0,3} run
// {1,0,1}, {1,0,2}, {1,0,3}, {2,0,1} and so on, 6 in all.
std::vector<std::vector<int>> Machine::CreateRCCombos(const std::vector<int>& counts) {
    std::vector<std::vector<int>> combos;
    std::vector<int> cur(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) cur[i] = counts[i] > 0 ? 1 : 0;
    combos.push_back(cur);
    for (;;) {
        int i = static_cast<int>(cur.size()) - 1;
        while (i >= 0 && cur[i] >= counts[i]) --i;
        if (i < 0) return combos;
        ++cur[i];
        for (std::size_t j = i + 1; j < cur.size(); ++j)
            if (cur[j] > 0) cur[j] = 1;
        combos.push_back(cur);
    }
}

void Machine::Validate() {
    jackPotIncValue = std::max(0, jackPotIncValue);
    miniJackPotCount = std::max(1, miniJackPotCount);
    // Needs the mini count already corrected: with mini in use at 7, a maxi of 5 becomes 8.
    maxiJackPotCount = std::max(useMiniJacPot ? miniJackPotCount + 1 : 1, maxiJackPotCount);
    megaJackPotCount = std::max(useMaxiJacPot ? maxiJackPotCount + 1 : 1, megaJackPotCount);
    for (auto& row : scatterPayTable) row.payMult = std::max(1, row.payMult);
    miniStart = std::max(0, miniStart);
    maxiStart = std::max(0, maxiStart);
    megaStart = std::max(0, megaStart);
    maxLineBet = std::max(1, maxLineBet);
    // Must follow the maxLineBet fix, since std::clamp is undefined when the upper bound is below
    // 1.
    defLineBet = std::clamp(defLineBet, 1, maxLineBet);
    minLines = std::max(1, minLines);
}

}  // namespace Tarvo
