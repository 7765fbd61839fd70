/*
 * Draws the line with one LineRenderer on this object and, when asked, a second on a child for the
 * halo. Create builds them from the path the base has laid and leaves them hidden; after that,
 * burning and flashing only toggle the parts or fade their colours.
 */
#include "slot/lines/SolidLineRenderer.h"

#include "slot/lines/LineBehavior.h"

namespace Tarvo {

TARVO_COMPONENT(SolidLineRenderer);

void SolidLineRenderer::Create(LinesController* controller, LineBehavior& line) {
    SlotLineRenderer::Create(controller, line);
    int order = sortingOrder + GetNextAddSortingOrder();
    Color c = useBehColor ? line.lineInfoColor : Color::White();
    if (addLineRenderer) {
        // The halo gets a child of its own, because this object takes the main LineRenderer below.
        GameObject& h = GameObject::Create("Halo", &transform());
        auto& lr = h.AddComponent<LineRenderer>();
        lr.material = material;
        lr.sortingLayerID = sortingLayerID;
        lr.SetPositions(path_);
        // At the default width of 0.15 the halo is 0.25 wide, so 0.05 shows on each side.
        lr.SetWidth(width + 0.1f, width + 0.1f);
        Color hc{c.r, c.g, c.b, 0.3f};
        lr.SetColors(hc, hc);
        halo_ = &lr;
    }
    auto& lr = gameObject().AddComponent<LineRenderer>();
    lr.material = material;
    lr.sortingLayerID = sortingLayerID;
    lr.SetPositions(path_);
    lr.SetWidth(width, width);
    lr.SetColors(c, c);
    rend_ = &lr;
    // Main colour first, halo second: LineFlashing pairs them by index with its parts array.
    colors = {c};
    if (halo_) colors.push_back(halo_->startColor);
    SetLineRenderOrder(order);
    SetLineVisible(false);
}

void SolidLineRenderer::SetLineRenderOrder(int order) {
    if (rend_) rend_->sortingOrder = order;
    if (halo_) halo_->sortingOrder = order - 1;
}

void SolidLineRenderer::SetLineVisible(bool visible) {
    if (rend_) rend_->SetEnabled(visible);
    if (halo_) halo_->SetEnabled(visible);
}

void SolidLineRenderer::LineFlashing(bool flashing) {
    Flash(flashing, [this](float k) {
        LineRenderer* parts[] = {rend_.get(), halo_.get()};
        for (size_t i = 0; i < 2 && i < colors.size(); ++i)
            if (parts[i]) {
                Color c = colors[i];
                // With k at 0.5 the halo's stored alpha of 0.3 is drawn as 0.15.
                c.a *= k;
                parts[i]->SetColors(c, c);
            }
    });
}

// The delay is ignored here; the burn begins after the one-frame wait in ShowBurn.
void SolidLineRenderer::LineBurn(bool burn, float, std::function<void()> completeCallBack) {
    BurnShowing(burn, std::move(completeCallBack));
}

}  // namespace Tarvo
