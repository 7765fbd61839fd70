#pragma once
#include "platform/render/SpriteRenderer.h"
#include "slot/winshow/WinSymbolBehavior.h"
#include "tween/TweenSeq.h"

namespace Tarvo {

// A copy of the winning symbol grows, bounces up to the machine's top target, falls to the bottom one and
// vanishes. Without both targets it does nothing.
class WinJumpBehavior : public WinSymbolBehavior {
public:
    static void Fields(FieldList<WinJumpBehavior>& f) { f.Inherit<WinSymbolBehavior>(); }

    void PlayWin() override;
    void Cancel() override;
    GameObject* Clone() const { return tweenClone.get(); }

private:
    Ref<GameObject> tweenClone;
    TweenSeq tweenSeq;
};

}  // namespace Tarvo
