/*
 * Steps a binary odometer over a list of positions.
 */
#include "slot/ComboCounter.h"

#include "slot/Odometer.h"

namespace Tarvo {

// combo, declared first, is sized before the parameter is moved from; counterSizes then takes its
// size from combo.
ComboCounter::ComboCounter(std::vector<int> positions)
    : combo(positions.size(), 0), positions(std::move(positions)), counterSizes(combo.size(), 1) {}

bool ComboCounter::NextCombo() { return AdvanceOdometer(combo, counterSizes, 0); }

}  // namespace Tarvo
