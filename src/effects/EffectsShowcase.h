#pragma once
#include <vector>

#include "effects/CoinProcAnim.h"
#include "effects/ParticleEmitter.h"
#include "effects/SceneCurve.h"
#include "platform/engine/Core.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/PSlider.h"

namespace Tarvo {

// Keeps the effects check scene going on its own: a coin burst and a star burst every few seconds, a
// glider on the curve (eased one way, speeding up the other), and the bars filling and emptying. The
// buttons call Coins_Click and Stars_Click for one more at once.
class EffectsShowcase : public Component {
public:
    Ref<CoinProcAnim> coins;
    Ref<ParticleEmitter> stars;
    Template sparkle;  // a flip-book that reports its end, copied over each star burst
    Ref<SceneCurve> curve;
    Ref<GameObject> glider;
    Ref<LineRenderer> path;  // draws the curve
    std::vector<Ref<PSlider>> bars;
    float burstPeriod = 2.5f;
    float glideTime = 2.4f;
    float fillPeriod = 4;

    static void Fields(FieldList<EffectsShowcase>& f) {
        f("coins", &EffectsShowcase::coins)("stars", &EffectsShowcase::stars)(
            "sparkle", &EffectsShowcase::sparkle)("curve", &EffectsShowcase::curve)(
            "glider", &EffectsShowcase::glider)("path", &EffectsShowcase::path)(
            "bars", &EffectsShowcase::bars)("burstPeriod", &EffectsShowcase::burstPeriod)(
            "glideTime", &EffectsShowcase::glideTime)("fillPeriod", &EffectsShowcase::fillPeriod);
    }
    static void Methods(MethodList<EffectsShowcase>& m) {
        m("Coins_Click", &EffectsShowcase::Coins_Click)("Stars_Click", &EffectsShowcase::Stars_Click);
    }

    void Start() override;
    void Update() override;
    void Coins_Click();
    void Stars_Click();

private:
    Routine Bursts();
    void Glide(bool eased);
    float fillTime_ = 0;
    int sparkles_ = 0;
};

}  // namespace Tarvo
