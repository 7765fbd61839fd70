/*
 * Turns a pay line's path into a row of dot sprites that are shown, hidden, flashed and burned
 * together. Create places the dots and leaves them hidden; the other methods then work on that
 * same list, skipping empty references. LineBurn starts the burn as a routine, and a later call
 * can stop it through burnCancel.
 */
#include "slot/lines/DotLineRenderer.h"

#include <algorithm>

#include "effects/Creator.h"
#include "slot/lines/LineBehavior.h"

namespace Tarvo {

TARVO_COMPONENT(DotLineRenderer);

std::vector<Vector3> DotLineRenderer::DotPositions(const std::vector<Vector3>& path, float dotDistance) {
    std::vector<Vector3> dots;
    for (size_t s = 0; s + 1 < path.size(); ++s) {
        Vector3 a = path[s], b = path[s + 1];
        float len = Vector3::Distance(a, b);
        // Counts both ends, so n is at least 2 and n - 1 can divide: length 6 at distance 2 gives
        // 4 dots.
        int n = len > dotDistance ? Mathf::RoundToInt(len / dotDistance + 1) : 2;
        bool last = s + 2 == path.size();
        for (int k = 0; k < n - (last ? 0 : 1); ++k)
            dots.push_back(a + (b - a) * (static_cast<float>(k) / (n - 1)));
    }
    return dots;
}

void DotLineRenderer::Create(LinesController* controller, LineBehavior& line) {
    SlotLineRenderer::Create(controller, line);
    int order = sortingOrder + GetNextAddSortingOrder();
    rend_.clear();
    colors.clear();
    // The floor keeps a zero or negative dotDistance from breaking the division in DotPositions.
    for (Vector3 p : DotPositions(path_, std::max(dotDistance, 0.01f))) {
        SpriteRenderer* sr =
            Creator::CreateSprite(&transform(), dotSprite, material, p, sortingLayerID, order);
        if (!sr) continue;
        sr->color = line.lineInfoColor;
        rend_.emplace_back(sr);
        colors.push_back(sr->color);
    }
    SetLineVisible(false);
}

void DotLineRenderer::SetLineRenderOrder(int order) {
    for (auto& d : rend_)
        if (d) d->sortingOrder = order;
}

void DotLineRenderer::SetLineVisible(bool visible) {
    for (auto& d : rend_)
        if (d) d->SetEnabled(visible);
}

void DotLineRenderer::LineFlashing(bool flashing) {
    Flash(flashing, [this](float k) { FadeSprites(rend_, k); });
}

void DotLineRenderer::LineBurn(bool burn, float, std::function<void()> completeCallBack) {
    // A running Burn reads this flag before its next step, so LineBurn(false) ends it.
    burnCancel = !burn;
    SetLineVisible(false);
    if (burn) StartRoutine(Burn(DotsPerStep, std::move(completeCallBack)));
}

Routine DotLineRenderer::Burn(int step, std::function<void()> completeCallBack) {
    co_await WaitFrame();
    if (LineSelected() && !rend_.empty()) {
        // Two passes: the first lights the dots a run at a time, the second puts them out the same way.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < rend_.size(); i += step) {
                if (!LineSelected() || burnCancel) goto done;
                // Toggling relies on LineBurn having hidden every dot first: pass 0 then lights
                // them and pass 1 hides them.
                for (size_t k = i; k < std::min(rend_.size(), i + step); ++k)
                    if (rend_[k]) rend_[k]->SetEnabled(!rend_[k]->enabled());
                co_await WaitEndOfFrame();
            }
    }
// A cancelled or skipped burn also lands here, so the callback still runs.
done:
    if (completeCallBack) completeCallBack();
}

}  // namespace Tarvo
