#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace Tarvo {

// One reel strip as the stop generator sees it. The strip stays its owner's (the generator reads it, never
// copies it) and is read only while the owner keeps it: once the reel is destroyed, or rebuilt and its
// old strip let go, the strip reads as absent. Nothing here can dangle.
class ReelData {
public:
    ReelData() = default;  // no strip
    // A strip the caller shares out.
    explicit ReelData(const std::shared_ptr<const std::vector<int>>& symbOrder)
        : symbOrder(symbOrder), strip_(symbOrder.get()) {}
    // A scene object's own strip, a member that lives exactly as long as the object (a reel's symbOrder).
    ReelData(const Object& owner, const std::vector<int>& strip)
        : symbOrder(std::shared_ptr<const std::vector<int>>(owner.LifeToken(), &strip)), strip_(&strip) {}

    std::weak_ptr<const std::vector<int>> symbOrder;

    // The strip's length; 0 when it is absent. Read every frame: a look at the owner's life, no locking.
    int Length() const { return strip_ && !symbOrder.expired() ? static_cast<int>(strip_->size()) : 0; }

private:
    const std::vector<int>* strip_ = nullptr;
};

}  // namespace Tarvo
