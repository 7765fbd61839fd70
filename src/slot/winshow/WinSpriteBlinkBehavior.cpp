/*
 * Blinks the effect's own sprite by running alpha fades one after another in a tween sequence.
 * Every tween belongs to this game object, which is how Cancel finds the running one.
 */
#include "slot/winshow/WinSpriteBlinkBehavior.h"

#include <algorithm>

#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(WinSpriteBlinkBehavior);

void WinSpriteBlinkBehavior::PlayWin() {
    auto* sr = GetComponent<SpriteRenderer>();
    if (!sr) return;
    sr->sortingOrder = SymbolSortingOrder() + GetNextAddSortingOrder();
    // Red, green and blue are held from this moment; alpha is driven from 1 to 0 and back,
    // whatever it was before.
    const Color c = sr->color;
    // A count of zero or less still gives one blink.
    count = std::max(count, 1);
    Ref<SpriteRenderer> r = sr;
    Ref<GameObject> go = &gameObject();
    auto fade = [r, go, c](float from, float to) {
        return [r, go, c, from, to](std::function<void()> done) {
            SimpleTween::Value(go, from, to, 0.25f)
                .SetEase(EaseAnim::EaseInSine)
                .SetOnUpdate([r, c](float v) {
                    if (r) r->color = Color{c.r, c.g, c.b, v};
                })
                .AddCompleteCallBack(std::move(done));
        };
    };
    // A fresh sequence, so a second play does not add to the old steps.
    tweenSeq = TweenSeq();
    for (int i = 0; i < count; ++i) {
        tweenSeq.Add(fade(1, 0));
        tweenSeq.Add(fade(0, 1));
    }
    tweenSeq.Add([](std::function<void()> done) { done(); });
    playing_ = true;
    tweenSeq.Start();
}

void WinSpriteBlinkBehavior::Cancel() {
    tweenSeq.Break();
    SimpleTween::Cancel(&gameObject(), false);
}

}  // namespace Tarvo
