/*
 * Plays a win by sending a copy of the symbol's sprite on a jump: it grows, flies to the top
 * target, then drops to the bottom one while shrinking away. PlayWin builds the three steps in
 * tweenSeq and keeps the copy in tweenClone, through which Cancel can stop and remove it midway.
 */
#include "slot/winshow/WinJumpBehavior.h"

#include "effects/Creator.h"
#include "slot/winshow/WinJumpTargets.h"
#include "tween/ParallelTween.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(WinJumpBehavior);

void WinJumpBehavior::PlayWin() {
    auto* targets = dynamic_cast<WinJumpTargets*>(Slot());
    // Without a slot that offers both targets there is no jump at all.
    if (!targets || !targets->TopJumpTarget() || !targets->BottomJumpTarget()) return;
    Ref<Transform> top = targets->TopJumpTarget();
    Ref<Transform> bottom = targets->BottomJumpTarget();
    SpriteRenderer* sr = Creator::CreateSprite(&transform(), SymbolSprite(), transform().position(), 0,
                                               SymbolSortingOrder() + GetNextAddSortingOrder());
    if (!sr) return;
    Ref<GameObject> clone = &sr->gameObject();
    tweenClone = clone;
    // The x scale stands for all axes: a symbol at 0.5 grows to 1 in 0.2 seconds.
    const float s = transform().localScale().x;
    tweenSeq = TweenSeq();
    tweenSeq.Add([clone, s](std::function<void()> done) {
        SimpleTween::Value(clone, s, 2 * s, 0.2f)
            .SetOnUpdate([clone](float v) {
                if (!clone) return;
                if (!clone->activeSelf()) clone->SetActive(true);
                clone->transform().SetLocalScale({v, v, v});
            })
            .AddCompleteCallBack(std::move(done));
    });
    tweenSeq.Add([clone, top](std::function<void()> done) {
        // If the copy or target is gone, the step ends at once so the sequence isn't left waiting.
        if (!clone || !top) return done();
        SimpleTween::Move(clone, clone->transform().position(), top->position(), 0.5f)
            .SetEase(EaseAnim::EaseOutBounce)
            .AddCompleteCallBack(std::move(done));
    });
    tweenSeq.Add([clone, bottom](std::function<void()> done) {
        if (!clone || !bottom) return done();
        SimpleTween::Move(clone, clone->transform().position(), bottom->position(), 0.5f)
            .SetEase(EaseAnim::EaseInCirc)
            .AddCompleteCallBack(std::move(done));
        // Runs beside the drop and ends at 0.26 + 0.25 = 0.51 seconds, just after the move's 0.5.
        // The copy is destroyed here, so a shorter time would remove it before the move completes
        // and calls `done`.
        SimpleTween::Value(clone, clone->transform().localScale().x, 0, 0.25f)
            .SetDelay(0.26f)
            .SetOnUpdate([clone](float v) {
                if (clone) clone->transform().SetLocalScale({v, v, v});
            })
            .AddCompleteCallBack([clone] {
                if (clone) Destroy(clone.get());
            });
    });
    tweenSeq.Start();
}

void WinJumpBehavior::Cancel() {
    // The sequence stops first, so no further step starts on the copy; its running tweens are
    // cancelled before it is destroyed.
    tweenSeq.Break();
    if (tweenClone) {
        SimpleTween::Cancel(tweenClone, false);
        Destroy(tweenClone.get());
    }
    tweenClone.reset();
}

}  // namespace Tarvo
