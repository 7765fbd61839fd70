/*
 * Draws the interface layers from an overlay callback installed during static initialisation. Each
 * overlay pass takes the root canvases in sorting order; each fits itself to the screen, collects
 * its graphics from the hierarchy and draws them. A nested canvas is no root: its graphics are
 * drawn with the outer canvas, whatever its own sortingOrder.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Tarvo {
namespace {

// Walks parents before children. An inactive object cuts off its whole subtree, while a disabled
// graphic leaves out only itself.
void Collect(const GameObject& go, std::vector<Graphic*>& out) {
    if (!go.activeInHierarchy()) return;
    for (auto* g : go.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (auto& child : go.children()) Collect(*child, out);
}

}  // namespace

void Canvas::Awake() {
    // These anchors matter for a nested canvas, which FitToScreen leaves alone: they stretch it
    // over its parent.
    if (!GetComponent<RectTransform>()) {
        auto& r = gameObject().AddComponent<RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
    }
    FitToScreen();
    Join(this);
}

void Canvas::FitToScreen() {
    // A root canvas covers the screen: its centre at the screen's, one unit a pixel.
    if (transform().parent() && transform().parent()->gameObject().GetComponentInParent<Canvas>()) return;
    // On a 1920 by 1080 screen the centre lands at (960, 540).
    transform().SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
    transform().SetRotation(Quaternion::Identity());
    transform().SetLocalScale(Vector3::One());
    if (auto* r = GetComponent<RectTransform>()) {
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
        r->pivot = {0.5f, 0.5f};
    }
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto* c : All()) {
        if (!c->isActiveAndEnabled() || c->DestroyRequested()) continue;
        Transform* p = c->transform().parent();
        // The search starts at the parent, so a canvas does not find itself.
        if (p && p->gameObject().GetComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their order in the live list.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> out;
    Collect(gameObject(), out);
    return out;
}

void Canvas::Draw(DrawContext& ctx) {
    // Repeated on every draw, so a change of screen size takes effect with the next frame drawn.
    FitToScreen();
    for (auto* g : Graphics()) g->DrawUi(ctx);
}

TARVO_COMPONENT(Canvas);

}  // namespace Tarvo

namespace Tarvo {
namespace {

// Canvases draw over the world, highest sorting order last.
const bool canvasOverlayInstalled = [] {
    // The roots are looked up on each call, so canvases may come and go without touching the
    // overlay.
    ScreenOverlay::Install([](DrawContext& ctx) {
        for (Canvas* c : Canvas::RootCanvases()) c->Draw(ctx);
    });
    return true;
}();

}  // namespace
}  // namespace Tarvo
