#pragma once
#include "input/TouchPadEventArgs.h"
#include "platform/engine/Core.h"

namespace Tarvo {

// Base of everything in the world that a touch can press: the touch pad sends its messages to the targets
// on the colliders under the pointer, and each message raises the event of its name.
class TouchPadMessageTarget : public Component {
public:
    Event<TouchPadEventArgs&> PointerDownEvent;
    Event<TouchPadEventArgs&> DragBeginEvent;
    Event<TouchPadEventArgs&> DragEnterEvent;
    Event<TouchPadEventArgs&> DragExitEvent;
    Event<TouchPadEventArgs&> DragDropEvent;
    Event<TouchPadEventArgs&> PointerUpEvent;
    Event<TouchPadEventArgs&> DragEvent;

    Ref<GameObject> dataIcon;  // what a drag that began here carries

    static void Fields(FieldList<TouchPadMessageTarget>& f) {
        f("dataIcon", &TouchPadMessageTarget::dataIcon);
    }

    void PointerDown(TouchPadEventArgs& e) { PointerDownEvent.Raise(e); }
    void DragBegin(TouchPadEventArgs& e) { DragBeginEvent.Raise(e); }
    void DragEnter(TouchPadEventArgs& e) { DragEnterEvent.Raise(e); }
    void DragExit(TouchPadEventArgs& e) { DragExitEvent.Raise(e); }
    void Drag(TouchPadEventArgs& e) { DragEvent.Raise(e); }
    void PointerUp(TouchPadEventArgs& e) { PointerUpEvent.Raise(e); }
    void DragDrop(TouchPadEventArgs& e) { DragDropEvent.Raise(e); }

    GameObject* GetDataIcon() const { return dataIcon.get(); }
    GameObject* GetGameObject() const { return &gameObject(); }
};

}  // namespace Tarvo
