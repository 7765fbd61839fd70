#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "screens/GuiController.h"

namespace Tarvo {

// The windows check scene: buttons that open every kind of window and message, raise the balance and
// the level, and a line that tells what was answered. Answers and the balance shown go to the log too.
class WindowsCheck : public Component {
public:
    Ref<GuiController> gui;
    Template questionWindow;
    Template bigWinWindow;
    Template progressWindow;
    Ref<Text> status;
    Ref<Text> balance;

    static void Fields(FieldList<WindowsCheck>& f) {
        f("gui", &WindowsCheck::gui)("questionWindow", &WindowsCheck::questionWindow)(
            "bigWinWindow", &WindowsCheck::bigWinWindow)("progressWindow", &WindowsCheck::progressWindow)(
            "status", &WindowsCheck::status)("balance", &WindowsCheck::balance);
    }
    static void Methods(MethodList<WindowsCheck>& m) {
        m("Message_Click", &WindowsCheck::Message_Click)("Question_Click", &WindowsCheck::Question_Click)(
            "Timed_Click", &WindowsCheck::Timed_Click)("BigWin_Click", &WindowsCheck::BigWin_Click)(
            "LevelUp_Click", &WindowsCheck::LevelUp_Click)("Progress_Click", &WindowsCheck::Progress_Click)(
            "Coins_Click", &WindowsCheck::Coins_Click)("Xp_Click", &WindowsCheck::Xp_Click);
    }

    void Message_Click();
    void Question_Click();
    void Timed_Click();
    void BigWin_Click();
    void LevelUp_Click();
    void Progress_Click();
    void Coins_Click();
    void Xp_Click();

    void Update() override;

private:
    GuiController::CallBack Answer(std::string what);
    std::string answer_ = "-";
    std::string shownBalance_;
    std::size_t listed_ = 0;
};

}  // namespace Tarvo
