/*
 * Keeps the text of an entry and pushes it to its label. Typed or pasted text goes through OnText
 * and Accept to SetText, which filters the joined string again before storing it and raising
 * onValueChanged. Focus is switched in OnSelect and OnDeselect; ActivateInputField and
 * DeactivateInputField only ask CanvasInput to move the selection.
 */
#include "platform/ui/InputField.h"

#include <string.h>

#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CanvasInput.h"

namespace Tarvo {
namespace {

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Drops bytes from the end up to and including a lead byte: c3 a9 loses both, and an empty string
// stays as it is.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

void InputField::Start() { Refresh(); }

void InputField::Update() {
    if (!focused_) return;
    blink_ += Time::unscaledDeltaTime();
    Refresh();
}

void InputField::SetText(const std::string& t) {
    std::string accepted = Accept(t);
    // Text that filters to what is already there raises no event, so a handler that sets the same
    // value again does not loop.
    if (accepted == text_) return;
    text_ = accepted;
    Refresh();
    onValueChanged.Raise(text_);
}

void InputField::WipeText() {
    // volatile keeps the compiler from dropping writes to memory that is cleared right after.
    volatile char* bytes = text_.data();
    for (size_t i = 0; i < text_.capacity(); ++i) bytes[i] = 0;
    text_.clear();
    Refresh();
    onValueChanged.Raise(text_);
}

// Keeps what the content type allows, within the limit.
std::string InputField::Accept(std::string_view utf8) const {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        std::string_view cp = utf8.substr(i, len);
        i += len;
        if (c < 0x20 || c == 0x7F) continue;  // one line, no control characters
        if (contentType == ContentType::IntegerNumber && !(std::isdigit(c) || (c == '-' && out.empty())))
            continue;
        // "1.2.3" becomes "1.23": the second point is skipped, the digits after it stay.
        if (contentType == ContentType::DecimalNumber && !(std::isdigit(c) || (c == '-' && out.empty()) ||
                                                           (c == '.' && out.find('.') == std::string::npos)))
            continue;
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        out += cp;
        ++count;
    }
    return out;
}

std::string InputField::DisplayText() const {
    std::string shown =
        contentType == ContentType::Password ? std::string(CodePoints(text_), asteriskChar) : text_;
    // On for half a second, then off: 0.3 gives 0 and shows the caret, 0.7 gives 1 and hides it.
    if (focused_ && static_cast<int>(blink_ * 2) % 2 == 0) shown += "|";
    return shown;
}

void InputField::Refresh() {
    if (Text* label = textComponent.get()) label->text = DisplayText();
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() { CanvasInput::Select(this); }
void InputField::DeactivateInputField() {
    if (CanvasInput::selected() == this) CanvasInput::Select(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
    focused_ = true;
    blink_ = 0;
    Keyboard::SetTextInputActive(true);
    Refresh();
}

void InputField::OnDeselect() {
    focused_ = false;
    Keyboard::SetTextInputActive(false);
    Refresh();
    onEndEdit.Raise(text_);
}

void InputField::OnText(std::string_view utf8) {
    if (!IsInteractable()) return;
    // A "-" typed after "5" passes Accept alone, then SetText drops it because it is no longer
    // first.
    SetText(text_ + Accept(utf8));
    blink_ = 0;
}

void InputField::OnKey(Key key) {
    if (!IsInteractable()) return;
    switch (key) {
        case Key::Backspace: {
            // Edited in a copy: SetText compares with text_, and would find no change if that were
            // edited directly.
            std::string t = text_;
            PopCodePoint(t);
            SetText(t);
            break;
        }
        case Key::Paste: {
            std::string pasted = Clipboard().GetText();
            OnText(pasted);
            if (contentType == ContentType::Password) {
                // A pasted secret does not stay on the clipboard for the next program to read.
                Clipboard().SetText("");
                explicit_bzero(pasted.data(), pasted.size());
            }
            break;
        }
        // Both keys end editing the same way; Escape does not bring back the earlier text.
        case Key::Return:
        case Key::Escape:
            DeactivateInputField();
            break;
        default:
            break;
    }
    blink_ = 0;
}

TARVO_COMPONENT(InputField);

}  // namespace Tarvo
