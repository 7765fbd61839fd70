#pragma once
#include <string_view>

#include "platform/input/Keyboard.h"
#include "platform/input/PointerEventData.h"

namespace Tarvo {

// The interface layer that sees the pointer and the keys before the world does. The canvas installs
// itself here, so input needs to know nothing about widgets; without one, everything goes to the world.
class InterfaceRouter {
public:
    virtual ~InterfaceRouter() = default;
    // Whether the interface took the press; its moves and release then stay with the interface.
    virtual bool PointerDown(const PointerEventData& e) = 0;
    virtual void PointerMove(const PointerEventData& e) = 0;
    virtual void PointerUp(const PointerEventData& e) = 0;
    virtual void PointerLeave(const PointerEventData& e) = 0;
    virtual void Type(std::string_view utf8) = 0;
    virtual void Press(Key key) = 0;
    virtual void Reset() = 0;

    static InterfaceRouter* Installed();
    static void Install(InterfaceRouter* router);
};

}  // namespace Tarvo
