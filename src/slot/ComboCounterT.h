#pragma once
#include <vector>

#include "slot/Triple.h"

namespace Tarvo {

// Walks every choice of one triple per reel, the last reel turning fastest. The all-zero start is the
// first combination: the caller reads `combo` before the first NextCombo().
class ComboCounterT {
public:
    // One list of triples per reel, reel 0 first.
    explicit ComboCounterT(const std::vector<std::vector<Triple>>& reelTriples);
    // The triple counts per reel, when the caller has them already.
    explicit ComboCounterT(std::vector<int> tripleCounts);

    std::vector<int> combo;
    std::vector<int> positions;
    std::vector<int> counterSizes;  // triples per reel; digit i runs 0 .. counterSizes[i] - 1

    bool NextCombo();
    bool Next() { return NextCombo(); }
};

}  // namespace Tarvo
