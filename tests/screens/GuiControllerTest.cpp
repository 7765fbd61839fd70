/*
 * Checks how message and popup windows open, take an answer, close and are counted, by advancing
 * the fixture's game in small steps of time. A window is created, opens over a set time, records
 * an answer or is told to close, then closes over time and is removed, and by then its callback
 * has run. PopupsList takes in a window once its opening has finished, while HasNoPopUp also
 * counts windows still opening or closing, so the tests look at both between steps. Callbacks
 * append letters or words to a string, which shows what ran and in which order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/Keyboard.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "screens/WarningMessController.h"
#include "screens/WindowFixture.h"

namespace Tarvo {
namespace {

using Answer = MessageAnswer;

// Gives the visible buttons in the fixed order yes, cancel, no, with a dash for a hidden one:
// "Y-N" means yes and no without cancel.
std::string Shown(const WarningMessController& m) {
    std::string s;
    s += m.Shows(Answer::Yes) ? 'Y' : '-';
    s += m.Shows(Answer::Cancel) ? 'C' : '-';
    s += m.Shows(Answer::No) ? 'N' : '-';
    return s;
}

// Goes through the button rather than the window's click method, so a button that is disabled
// ignores the press. A failed assertion here leaves just this helper, not the test that called it.
void Click(const Ref<Button>& b) {
    ASSERT_TRUE(b);
    b->Press();
}

using GuiControllerTest = WindowFixture;

TEST_F(GuiControllerTest, MessageButtonsShowByCallbackAndTheAnswerRunsAfterTheWindowClosed) {
    using Make =
        std::function<WarningMessController*(GuiController&, std::function<std::function<void()>(char)>)>;
    // One way of making a message: the buttons it should show, the one to press, and the letter
    // its callback should leave behind, empty where there is no callback.
    struct Row {
        const char* name;
        Make make;
        const char* shown;
        Answer press;
        const char* ran;
    };
    const Row rows[] = {
        {"close button",
         [](GuiController& g, auto cb) { return g.ShowMessageWithCloseButton("c", "m", cb('c')); }, "-C-",
         Answer::Cancel, "c"},
        {"close button without a callback",
         [](GuiController& g, auto) { return g.ShowMessageWithCloseButton("c", "m", nullptr); }, "-C-",
         Answer::Cancel, ""},
        {"yes and close, yes",
         [](GuiController& g, auto cb) {
             return g.ShowMessageWithYesCloseButton("c", "m", cb('y'), cb('c'));
         },
         "YC-", Answer::Yes, "y"},
        {"yes and close, close",
         [](GuiController& g, auto cb) {
             return g.ShowMessageWithYesCloseButton("c", "m", cb('y'), cb('c'));
         },
         "YC-", Answer::Cancel, "c"},
        {"yes and no, no",
         [](GuiController& g, auto cb) { return g.ShowMessageWithYesNoButton("c", "m", cb('y'), cb('n')); },
         "Y-N", Answer::No, "n"},
        {"all three, no",
         [](GuiController& g, auto cb) {
             return g.ShowMessageWithYesNoCloseButton("c", "m", cb('y'), cb('c'), cb('n'));
         },
         "YCN", Answer::No, "n"},
        {"a message with no callback at all still closes",
         [](GuiController& g, auto) {
             // With all three callbacks null the cancel button still appears, so the player is not
             // left with a window that cannot be dismissed.
             return g.CreateMessage(g.MessageWindowPrefab, "c", "m", nullptr, nullptr, nullptr);
         },
         "-C-", Answer::Cancel, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string ran;
        // Hands the row a factory: cb('y') builds a callback that appends y to ran. Holding the
        // window in a Ref lets the test see later that it was removed.
        Ref<WarningMessController> msg = r.make(*gui, [&ran](char c) { return [&ran, c] { ran += c; }; });
        ASSERT_TRUE(msg);
        EXPECT_EQ(Shown(*msg), r.shown);
        EXPECT_EQ(msg->Caption(), "c");
        EXPECT_EQ(msg->Message(), "m");
        // Long enough for the opening to finish. Before that the window is not in PopupsList and
        // its buttons do not react.
        game.RunFor(0.6f);
        ASSERT_EQ(gui->PopupsList.size(), 1u);
        Click(r.press == Answer::Yes  ? msg->yesButton
              : r.press == Answer::No ? msg->noButton
                                      : msg->cancelButton);
        // The answer is recorded at the press, but the callback waits until the window has closed,
        // so ran is still empty here.
        EXPECT_EQ(msg->Answer, r.press);
        EXPECT_EQ(ran, "") << "nothing runs while the window closes";
        EXPECT_FALSE(gui->HasNoPopUp());
        game.RunFor(0.6f);
        EXPECT_EQ(ran, r.ran);
        EXPECT_FALSE(msg) << "removed";
        EXPECT_TRUE(gui->PopupsList.empty());
        EXPECT_TRUE(gui->HasNoPopUp());
    }
}

TEST_F(GuiControllerTest, WindowButtonsCannotBePressedBeforeTheWindowIsOpenAndDoNotDimMeanwhile) {
    std::string ran;
    Ref<WarningMessController> msg = gui->ShowMessageWithCloseButton("c", "m", [&] { ran += 'c'; });
    // Two frames are far less than the opening takes, so this press meets a disabled button and
    // must leave the answer at None.
    game.RunFrames(2);
    Click(msg->cancelButton);
    EXPECT_EQ(msg->Answer, Answer::None);
    Color tint = msg->cancelButton->targetGraphic->stateTint;
    EXPECT_EQ(tint.a, 1) << "a disabled window button keeps its look";
    EXPECT_EQ(tint.r, 1);
    // The same button works once the window is open. The final "c" shows that the early press was
    // neither counted nor kept for later.
    game.RunFor(0.6f);
    Click(msg->cancelButton);
    game.RunFor(0.6f);
    EXPECT_EQ(ran, "c");
}

TEST_F(GuiControllerTest, WindowsAreListedAsTheirOpeningsFinishAndCountFromTheirCreation) {
    // The opening times differ so that the window created second finishes first: 0.1 seconds
    // against 0.5.
    Json slow = {{"inFadeAnim", {{"time", 0.5}}}, {"instantiatePosition", 10}};
    Json quick = {{"inFadeAnim", {{"time", 0.1}}}, {"instantiatePosition", 10}};
    EXPECT_TRUE(gui->HasNoPopUp());
    Ref<PopUpsController> a = gui->ShowPopUp(Window("Slow", slow));
    EXPECT_FALSE(gui->HasNoPopUp()) << "a window still opening counts: the spin cycle waits for it";
    game.RunFrames(1);
    Ref<PopUpsController> b = gui->ShowPopUp(Window("Quick", quick));
    // 0.2 seconds after the quick window was created it is open, while the slow one, one frame
    // older, still has most of its 0.5 to go.
    game.RunFor(0.2f);
    ASSERT_EQ(gui->PopupsList.size(), 1u);
    EXPECT_EQ(gui->PopupsList[0], b.get());
    game.RunFor(0.4f);
    ASSERT_EQ(gui->PopupsList.size(), 2u);
    // The order is that of finished openings, not of creation, so the slow window comes second
    // although it was made first.
    EXPECT_EQ(gui->PopupsList[0], b.get());
    EXPECT_EQ(gui->PopupsList[1], a.get());
    EXPECT_EQ(gui->GetAllPopUps().size(), 2u);

    a->CloseWindow();
    game.RunFor(0.5f);
    EXPECT_FALSE(a);
    // The first window is gone, but the second is still open and keeps the answer false.
    EXPECT_FALSE(gui->HasNoPopUp());
    b->CloseWindow();
    EXPECT_FALSE(gui->HasNoPopUp()) << "still closing";
    game.RunFor(0.5f);
    EXPECT_FALSE(b);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(GuiControllerTest, AWindowClosedWhileItOpensIsRemovedAndItsButtonsStayOff) {
    std::string ran;
    Ref<WarningMessController> msg = gui->ShowMessageWithYesCloseButton(
        "c", "m", [&] { ran += 'y'; }, [&] { ran += 'c'; });
    game.RunFrames(2);
    // Called on the window itself, because the cancel button is still disabled while the window
    // opens.
    msg->Cancel_Click();
    game.RunFrames(1);
    // The window is now on its way out, so the yes button must neither replace the answer nor add
    // a y to ran.
    Click(msg->yesButton);
    EXPECT_EQ(msg->Answer, Answer::Cancel) << "the first answer stands";
    game.RunFor(0.6f);
    EXPECT_EQ(ran, "c");
    EXPECT_FALSE(msg);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(GuiControllerTest, EveryShowOfATemplateIsAWindowWithItsOwnAnswers) {
    Template chests = Window("Chests", {{"instantiatePosition", 10}});
    std::string ran;
    PopUpsController* first = gui->ShowPopUp(
        chests, [&] { ran += "open1 "; }, [&] { ran += "close1 "; });
    game.RunFrames(3);
    // The same template is shown again while the first window is up. It must give a new window
    // that keeps its own open and close callbacks.
    PopUpsController* second = gui->ShowPopUp(
        chests, [&] { ran += "open2 "; }, [&] { ran += "close2 "; });
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a second bonus row is a second game";
    game.RunFor(0.5f);
    EXPECT_EQ(gui->PopupsList.size(), 2u);
    second->CloseWindow();
    game.RunFor(0.5f);
    first->CloseWindow();
    game.RunFor(0.5f);
    // The openings are reported in the order of creation, and the closings in the order the
    // windows were closed, second before first.
    EXPECT_EQ(ran, "open1 open2 close2 close1 ");
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(GuiControllerTest, AButtonsWindowIsNeverOpenTwiceButMessagesStack) {
    Template shop = Window("Shop", {{"instantiatePosition", 10}});
    PopUpsController* first = gui->ShowPopUpOnce(shop);
    game.RunFrames(3);
    // The first window is still opening after three frames, and the call already returns it
    // instead of making another.
    EXPECT_EQ(gui->ShowPopUpOnce(shop), first);
    game.RunFor(0.5f);
    EXPECT_EQ(gui->PopupsList.size(), 1u);
    gui->ShowMessageWithCloseButton("a", "1", nullptr);
    gui->ShowMessageWithCloseButton("b", "2", nullptr);
    game.RunFor(0.6f);
    // The shop plus two messages. Messages made from the same template are separate questions, so
    // they are not merged as the shop is.
    EXPECT_EQ(gui->PopupsList.size(), 3u);
    first->CloseWindow();
    game.RunFor(0.5f);
    // The first window has closed and been removed, so there is nothing left to reuse.
    EXPECT_NE(gui->ShowPopUpOnce(shop), nullptr) << "once closed it opens again";
}

TEST_F(GuiControllerTest, ACustomPlaceKeepsItsDesignerPositionUnlessOneIsGiven) {
    Template placed = Window("Placed", {{"instantiatePosition", 8}, {"position", {300, 200}}});
    // No position is passed, so the panel stays at the 300, 200 written in the template.
    PopUpsController* designed = gui->ShowPopUp(placed);
    ASSERT_NE(designed, nullptr);
    EXPECT_FLOAT_EQ(PanelOf(*designed).x, 300);
    EXPECT_FLOAT_EQ(PanelOf(*designed).y, 200);
    // An explicit position wins over the template's, and it applies to this window alone, leaving
    // the first where it was.
    PopUpsController* moved = gui->ShowPopUp(placed, &gui->transform(), Vector2{500, 100}, nullptr, nullptr);
    ASSERT_NE(moved, nullptr);
    EXPECT_FLOAT_EQ(PanelOf(*moved).x, 500);
    EXPECT_FLOAT_EQ(PanelOf(*moved).y, 100);
}

TEST_F(GuiControllerTest, MissingOrWrongTemplatesGiveNoWindowAndLeaveNothingBehind) {
    // A usable object tree with a panel but no controller component, so the failure comes from the
    // missing controller and not from unreadable data.
    Json noController = {{"name", "Bare"},
                         {"components", {{{"type", "RectTransform"}}}},
                         {"children", {{{"name", "Panel"}, {"components", {{{"type", "Image"}}}}}}}};
    // Pairs a faulty way of opening a window with a piece of the log line that should explain it.
    struct Row {
        const char* name;
        std::function<PopUpsController*()> open;
        const char* logged;
    };
    const Row rows[] = {
        {"a template never set", [&] { return gui->ShowPopUp(Template()); }, "no template given"},
        {"a template file that does not exist",
         [&] { return gui->ShowPopUp(Template::Load("NoSuchWindow")); }, "NoSuchWindow"},
        {"a window without its controller",
         [&] { return gui->ShowPopUp(Template::FromJson("Bare", noController)); }, "has no PopUpsController"},
        {"a message template that is not a message",
         [&] {
             return gui->CreateMessage(
                 Window("NotAMessage", {}), "c", "m", [] {}, nullptr, nullptr);
         },
         "has no WarningMessController"},
        {"a message from a missing template",
         [&] { return gui->ShowMessage(Template(), "c", "m", 1, nullptr); }, "no template given"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new capture for each row, so that the count of exactly one line is not disturbed by
        // earlier rows.
        LogCapture log;
        EXPECT_EQ(r.open(), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u) << log.All();
        EXPECT_TRUE(log.Contains(r.logged)) << log.All();
        // A copy may have been made before the fault was noticed. One frame lets its removal take
        // effect before the children are checked.
        game.RunFrames(1);
        EXPECT_TRUE(gui->gameObject().children().empty()) << "no stray copy";
        EXPECT_TRUE(gui->HasNoPopUp());
    }
}

TEST_F(GuiControllerTest, ASelfClosingMessageCallsBackJustBeforeItClosesOrWhenRemovedEarlier) {
    float calledAt = -1;
    bool openAtCall = false;
    Ref<WarningMessController> msg;
    // Declared first and assigned afterwards, because the callback reads msg through a reference
    // when it fires, long after this statement is done.
    msg = gui->ShowMessage("c", "m", 1.5f, [&] {
        calledAt = Time::time();
        // True when the window still exists and has not begun to close, which shows that the
        // callback comes before the closing and not after it.
        openAtCall = msg && !msg->close;
    });
    const float start = Time::time();
    EXPECT_EQ(Shown(*msg), "---");
    // At 1.4 seconds the 1.5 second delay has not run out. The next 0.2 carry the time past it.
    game.RunFor(1.4f);
    EXPECT_LT(calledAt, 0);
    game.RunFor(0.2f);
    // The callback can fire only on a frame, so it may be off by one step of 1/35 second, plus a
    // little for float rounding.
    EXPECT_NEAR(calledAt - start, 1.5f, 1.0f / 35 + 1e-4f);
    EXPECT_TRUE(openAtCall);
    EXPECT_TRUE(msg->close) << "and then it closes";
    game.RunFor(0.5f);
    EXPECT_FALSE(msg);

    // Back to -1, so that a time left over from the first message cannot pass for a call from the
    // second.
    calledAt = -1;
    Ref<WarningMessController> early = gui->ShowMessage("c", "m", 1.5f, [&] { calledAt = Time::time(); });
    game.RunFor(0.5f);
    // Removed after 0.5 seconds, well before the delay ends. The callback must still come, within
    // two frames, so that whoever waits for the message is not left waiting.
    Destroy(early->gameObject());
    const float removedAt = Time::time();
    game.RunFrames(2);
    EXPECT_GE(calledAt, removedAt);
    EXPECT_LE(calledAt - removedAt, 2.0f / 35 + 1e-4f);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(GuiControllerTest, EscapeAnswersTheTopWindowAsItsCancelWould) {
    std::string ran;
    auto note = [&ran](char c) { return [&ran, c] { ran += c; }; };
    // Capital letters belong to the lower window and small ones to the upper, so ran shows which
    // of the two Escape reached.
    gui->ShowMessageWithYesNoCloseButton("under", "m", note('Y'), note('C'), note('N'));
    game.RunFor(0.6f);
    Ref<WarningMessController> yesNo = gui->ShowMessageWithYesNoButton("top", "m", note('y'), note('n'));
    game.RunFor(0.6f);
    Keyboard::Press(Key::Escape);
    game.RunFor(0.6f);
    EXPECT_EQ(ran, "n") << "no cancel here, so no; the window below stays";
    EXPECT_EQ(gui->PopupsList.size(), 1u);
    // With the upper window gone the lower one is on top. It has both cancel and no, and Escape
    // picks cancel, adding C rather than N.
    Keyboard::Press(Key::Escape);
    game.RunFor(0.6f);
    EXPECT_EQ(ran, "nC");
    EXPECT_TRUE(gui->HasNoPopUp());

    // Yes is the sole callback, so there is neither a cancel nor a no for Escape to stand for.
    Ref<WarningMessController> yesOnly =
        gui->CreateMessage(gui->MessageWindowPrefab, "c", "m", note('y'), nullptr, nullptr);
    game.RunFor(0.6f);
    Keyboard::Press(Key::Escape);
    game.RunFor(0.6f);
    EXPECT_TRUE(yesOnly) << "a window that only asks yes keeps waiting: Escape never says yes";
    Ref<PopUpsController> shop = gui->ShowPopUp(Window("Shop", {{"instantiatePosition", 10}}));
    game.RunFor(0.5f);
    // The shop now lies on top and has no question to answer, so Escape simply closes it and does
    // not touch the message below.
    Keyboard::Press(Key::Escape);
    game.RunFor(0.5f);
    EXPECT_FALSE(shop);
    EXPECT_TRUE(yesOnly);
}

}  // namespace
}  // namespace Tarvo
