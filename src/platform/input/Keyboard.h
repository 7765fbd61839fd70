#pragma once
#include <functional>
#include <string_view>

#include "platform/engine/Event.h"

namespace Tarvo {

enum class Key { Backspace, Delete, Return, Escape, Left, Right, Home, End, Paste };

// Typed text and editing keys, for the focused input field.
class Keyboard {
public:
    static void Type(std::string_view utf8);
    static void Press(Key key);
    // Every key press, after the focused control had it: keys that act game-wide (Escape, Android back).
    static Event<Key>& PressedEvent();
    // The backend shows the on-screen keyboard / starts text input while a field is focused.
    static void SetTextInputHandler(std::function<void(bool active)> handler);
    static void SetTextInputActive(bool active);
};

}  // namespace Tarvo
