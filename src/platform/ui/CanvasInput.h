#pragma once
#include <string_view>

#include "platform/input/Keyboard.h"
#include "platform/input/PointerEventData.h"

namespace Tarvo {

class Graphic;
class Selectable;

// Routes the pointer to canvas controls: the topmost graphic that catches rays under the pointer (highest
// canvas, then last drawn) decides; its nearest control up the hierarchy gets the events. Focus for typing
// stays with the last clicked control until another click.
class CanvasInput {
public:
    // Whether the canvas took the press (a graphic caught it, with or without a control).
    static bool PointerDown(const PointerEventData& e);
    static void PointerMove(const PointerEventData& e);
    static void PointerUp(const PointerEventData& e);
    static void PointerLeave(const PointerEventData& e);

    static Graphic* Raycast(Vector2 screen);
    static Selectable* selected();
    static void Select(Selectable* s);
    static void Type(std::string_view utf8);
    static void Press(Key key);
    static void Reset();
};

}  // namespace Tarvo
