#pragma once
#include "platform/render/SpriteRenderer.h"
#include "slot/winshow/WinSymbolBehavior.h"
#include "tween/TweenSeq.h"

namespace Tarvo {

// The effect's own sprite blinks `count` times, half a second a blink.
class WinSpriteBlinkBehavior : public WinSymbolBehavior {
public:
    int count = 3;

    static void Fields(FieldList<WinSpriteBlinkBehavior>& f) {
        f.Inherit<WinSymbolBehavior>()("count", &WinSpriteBlinkBehavior::count);
    }

    void PlayWin() override;
    void Cancel() override;
    bool IsPlaying() const { return playing_ && !tweenSeq.IsComplete(); }

private:
    TweenSeq tweenSeq;
    bool playing_ = false;
};

}  // namespace Tarvo
