#pragma once
#include <vector>

namespace Tarvo {

// One reel of a machine file: its strip and how many rows its window shows.
class MachineReel {
public:
    std::vector<int> symbOrder;  // symbol ids, strip order
    int rows = 3;
};

}  // namespace Tarvo
