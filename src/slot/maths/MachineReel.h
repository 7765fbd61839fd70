#pragma once
#include <vector>

namespace Tarvo {

// One reel of a machine file: its strip, how many rows its window shows, and where it rests when the
// machine opens.
class MachineReel {
public:
    std::vector<int> symbOrder;  // symbol ids, strip order
    int rows = 3;
    int startStop = -1;  // the strip position shown when the scene opens; -1: the reel's own choice
};

}  // namespace Tarvo
