#pragma once
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A one-line text entry. A click focuses it; typed text and editing keys go to it until Return, Escape or a
// click elsewhere. In password mode the label shows one asterisk per character and the text itself never
// reaches a label or the log.
class InputField : public Selectable {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Password = 7 };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit (characters, not bytes)
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the field is empty
    char asteriskChar = '*';

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    static void Fields(FieldList<InputField>& f) {
        f.Inherit<Selectable>()("contentType", &InputField::contentType)(
            "characterLimit", &InputField::characterLimit)("textComponent", &InputField::textComponent)(
            "placeholder", &InputField::placeholder)("text", &InputField::text_);
    }
    void Start() override;
    void Update() override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    // Empties the field and overwrites the bytes it held (a secret typed in it).
    void WipeText();
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // What the label shows (asterisks in password mode, with the caret while focused).
    std::string DisplayText() const;

    void OnPointerClick(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;

private:
    std::string Accept(std::string_view utf8) const;
    void Refresh();
    std::string text_;
    bool focused_ = false;
    float blink_ = 0;
};

}  // namespace Tarvo
