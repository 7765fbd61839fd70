/*
 * Takes one chest from closed to open. Awake sets the closed look, ScaleOut grows the chest from
 * nothing, and Open runs a sequence of squash, spring, reveal and the caller's callback, in which
 * each step calls done to let the next begin. The tweens outlive the call that starts them, so
 * their lambdas hold Ref handles and test them before use.
 */
#include "chest/ChestBehavior.h"

#include <cmath>
#include <memory>

#include "effects/CoinProcAnim.h"
#include "platform/system/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tween/ParallelTween.h"
#include "tween/SimpleTween.h"
#include "tween/TweenSeq.h"

namespace Tarvo {

TARVO_COMPONENT(ChestBehavior);

void ChestBehavior::Awake() {
    // Closed and dark until opened: a chest shows nothing of what it holds.
    if (auto* picture = GetComponent<Image>(); picture && closedChest) picture->sprite = closedChest;
    if (chestLight) chestLight->gameObject().SetActive(false);
    if (coinsText) coinsText->gameObject().SetActive(false);
}

void ChestBehavior::Start() {
    if (auto* button = GetComponent<Button>()) {
        Ref<ChestBehavior> self = this;
        click_ = button->onClick.AddListener([self] {
            if (self) self->Click();
        });
    }
}

void ChestBehavior::OnDestroy() {
    SimpleTween::ForceCancel(&gameObject());
    // The light's swing is cycled and belongs to the light's own object, so cancelling the chest's
    // tweens would not end it.
    if (chestLight) SimpleTween::ForceCancel(&chestLight->gameObject());
}

void ChestBehavior::ScaleOut(std::function<void()> completeCallBack, float delay) {
    Ref<Transform> t = &transform();
    // Set at once and not left to the first tween update, so the chest stays out of sight during
    // its delay.
    t->SetLocalScale({0, 0, 0});
    SimpleTween::Value(&gameObject(), 0.0f, 1.0f, ScaleOutTime)
        .SetDelay(delay)
        .SetEase(EaseAnim::EaseOutBounce)
        .SetOnUpdate([t](float v) {
            if (t) t->SetLocalScale({v, v, v});
        })
        .AddCompleteCallBack([cb = std::move(completeCallBack)] {
            if (cb) cb();
        });
}

void ChestBehavior::Open(std::function<void()> completeCallBack) {
    // Set before the animation starts, so Opened() is already true while the closed picture still
    // shows.
    opened_ = true;
    Ref<ChestBehavior> self = this;
    Ref<GameObject> target = &gameObject();
    Ref<Transform> t = &transform();
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (rect) t->SetLocalScale({0, 0, 0});

    TweenSeq seq;
    // Squash: within 0.1 seconds the chest becomes half again as wide and half as high.
    seq.Add([=](std::function<void()> done) {
        SimpleTween::Value(target, Vector3{1, 1, 1}, Vector3{1.5f, 0.5f, 1}, 0.1f)
            .SetOnUpdate([t](Vector3 s) {
                if (t) t->SetLocalScale(s);
            })
            .AddCompleteCallBack(done);
    });
    seq.Add([=](std::function<void()> done) {
        ParallelTween spring;
        if (self && self->move && rect) {
            spring.Add([=](std::function<void()> moved) {
                SimpleTween::Value(target, 0.0f, 5.0f, 0.15f)
                    .SetOnUpdate([rect](float v) {
                        if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() - Vector2{0, v});
                    })
                    .AddCompleteCallBack(moved);
            });
        }
        spring.Add([=](std::function<void()> scaled) {
            SimpleTween::Value(target, Vector3{1.55f, 0.5f, 1}, Vector3{1, 1, 1}, 0.25f)
                .SetEase(EaseAnim::EaseOutBounce)
                .SetOnUpdate([t](Vector3 s) {
                    if (t) t->SetLocalScale(s);
                })
                .AddCompleteCallBack(scaled);
        });
        // The group gets the step's done, so the reveal waits for the spring and, when move is
        // set, for the drop as well.
        spring.Start(done);
    });
    seq.Add([=](std::function<void()> done) {
        // The chest may have gone while the tweens ran, so it is looked up again. The done below
        // stands outside this test so that the sequence still reaches the caller's callback.
        if (ChestBehavior* c = self.get()) {
            auto* picture = c->GetComponent<Image>();
            if (picture && c->openedChest) picture->sprite = c->openedChest;
            if (Image* light = c->chestLight.get()) {
                light->gameObject().SetActive(true);
                Ref<Image> l = light;
                // The angle swings between -45 and 45 degrees, so the alpha is about 0.71 at both
                // ends and 1 in the middle. Because the ends match, the cycle repeats without a
                // jump in brightness.
                SimpleTween::Value(&light->gameObject(), -SimpleTween::PI / 4, SimpleTween::PI / 4, 1)
                    .SetCycled()
                    .SetOnUpdate([l](float angle) {
                        if (l) l->color = Color{1, 1, 1, std::cos(angle)};
                    });
            }
            if (CoinProcAnim* fountain = c->coinsFountain.get()) {
                // The fountain must be in place before Jump, which sets its coins at offsets from
                // the fountain's own transform.
                if (c->coinsFountainPosition)
                    fountain->transform().SetPosition(c->coinsFountainPosition->position());
                fountain->Jump();
            }
            if (Text* text = c->coinsText.get()) {
                text->gameObject().SetActive(true);
                text->text = Format::Coins(c->Coins);
            }
        }
        done();
    });
    seq.Add([cb = std::move(completeCallBack)](std::function<void()> done) {
        if (cb) cb();
        done();
    });
    seq.Start();
}

}  // namespace Tarvo
