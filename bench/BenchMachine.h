#pragma once
// The benchmarks' 5 x 3 machine: ten symbols, a wild, a scatter and a multiplier row.
#include <random>

#include "slot/maths/Machine.h"

namespace Tarvo::Bench {

// Ten symbols: 0 the wild, 9 the scatter; 3, 4 and 5 of a kind for the other eight (the top one at x2),
// two of a kind for the low ones; scatter rows for 3, 4, 5.
inline Machine BenchMachine(bool allWays, int stops) {
    std::mt19937 g(7);
    Machine m;
    for (int s = 0; s < 10; ++s)
        m.slotIcons.push_back({"s" + std::to_string(s), "s" + std::to_string(s), "", s != 9});
    for (int r = 0; r < 5; ++r) {
        MachineReel reel;
        for (int k = 0; k < stops; ++k) reel.symbOrder.push_back(std::uniform_int_distribution<int>(0, 9)(g));
        m.reels.push_back(reel);
    }
    for (int s = 1; s <= 8; ++s) {
        for (int n = 5; n >= (s <= 3 ? 2 : 3); --n) {
            std::vector<int> line(n, s);
            PayLine row(line, s * n * (n - 1), 0);
            if (s == 8) row.payMult = 2;
            m.payTable.push_back(row);
        }
    }
    m.useWild = true;
    m.wild_id = 0;
    m.useScatter = true;
    m.scatter_id = 9;
    for (int n = 3; n <= 5; ++n) {
        ScatterPay sp;
        sp.scattersCount = n;
        sp.pay = n * 2;
        sp.freeSpins = n == 3 ? 5 : 10;
        m.scatterPayTable.push_back(sp);
    }
    if (allWays) {
        for (auto combo : Machine::CreateRCCombos({3, 3, 3, 3, 3})) {
            for (int& row : combo) --row;
            m.payLines.push_back(combo);
        }
    } else {
        const int shapes[20][5] = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0},
                                   {2, 1, 0, 1, 2}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1},
                                   {1, 2, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {1, 1, 0, 1, 1},
                                   {1, 1, 2, 1, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {1, 0, 0, 0, 1},
                                   {1, 2, 2, 2, 1}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1}};
        for (const auto& s : shapes) m.payLines.emplace_back(s, s + 5);
    }
    m.CreateFullPaytable();
    return m;
}

}  // namespace Tarvo::Bench
