/*
 * Tracks one press at a time and settles at its start who owns it: the installed router when
 * PointerDown returns true, otherwise the world events. Move, Release and Leave follow that choice
 * through the shared state. While the pointer is down, moves and releases with another id are
 * ignored.
 */
#include "platform/input/PointerInput.h"

#include "platform/engine/Engine.h"
#include "platform/input/InterfaceRouter.h"

namespace Tarvo {
namespace {

struct State {
    bool down = false;
    bool ui = false;  // the press belongs to the canvas
    bool dragging = false;
    bool pressed = false, released = false;  // since the last frame ended
    int id = 0;
    Vector2 position;
    Vector2 pressPosition;
    Event<const PointerEventData&> down_, beginDrag, drag, up, exit, drop;
    Subscription frameEnded;
};

State& S() {
    static auto* s = [] {
        auto* made = new State();
        // The captured raw pointer stays valid because the state is never freed.
        made->frameEnded = Engine::FrameEnded().Subscribe([made] { made->pressed = made->released = false; });
        return made;
    }();
    return *s;
}

PointerEventData Step(State& s, Vector2 p, int id) {
    // The delta needs the old position, so the event is built before the position is overwritten:
    // (10, 10) to (13, 14) gives (3, 4). The dragging flag is copied as it stands, so callers set
    // it before this call and clear it after.
    PointerEventData e{id, p, p - s.position, s.pressPosition, s.dragging};
    s.position = p;
    return e;
}

}  // namespace

float PointerInput::dragThreshold = 5;

Event<const PointerEventData&>& PointerInput::DownEvent() { return S().down_; }
Event<const PointerEventData&>& PointerInput::BeginDragEvent() { return S().beginDrag; }
Event<const PointerEventData&>& PointerInput::DragEvent() { return S().drag; }
Event<const PointerEventData&>& PointerInput::UpEvent() { return S().up; }
Event<const PointerEventData&>& PointerInput::ExitEvent() { return S().exit; }
Event<const PointerEventData&>& PointerInput::DropEvent() { return S().drop; }

bool PointerInput::IsDown() { return S().down; }
bool PointerInput::WasPressedThisFrame() { return S().pressed; }
bool PointerInput::WasReleasedThisFrame() { return S().released; }
Vector2 PointerInput::PressPosition() { return S().pressPosition; }
Vector2 PointerInput::Position() { return S().position; }

void PointerInput::Press(Vector2 p, int id) {
    auto& s = S();
    if (s.down) return;  // one pointer: a second finger is ignored
    s.down = true;
    s.pressed = true;
    s.dragging = false;
    s.id = id;
    // Set ahead of Step so that a press has a zero delta, however far it is from the last known
    // position.
    s.position = p;
    s.pressPosition = p;
    PointerEventData e = Step(s, p, id);
    auto* ui = InterfaceRouter::Installed();
    s.ui = ui && ui->PointerDown(e);
    if (!s.ui) s.down_.Raise(e);
}

void PointerInput::Move(Vector2 p, int id) {
    auto& s = S();
    if (!s.down) {
        s.position = p;
        return;
    }
    if (id != s.id) return;
    // Measured from the press, not from the last step: at threshold 5, a press at (0, 0) moved to
    // (3, 4) has length 5 and begins a drag. Moving back does not end it.
    bool begins = !s.dragging && (p - s.pressPosition).Magnitude() >= dragThreshold;
    if (begins) s.dragging = true;
    PointerEventData e = Step(s, p, id);
    if (s.ui) {
        InterfaceRouter::Installed()->PointerMove(e);
        return;
    }
    // The step that crosses the threshold raises both events, beginDrag first.
    if (begins) s.beginDrag.Raise(e);
    if (s.dragging) s.drag.Raise(e);
}

void PointerInput::Release(Vector2 p, int id) {
    auto& s = S();
    if (!s.down || id != s.id) return;
    // Built before dragging is cleared, so handlers can tell the end of a drag from a click,
    // though IsDown() is already false for them.
    PointerEventData e = Step(s, p, id);
    s.down = false;
    s.released = true;
    s.dragging = false;
    if (s.ui) {
        InterfaceRouter::Installed()->PointerUp(e);
        return;
    }
    s.up.Raise(e);
    s.drop.Raise(e);
}

void PointerInput::Leave() {
    auto& s = S();
    if (!s.down) return;
    PointerEventData e = Step(s, s.position, s.id);
    s.down = false;
    s.dragging = false;
    if (s.ui)
        InterfaceRouter::Installed()->PointerLeave(e);
    else
        s.exit.Raise(e);
}

void PointerInput::Reset() {
    auto& s = S();
    s.down = s.ui = s.dragging = s.pressed = s.released = false;
    if (auto* ui = InterfaceRouter::Installed()) ui->Reset();
}

}  // namespace Tarvo
