#pragma once
#include <vector>

namespace Tarvo {

// One reel strip as the stop generator sees it. The strip stays the reel's own (not copied), so the
// reel must outlive the generator; both live as long as the slot scene.
class ReelData {
public:
    explicit ReelData(const std::vector<int>* symbOrder) : symbOrder(symbOrder) {}

    const std::vector<int>* symbOrder;

    int Length() const { return symbOrder ? static_cast<int>(symbOrder->size()) : 0; }
};

}  // namespace Tarvo
