#pragma once

namespace Tarvo {

// The scatter count of one window and the scatter row it pays by (row -1: none).
struct ScatterWin {
    int count = 0;
    int row = -1;  // index into scatterPayTable
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;

    bool Won() const { return row >= 0; }
};

}  // namespace Tarvo
