#pragma once
#include "slot/winshow/WinSymbolBehavior.h"
#include "tween/TweenSeq.h"

namespace Tarvo {

// The winning symbol pulses to 110 % `count` times; cancelled, it goes back to its own scale.
class WinSpriteScaleBehavior : public WinSymbolBehavior {
public:
    int count = 3;

    static void Fields(FieldList<WinSpriteScaleBehavior>& f) {
        f.Inherit<WinSymbolBehavior>()("count", &WinSpriteScaleBehavior::count);
    }

    void PlayWin() override;
    void Cancel() override;

private:
    void Restore();
    TweenSeq tweenSeq;
    Vector3 localScale{1, 1, 1};
    bool noted_ = false;
};

}  // namespace Tarvo
