#pragma once
#include "platform/engine/Event.h"
#include "platform/input/PointerEventData.h"

namespace Tarvo {

// The one pointer (mouse or first finger). The backend, or a test, reports presses, moves and releases;
// interface elements under the pointer get them first, and what they leave goes to the world through the
// events below (the touch pad listens there).
class PointerInput {
public:
    static void Press(Vector2 position, int pointerId = 0);
    static void Move(Vector2 position, int pointerId = 0);
    static void Release(Vector2 position, int pointerId = 0);
    // The pointer left the window (or the touch was cancelled).
    static void Leave();

    static bool IsDown();
    // Raw input, whoever takes the press: whether the pointer went down (up) since the last frame ended.
    // The frame loop clears both as its frame ends; a press and release within one frame set both. Leaving
    // the window while down (a cancelled touch) is no release: IsDown just turns false, as an exit is no up.
    //     if (PointerInput::WasPressedThisFrame()) Hit(PointerInput::PressPosition());
    static bool WasPressedThisFrame();
    static bool WasReleasedThisFrame();
    // Where the last press went down (the pointer may have moved on within the frame).
    static Vector2 PressPosition();
    static Vector2 Position();
    // Moves shorter than this (pixels) from the press are not a drag yet.
    static float dragThreshold;

    // World events: a press that no interface element took, and its moves and release.
    static Event<const PointerEventData&>& DownEvent();
    static Event<const PointerEventData&>& BeginDragEvent();
    static Event<const PointerEventData&>& DragEvent();
    static Event<const PointerEventData&>& UpEvent();
    static Event<const PointerEventData&>& ExitEvent();
    static Event<const PointerEventData&>& DropEvent();

    // Forgets the current press without telling anyone (between tests, scene changes).
    static void Reset();
};

}  // namespace Tarvo
