/*
 * Pulses the scale of the symbol that owns the effect, not of the effect itself. PlayWin notes the
 * scale first, and Restore puts it back both as the last step of the sequence and on Cancel.
 */
#include "slot/winshow/WinSpriteScaleBehavior.h"

#include <algorithm>

#include "slot/reels/SlotSymbol.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(WinSpriteScaleBehavior);

void WinSpriteScaleBehavior::PlayWin() {
    SlotSymbol* symbol = Symbol();
    if (!symbol) return;
    localScale = symbol->transform().localScale();
    noted_ = true;
    count = std::max(count, 1);
    // The x scale drives both x and y, and z is set to 1 during the pulse: 0.8 swells to 0.88 and
    // returns. Restore brings back the full noted vector.
    const float s = localScale.x;
    Ref<Transform> t = &symbol->transform();
    Ref<GameObject> go = &gameObject();
    auto pulse = [t, go](float from, float to) {
        return [t, go, from, to](std::function<void()> done) {
            SimpleTween::Value(go, from, to, 0.15f)
                .SetEase(EaseAnim::EaseInSine)
                .SetOnUpdate([t](float v) {
                    if (t) t->SetLocalScale({v, v, 1});
                })
                .AddCompleteCallBack(std::move(done));
        };
    };
    tweenSeq = TweenSeq();
    for (int i = 0; i < count; ++i) {
        tweenSeq.Add(pulse(s, 1.1f * s));
        tweenSeq.Add(pulse(1.1f * s, s));
    }
    Ref<WinSpriteScaleBehavior> self = this;
    tweenSeq.Add([self](std::function<void()> done) {
        if (self) self->Restore();
        done();
    });
    tweenSeq.Start();
}

void WinSpriteScaleBehavior::Restore() {
    // Cancel also runs on destroy, perhaps before a scale was noted; the default 1, 1, 1 must not
    // be written to the symbol then.
    if (!noted_) return;
    if (SlotSymbol* symbol = Symbol()) symbol->transform().SetLocalScale(localScale);
}

void WinSpriteScaleBehavior::Cancel() {
    tweenSeq.Break();
    SimpleTween::Cancel(&gameObject(), false);
    Restore();
}

}  // namespace Tarvo
