/*
 * Declares a component that blinks its own object's sprite on request, one run at a time, with
 * timing and easing taken from registered fields.
 */
#pragma once
#include "platform/engine/Core.h"
#include "platform/render/SpriteRenderer.h"
#include "tween/EaseAnim.h"
#include "tween/TweenSeq.h"

namespace TarvoFW {

using namespace Tarvo;

// The blinking arrow that invites a spin.
class ArrowBeviour : public Component {
public:
    bool showArrow = true;
    EaseAnim ease = EaseAnim::EaseInElastic;
    float fadeTime = 0.25f;
    float stayTime = 0.8f;

    static void Fields(FieldList<ArrowBeviour>& f) {
        f("showArrow", &ArrowBeviour::showArrow)("ease", &ArrowBeviour::ease)(
            "fadeTime", &ArrowBeviour::fadeTime)("stayTime", &ArrowBeviour::stayTime);
    }

    void Awake() override;
    // The tweens run on this object, so they are stopped before it goes.
    void OnDestroy() override { CancelTween(); }

    void Show(int count, float delay);
    void CancelTween();
    bool Running() const { return running_; }

private:
    void SetAlpha(float a);
    Ref<SpriteRenderer> sprite_;
    TweenSeq tS;
    // Set by Show, cleared by its last step or by CancelTween.
    bool running_ = false;
};

}  // namespace TarvoFW
