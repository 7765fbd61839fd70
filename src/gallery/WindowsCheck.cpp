/*
 * Each button handler makes one call on the window controller or the player and does nothing if
 * that is absent. Window handlers pass callbacks made by Answer, which store the reply; Update
 * then shows it and logs changes in the balance and the number of open windows.
 */
#include "gallery/WindowsCheck.h"

#include "platform/system/Format.h"
#include "player/SlotPlayer.h"

namespace Tarvo {

TARVO_COMPONENT(WindowsCheck);

// Makes a callback that may run after this component is gone: the log line is written anyway, but
// the answer is stored only if the Ref still resolves.
GuiController::CallBack WindowsCheck::Answer(std::string what) {
    Ref<WindowsCheck> self = this;
    return [self, what] {
        Log::Write("windows: answer " + what);
        if (WindowsCheck* c = self.get()) c->answer_ = what;
    };
}

void WindowsCheck::Message_Click() {
    if (gui) gui->ShowMessageWithCloseButton("Message", "You have no money.", Answer("close"));
}

void WindowsCheck::Question_Click() {
    // The callbacks go in the order yes, close, no.
    if (gui)
        gui->ShowMessageWithYesNoCloseButton(questionWindow, "Question",
                                             "Spend " + Format::Coins(1000) + " coins on a free spin?",
                                             Answer("yes"), Answer("close"), Answer("no"));
}

void WindowsCheck::Timed_Click() {
    if (gui)
        gui->ShowMessage("Please wait", "This message closes by itself in 2 seconds.", 2,
                         Answer("timed out"));
}

void WindowsCheck::BigWin_Click() {
    // Only the first callback is given, so collecting is the only answer reported.
    if (gui)
        gui->CreateMessage(bigWinWindow, Format::Coins(25000), "Five sevens on line 3", Answer("collect"),
                           nullptr, nullptr);
}

void WindowsCheck::LevelUp_Click() {
    if (SlotPlayer* p = SlotPlayer::Instance()) p->AddLevel(1);
}

void WindowsCheck::Progress_Click() {
    if (gui) gui->ShowPopUp(progressWindow, nullptr, Answer("progress closed"));
}

void WindowsCheck::Coins_Click() {
    if (SlotPlayer* p = SlotPlayer::Instance()) p->AddCoins(1000);
}

void WindowsCheck::Xp_Click() {
    if (SlotPlayer* p = SlotPlayer::Instance()) p->AddLevelProgress(25);
}

void WindowsCheck::Update() {
    // Compares the label's text, so the log follows what is on screen, not the player's own count.
    if (balance && balance->text != shownBalance_) {
        shownBalance_ = balance->text;
        Log::Write("windows: balance " + shownBalance_);
    }
    // Only the count is compared: one window closing as another opens between two updates logs
    // nothing. An empty list at the start is not logged either, as listed_ begins at 0.
    if (gui && gui->PopupsList.size() != listed_) {
        listed_ = gui->PopupsList.size();
        Log::Write("windows: " + std::to_string(listed_) + " open");
    }
    if (status && gui)
        status->text =
            "Last answer: " + answer_ + "      " +
            (gui->HasNoPopUp() ? "no window open" : std::to_string(gui->PopupsList.size()) + " open");
}

}  // namespace Tarvo
