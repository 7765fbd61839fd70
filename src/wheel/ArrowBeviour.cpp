/*
 * Fades a sprite in and out a given number of times through a tween sequence. Show queues two
 * steps per blink and a last one that clears running_, and each step reports its end through done.
 * CancelTween ends the run early; both ways leave the sprite invisible.
 */
#include "wheel/ArrowBeviour.h"

#include "tween/SimpleTween.h"

namespace TarvoFW {

void ArrowBeviour::Awake() {
    sprite_ = GetComponent<SpriteRenderer>();
    SetAlpha(0);
}

void ArrowBeviour::SetAlpha(float a) {
    if (!sprite_) return;
    Color c = sprite_->color;
    c.a = a;
    sprite_->color = c;
}

void ArrowBeviour::Show(int count, float delay) {
    if (!showArrow || running_) return;
    SetAlpha(0);
    running_ = true;
    tS = TweenSeq();
    Ref<ArrowBeviour> self = this;
    Ref<GameObject> target = &gameObject();
    // Copied so the steps keep the values of this call. With a fade of 0.25, a stay of 0.8 and a
    // delay of 0.1, one blink takes 0.1 + 0.25 + 0.8 + 0.25 = 1.4 seconds.
    const float fade = fadeTime, stay = stayTime;
    const EaseAnim e = ease;
    auto alpha = [self](float v) {
        if (self) self->SetAlpha(v);
    };
    for (int i = 0; i < count; ++i) {
        tS.Add([=](std::function<void()> done) {
            SimpleTween::Value(target, 0.0f, 1.0f, fade)
                .SetDelay(delay)
                .SetEase(e)
                .SetOnUpdate(alpha)
                .AddCompleteCallBack(done);
        });
        tS.Add([=](std::function<void()> done) {
            SimpleTween::Value(target, 1.0f, 0.0f, fade)
                .SetDelay(stay)
                .SetEase(e)
                .SetOnUpdate(alpha)
                .AddCompleteCallBack(done);
        });
    }
    tS.Add([self](std::function<void()> done) {
        if (self) {
            self->SetAlpha(0);
            self->running_ = false;
        }
        done();
    });
    tS.Start();
}

void ArrowBeviour::CancelTween() {
    tS.Break();
    running_ = false;
    SimpleTween::ForceCancel(&gameObject());
    SetAlpha(0);
}

TARVO_COMPONENT(ArrowBeviour);

}  // namespace TarvoFW
