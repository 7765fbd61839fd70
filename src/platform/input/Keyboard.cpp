/*
 * Passes text and keys to the installed router; keys are then raised as an event as well, while
 * text without a router is dropped.
 */
#include "platform/input/Keyboard.h"

#include "platform/input/InterfaceRouter.h"

namespace Tarvo {
namespace {

std::function<void(bool)>& Handler() {
    // Allocated once and never freed, so it stays usable while other statics are destroyed at
    // exit.
    static auto* h = new std::function<void(bool)>();
    return *h;
}

}  // namespace

void Keyboard::Type(std::string_view utf8) {
    if (auto* ui = InterfaceRouter::Installed()) ui->Type(utf8);
}
void Keyboard::Press(Key key) {
    if (auto* ui = InterfaceRouter::Installed()) ui->Press(key);
    PressedEvent().Raise(key);
}

Event<Key>& Keyboard::PressedEvent() {
    static auto* e = new Event<Key>();
    return *e;
}
void Keyboard::SetTextInputHandler(std::function<void(bool)> handler) { Handler() = std::move(handler); }
void Keyboard::SetTextInputActive(bool active) {
    if (Handler()) Handler()(active);
}

}  // namespace Tarvo
