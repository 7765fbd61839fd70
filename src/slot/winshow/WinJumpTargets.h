#pragma once

namespace Tarvo {

class Transform;

// Where a jumping win symbol flies: the machine answers, and a jump effect finds it among its parents.
class WinJumpTargets {
public:
    virtual ~WinJumpTargets() = default;
    virtual Transform* TopJumpTarget() const = 0;
    virtual Transform* BottomJumpTarget() const = 0;
};

}  // namespace Tarvo
