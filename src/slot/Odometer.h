#pragma once
#include <vector>

namespace Tarvo {

// One step of an odometer whose last digit turns fastest: digit i may rise while it is below
// sizes[i] - topOffset. Returns false, leaving the digits alone, once every digit is at its top.
inline bool AdvanceOdometer(std::vector<int>& digits, const std::vector<int>& sizes, int topOffset) {
    for (auto i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] < sizes[i] - topOffset) {
            ++digits[i];
            for (auto j = static_cast<std::size_t>(i) + 1; j < digits.size(); ++j) digits[j] = 0;
            return true;
        }
    }
    return false;
}

}  // namespace Tarvo
