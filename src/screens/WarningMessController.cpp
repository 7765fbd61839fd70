/*
 * Fills a message window and records which button answered it. SetMessage sets the texts and
 * switches the buttons, the three clicks meet in Answered, which stores the answer and closes the
 * window, and Escape chooses a click from the buttons that Shows reports.
 */
#include "screens/WarningMessController.h"

namespace Tarvo {

TARVO_COMPONENT(WarningMessController);

namespace {

void ShowButton(const Ref<Button>& b, bool on) {
    if (Button* button = b.get()) button->gameObject().SetActive(on);
}

// Reads the switch that ShowButton sets on the button's own object; a missing button counts as not
// showing.
bool Showing(const Ref<Button>& b) {
    Button* button = b.get();
    return button && button->gameObject().activeSelf();
}

}  // namespace

// The flags run yes, cancel, no, which is not the order of the button fields.
void WarningMessController::SetMessage(const std::string& captionText, const std::string& messageText,
                                       bool yesButtonActive, bool cancelButtonActive, bool noButtonActive) {
    SetCaption(captionText);
    SetMessageText(messageText);
    ShowButton(yesButton, yesButtonActive);
    ShowButton(cancelButton, cancelButtonActive);
    ShowButton(noButton, noButtonActive);
}

bool WarningMessController::Shows(MessageAnswer button) const {
    switch (button) {
        case MessageAnswer::Yes:
            return Showing(yesButton);
        case MessageAnswer::Cancel:
            return Showing(cancelButton);
        case MessageAnswer::No:
            return Showing(noButton);
        // None stands for no button, so it never shows.
        case MessageAnswer::None:
            break;
    }
    return false;
}

void WarningMessController::Answered(MessageAnswer a) {
    if (close) return;  // the first answer stands
    // Stored before the window closes, so whatever runs on closing can already read it.
    Answer = a;
    CloseWindow();
}

void WarningMessController::Yes_Click() { Answered(MessageAnswer::Yes); }
void WarningMessController::Cancel_Click() { Answered(MessageAnswer::Cancel); }
void WarningMessController::No_Click() { Answered(MessageAnswer::No); }

// With Yes and No showing, this answers No; with Yes alone, nothing happens.
void WarningMessController::Escape() {
    if (Shows(MessageAnswer::Cancel))
        Cancel_Click();
    else if (Shows(MessageAnswer::No))
        No_Click();
    else if (!Shows(MessageAnswer::Yes))
        CloseWindow();
}

}  // namespace Tarvo
