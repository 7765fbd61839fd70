/*
 * Steps an odometer whose digit i picks one triple of reel i, with the sizes taken from the triple
 * lists or given directly.
 */
#include "slot/ComboCounterT.h"

#include "slot/Odometer.h"

namespace Tarvo {

namespace {
std::vector<int> Counts(const std::vector<std::vector<Triple>>& reelTriples) {
    std::vector<int> counts;
    counts.reserve(reelTriples.size());
    for (const auto& t : reelTriples) counts.push_back(static_cast<int>(t.size()));
    return counts;
}
}  // namespace

ComboCounterT::ComboCounterT(const std::vector<std::vector<Triple>>& reelTriples)
    : ComboCounterT(Counts(reelTriples)) {}

ComboCounterT::ComboCounterT(std::vector<int> tripleCounts)
    : combo(tripleCounts.size(), 0), counterSizes(std::move(tripleCounts)) {}

// The offset of 1 stops each digit at its count - 1: counts {2, 3} run from {0, 0} to {1, 2}, six
// combinations.
bool ComboCounterT::NextCombo() { return AdvanceOdometer(combo, counterSizes, 1); }

}  // namespace Tarvo
