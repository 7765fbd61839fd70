/*
 * Turns raw pointer and keyboard events into calls on canvas controls, around one shared state:
 * the control being pressed and the control holding focus. A press raycasts to find its control
 * and remembers it; moves, the release and a leave then go to that remembered control, wherever
 * the pointer is by then. Typed text and keys go to the focused control. A router installed during
 * static initialisation forwards the input layer's calls here.
 */
#include "platform/ui/CanvasInput.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/input/InterfaceRouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Tarvo {
namespace {

struct CanvasInputState {
    Ref<Selectable> pressed;
    Ref<Selectable> selected;
    bool over = false;
};

CanvasInputState& InputState() {
    // Allocated on first use and never deleted, so it stays valid while static objects are
    // destroyed at exit.
    static auto* s = new CanvasInputState();
    return *s;
}

bool Over(Selectable& s, Vector2 p) {
    // A full raycast rather than a rectangle test, so a control covered by another control's
    // graphic counts as not under the pointer.
    Graphic* hit = CanvasInput::Raycast(p);
    return hit && hit->GetComponentInParent<Selectable>() == &s;
}

}  // namespace

Graphic* CanvasInput::Raycast(Vector2 screen) {
    auto canvases = Canvas::RootCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->Graphics();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->raycastTarget) continue;
            auto* rt = graphic->GetComponent<RectTransform>();
            if (rt && rt->ContainsWorldPoint(screen)) return graphic;
        }
    }
    return nullptr;
}

bool CanvasInput::PointerDown(const PointerEventData& e) {
    auto& s = InputState();
    Graphic* hit = Raycast(e.position);
    Selectable* target = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    // The old focus is dropped before the new target hears of the press, so a field ends its edit
    // first. Pressing the focused control again keeps its focus.
    if (s.selected && s.selected.get() != target) Select(nullptr);
    s.pressed = target;
    s.over = target != nullptr;
    if (target) target->OnPointerDown(e);
    return hit != nullptr;
}

void CanvasInput::PointerMove(const PointerEventData& e) {
    auto& s = InputState();
    Selectable* target = s.pressed.get();
    if (!target) return;
    bool over = Over(*target, e.position);
    // The flag is true from the press on, so the first change a control hears of is an exit; an
    // enter can follow when the pointer comes back.
    if (over != s.over) {
        s.over = over;
        over ? target->OnPointerEnter(e) : target->OnPointerExit(e);
    }
    if (e.dragging) target->OnDrag(e);
}

void CanvasInput::PointerUp(const PointerEventData& e) {
    auto& s = InputState();
    Selectable* target = s.pressed.get();
    // Cleared before the handlers run, so a handler that calls back into this class finds no press
    // in progress.
    s.pressed.reset();
    if (!target) return;
    bool over = Over(*target, e.position);
    Ref<Selectable> keep = target;
    target->OnPointerUp(e);
    // The click comes after the up event, and is skipped if the up handler destroyed the control.
    if (over && keep) keep->OnPointerClick(e);
}

void CanvasInput::PointerLeave(const PointerEventData& e) {
    auto& s = InputState();
    Selectable* target = s.pressed.get();
    s.pressed.reset();
    if (!target) return;
    Ref<Selectable> keep = target;
    if (s.over) target->OnPointerExit(e);
    if (keep) keep->OnPointerUp(e);  // unless the exit handler destroyed it
}

Selectable* CanvasInput::selected() { return InputState().selected.get(); }

void CanvasInput::Select(Selectable* sel) {
    auto& s = InputState();
    if (s.selected.get() == sel) return;
    Ref<Selectable> old = s.selected;
    // The new focus is stored before either callback, so selected() already returns it inside
    // OnDeselect.
    s.selected = sel;
    if (old) old->OnDeselect();
    if (sel) sel->OnSelect();
}

void CanvasInput::Type(std::string_view utf8) {
    if (Selectable* s = selected()) s->OnText(utf8);
}

void CanvasInput::Press(Key key) {
    if (Selectable* s = selected()) s->OnKey(key);
}

void CanvasInput::Reset() {
    InputState().pressed.reset();
    InputState().selected.reset();
    InputState().over = false;
}

}  // namespace Tarvo

namespace Tarvo {
namespace {

// The canvas sees the pointer and the keys before the world.
class CanvasRouter : public InterfaceRouter {
public:
    bool PointerDown(const PointerEventData& e) override { return CanvasInput::PointerDown(e); }
    void PointerMove(const PointerEventData& e) override { CanvasInput::PointerMove(e); }
    void PointerUp(const PointerEventData& e) override { CanvasInput::PointerUp(e); }
    void PointerLeave(const PointerEventData& e) override { CanvasInput::PointerLeave(e); }
    void Type(std::string_view utf8) override { CanvasInput::Type(utf8); }
    void Press(Key key) override { CanvasInput::Press(key); }
    void Reset() override { CanvasInput::Reset(); }
};

const bool canvasRouterInstalled = [] {
    static CanvasRouter router;
    InterfaceRouter::Install(&router);
    return true;
}();

}  // namespace
}  // namespace Tarvo
