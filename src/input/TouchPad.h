#pragma once
#include <memory>
#include <vector>

#include "input/TouchPadEventArgs.h"
#include "input/TouchPadMessageTarget.h"
#include "platform/engine/Core.h"
#include "platform/input/PointerEventData.h"

namespace Tarvo {

// Routes the world's pointer (what no canvas element took) to the touch targets under it: pointer down,
// drag begin, enter, drag, exit, pointer up and drop, each with the touch's shared record. One per scene
// that needs it; the first one made stays.
class TouchPad : public Component {
public:
    Event<TouchPadEventArgs&> ScreenDragEvent;
    Event<TouchPadEventArgs&> ScreenPointerDownEvent;
    Event<TouchPadEventArgs&> ScreenPointerUpEvent;

    Vector2 ScreenTouchPos;
    bool IsTouched = false;
    bool IsActive = true;
    bool dlog = false;

    std::vector<Ref<Collider2D>> hitList;
    std::vector<Ref<Collider2D>> newHitList;
    std::shared_ptr<TouchPadEventArgs> tpea = std::make_shared<TouchPadEventArgs>();
    int pointerID = 0;
    Vector2 oldPosition;

    static void Fields(FieldList<TouchPad>& f) { f("dlog", &TouchPad::dlog); }
    static TouchPad* Instance();

    Vector2 ScreenDragDirection() const { return ScreenTouchPos - oldPosition; }
    Vector3 WorldTouchPos() const { return GetWorldTouchPos(); }
    Vector3 GetWorldTouchPos() const;
    void SetTouchActivity(bool activity) { IsActive = activity; }

    void Awake() override;
    void OnDestroy() override;

    // The engine's pointer events (the touch pad listens to them itself; tests may call them).
    void OnPointerDown(const PointerEventData& e);
    void OnBeginDrag(const PointerEventData& e);
    void OnDrag(const PointerEventData& e);
    void OnPointerUp(const PointerEventData& e);
    void OnPointerExit(const PointerEventData& e);
    void OnDrop(const PointerEventData&) {}

private:
    using Message = void (TouchPadMessageTarget::*)(TouchPadEventArgs&);
    // Runs the message on every target of the collider's object; gone colliders and targets are skipped.
    static void Send(const Ref<Collider2D>& collider, Message message, TouchPadEventArgs& e);
    void Step(const PointerEventData& e, TouchPadEventArgs::Phase phase);
    void EndTouch(const PointerEventData& e, bool raiseUp);
    void Forget();

    bool routed_ = false;  // the current touch's press was routed: only then do its moves and release go out
    std::uint64_t touches_ = 0;
    std::vector<Subscription> subscriptions_;
};

}  // namespace Tarvo
