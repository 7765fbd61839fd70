/*
 * Runs a self-repeating demonstration as three independent loops. Start copies the curve into the
 * line, then launches the glider and the burst routine. The glider's loop is a chain of
 * completions, each starting the next trip in the other style. Update drives the bars from
 * accumulated time alone. Unset references are skipped, so a scene may carry just some of the
 * effects.
 */
#include "effects/EffectsShowcase.h"

#include <cmath>

#include "effects/Creator.h"

namespace Tarvo {

void EffectsShowcase::Start() {
    if (curve && path) {
        std::vector<Vector3> points;
        for (Vector3 p : curve->curve.GetPositions(96))
            points.push_back(curve->transform().TransformPoint(p));
        path->useWorldSpace = true;
        path->SetPositions(std::move(points));
    }
    Glide(true);
    StartRoutine(Bursts());
}

Routine EffectsShowcase::Bursts() {
    co_await WaitSeconds(0.3f);
    while (true) {
        Coins_Click();
        co_await WaitSeconds(burstPeriod * 0.25f);
        Stars_Click();
        co_await WaitSeconds(burstPeriod * 0.75f);
    }
}

void EffectsShowcase::Coins_Click() {
    if (coins) coins->Jump();
}

void EffectsShowcase::Stars_Click() {
    if (!stars) return;
    stars->Burst();
    if (!sparkle.valid()) return;
    // The callback captures the number by value, so each sparkle reports its own even if later
    // bursts raise the counter first.
    ++sparkles_;
    Creator::InstantiateAnimPrefab(
        sparkle, &stars->transform(), stars->transform().position(), 60, true,
        [n = sparkles_] { Log::Write("sparkle " + std::to_string(n) + " played"); });
}

void EffectsShowcase::Glide(bool eased) {
    if (!curve || !glider) return;
    Ref<EffectsShowcase> self = this;
    auto next = [self, eased] {
        if (self) self->Glide(!eased);
    };
    if (eased)
        curve->MoveAlongPath(glider, &curve->transform(), glideTime, 0.3f, EaseAnim::EaseInOutSine, next);
    else
        curve->MoveAlongPath(glider, &curve->transform(), 0.5f, 3.5f, 0.3f, next);
}

void EffectsShowcase::Update() {
    fillTime_ += Time::deltaTime();
    // Up and down, each bar a little behind the one before.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        // With fillPeriod 4, bar 0 is empty at 0 s, full at 2 s and empty at 4 s; bar 1 trails by
        // 0.12 * 4 = 0.48 s.
        float phase = fillTime_ / fillPeriod - 0.12f * static_cast<float>(i);
        float f = 0.5f - 0.5f * std::cos(phase * 2 * kPi);
        bars[i]->SetFillAmount(f);
    }
}

TARVO_COMPONENT(EffectsShowcase);

}  // namespace Tarvo
