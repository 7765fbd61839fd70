#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/MessageAnswer.h"
#include "screens/PopUpsController.h"

namespace Tarvo {

// A message window: a caption, a text and up to three buttons. The button pressed is the answer, and the
// window closes with it.
class WarningMessController : public PopUpsController {
public:
    Ref<Text> caption;
    Ref<Text> message;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> cancelButton;
    MessageAnswer Answer = MessageAnswer::None;

    static void Fields(FieldList<WarningMessController>& f) {
        f.Inherit<PopUpsController>()("caption", &WarningMessController::caption)(
            "message", &WarningMessController::message)("yesButton", &WarningMessController::yesButton)(
            "noButton", &WarningMessController::noButton)("cancelButton",
                                                          &WarningMessController::cancelButton);
    }
    static void Methods(MethodList<WarningMessController>& m) {
        BindMethods(m);
        m("Yes_Click", &WarningMessController::Yes_Click)(
            "Cancel_Click", &WarningMessController::Cancel_Click)("No_Click",
                                                                  &WarningMessController::No_Click);
    }

    std::string Caption() const { return caption ? caption->text : std::string(); }
    void SetCaption(const std::string& c) { SetTextString(caption.get(), c); }
    std::string Message() const { return message ? message->text : std::string(); }
    void SetMessageText(const std::string& m) { SetTextString(message.get(), m); }

    void SetMessage(const std::string& captionText, const std::string& messageText, bool yesButtonActive,
                    bool cancelButtonActive, bool noButtonActive);
    void Yes_Click();
    void Cancel_Click();
    void No_Click();

    // Which buttons show (the ones the player can answer with).
    bool Shows(MessageAnswer button) const;
    // What Escape (Android back) does here: cancel where there is a cancel, else no; a window that only
    // asks yes keeps waiting, and one without buttons closes with no answer.
    void Escape();

private:
    void Answered(MessageAnswer a);
};

}  // namespace Tarvo
