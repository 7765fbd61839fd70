/*
 * Joins a triple's ids into text: {3, 1, 4} gives "3, 1, 4".
 */
#include "slot/Triple.h"

namespace Tarvo {

std::string Triple::ToString() const {
    std::string s;
    for (std::size_t i = 0; i < ordering.size(); ++i) {
        if (i > 0) s += ", ";
        s += std::to_string(ordering[i]);
    }
    return s;
}

}  // namespace Tarvo
