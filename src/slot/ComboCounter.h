#pragma once
#include <cstddef>
#include <vector>

namespace Tarvo {

// Walks every on/off choice over a list of positions, like a binary odometer whose last digit turns
// fastest. The all-off start is never produced: n positions give 1 .. 2^n - 1 in order, then false.
class ComboCounter {
public:
    explicit ComboCounter(std::vector<int> positions);

    // Live digits; copy them to keep a combination past the next call.
    std::vector<int> combo;
    std::vector<int> positions;
    std::vector<int> counterSizes;  // largest digit per position: 1 everywhere

    bool NextCombo();
    bool Next() { return NextCombo(); }
};

}  // namespace Tarvo
