/*
 * Holds what the line renderers share: the path points, the short burn and the flashing. A variant
 * overrides the drawing calls and passes its own fade to Flash or its callback to BurnShowing.
 * Create has to run first, since it fills path_ and the back reference LineSelected reads. The
 * burn is a routine steered by burnCancel and the selection, while the flash is a cycled tween
 * cancelled through this game object.
 */
#include "slot/lines/SlotLineRenderer.h"

#include <cmath>

#include "slot/lines/LineBehavior.h"
#include "slot/lines/LineCreator.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/RayCaster.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

int SlotLineRenderer::GetNextAddSortingOrder() {
    AddSortingOrder = AddSortingOrder >= 10 ? 0 : AddSortingOrder + 1;
    return AddSortingOrder;
}

void SlotLineRenderer::Create(LinesController* controller, LineBehavior& line) {
    linesController = controller;
    lineBehavior = &line;
    rayCasters = line.rayCasters;
    path_.clear();
    lineCreator = GetComponent<LineCreator>();
    if (LineCreator* lc = lineCreator.get()) {
        // the renderer is made before its path's first frame: lay the path now
        if (lc->enabled() && !lc->curveCreated) lc->SetInitial();
        // A disabled path component, or one with fewer than 2 points, leaves path_ empty, and the
        // probes are used instead.
        if (lc->enabled() && lc->HandlesCount() >= 2) path_ = lc->WorldHandles();
    }
    if (path_.empty())
        for (auto& r : rayCasters)
            if (r) path_.push_back(r->transform().position());
}

bool SlotLineRenderer::LineSelected() const { return lineBehavior && lineBehavior->IsSelected(); }

void SlotLineRenderer::StartFlashing(std::function<void(float)> setAlphaFactor) {
    // One full turn of the cosine: the factor starts at 1, falls to 0 at half the turn and ends at
    // 1, so the cycles join without a jump.
    SimpleTween::Value(&gameObject(), 0, 6.2831855f, 1)
        .SetCycled()
        .SetOnUpdate([set = std::move(setAlphaFactor)](float v) { set((1 + std::cos(v)) * 0.5f); });
}

void SlotLineRenderer::StopFlashing() { SimpleTween::Cancel(&gameObject(), false); }

Routine SlotLineRenderer::ShowBurn(std::function<void()> completeCallBack) {
    co_await WaitFrame();
    // Tested after the frame's wait, so a burn called off in the meantime does not show the line.
    if (!burnCancel) {
        SetLineVisible(true);
        for (int f = 0; f < BurnFrames && LineSelected() && !burnCancel; ++f) co_await WaitEndOfFrame();
        SetLineVisible(false);
    }
    // Runs however the burn ended: after all its frames, on deselection or on cancel.
    if (completeCallBack) completeCallBack();
}

void SlotLineRenderer::BurnShowing(bool burn, std::function<void()> completeCallBack) {
    burnCancel = !burn;
    SetLineVisible(false);
    if (burn) StartRoutine(ShowBurn(std::move(completeCallBack)));
}

void SlotLineRenderer::FadeSprites(const std::vector<Ref<SpriteRenderer>>& parts, float k) const {
    for (size_t i = 0; i < parts.size() && i < colors.size(); ++i)
        if (parts[i]) {
            // Starts from the stored colour, not the drawn one, so repeated fades do not multiply
            // up.
            Color c = colors[i];
            c.a *= k;
            parts[i]->color = c;
        }
}

void SlotLineRenderer::Flash(bool flashing, std::function<void(float)> fade) {
    StopFlashing();
    // The cancelled tween may have stopped at any alpha; a factor of 1 brings the stored colours
    // back.
    fade(1);
    if (!flashing) return;
    SetLineVisible(true);
    StartFlashing(std::move(fade));
}

void SlotLineRenderer::OnDestroy() { SimpleTween::Cancel(&gameObject(), false); }

}  // namespace Tarvo
