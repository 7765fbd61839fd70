/*
 * Start borrows the amount copy from the parent display and pairs it and the title with their
 * resting colours in two parallel lists, `rend` and `colors`. A fountain routine and a cycled
 * tween then run side by side, and OnDestroy hands back what was taken from the display.
 */
#include "slot/winshow/JackPotWin.h"

#include <cmath>

#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(JackPotWin);

void JackPotWin::Start() {
    jpController = GetComponentInParent<JackPotController>();
    if (!jpController) return;
    for (auto& r : jpController->winRenderers)
        if (r) r->SetEnabled(true);
    jackPotAmountTemp = jpController->TakeAmountCopy();
    // Judged by the display's own text, not by the returned copy, since a take is counted even
    // when copying fails.
    tookAmount_ = jpController->JackPotAmount() != nullptr;
    jackPotTitle = jpController->jackPotTitle;
    rend.clear();
    colors.clear();
    if (jackPotAmountTemp) {
        rend.push_back(jackPotAmountTemp);
        colors.push_back(jpController->AmountColor());
    }
    if (jackPotTitle) {
        rend.push_back(jackPotTitle);
        colors.push_back(jackPotTitle->color);
    }
    for (auto& l : jpController->lamps)
        if (l) l->lampFlash = LampsFlash::Sequence;
    StartRoutine(Fountains());
    Flashing(true);
}

Routine JackPotWin::Fountains() {
    if (!jpController || jpController->coinsFountains.empty()) co_return;
    while (true) {
        // The controller is tested on each pass because it may go away during a wait. With three
        // fountains a round lasts 3 * 0.5 + 2 = 3.5 seconds.
        for (std::size_t i = 0; jpController && i < jpController->coinsFountains.size(); ++i) {
            if (auto* f = jpController->coinsFountains[i].get()) f->Jump();
            if (coinsClip) {
                if (auto* s = MSound()) s->PlayClip(0.2f, coinsClip);
            }
            co_await WaitSeconds(0.5f);
        }
        co_await WaitSeconds(2);
    }
}

void JackPotWin::Flashing(bool flashing) {
    // Cancelling first keeps a repeated call from leaving two tweens writing the same colours.
    SimpleTween::Cancel(&gameObject(), false);
    if (!flashing) {
        for (std::size_t i = 0; i < rend.size(); ++i)
            if (rend[i]) rend[i]->color = colors[i];
        return;
    }
    Ref<JackPotWin> self = this;
    SimpleTween::Value(&gameObject(), 0, 2 * SimpleTween::PI, 1)
        .SetOnUpdate([self](float v) {
            if (!self) return;
            // The factor is 1 at v = 0, 0 at PI and 1 again at 2 * PI, so the cycle repeats
            // without a jump. It scales the stored alpha, not the current one, or the fades would
            // compound.
            float k = (std::cos(v) + 1) / 2;
            for (std::size_t i = 0; i < self->rend.size(); ++i) {
                if (!self->rend[i]) continue;
                Color c = self->colors[i];
                c.a *= k;
                self->rend[i]->color = c;
            }
        })
        .SetCycled();
}

void JackPotWin::OnDestroy() {
    // Comes before the controller check and the release, while the copy is still held; the title
    // belongs to the display, so its colour has to be put back.
    Flashing(false);
    if (!jpController) return;
    for (auto& r : jpController->winRenderers)
        if (r) r->SetEnabled(false);
    // The copy is shared with any other celebration still on the display; the display drops it with the last.
    if (tookAmount_) jpController->ReleaseAmountCopy();
    jackPotAmountTemp.reset();
    for (auto& l : jpController->lamps)
        if (l) l->lampFlash = LampsFlash::NoneDisabled;
}

}  // namespace Tarvo
