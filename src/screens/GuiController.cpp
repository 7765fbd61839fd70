/*
 * Window and message calls follow one path: Place copies and positions the template, Track records
 * the copy in opened_, PopUpInit hands it an open and a close callback, and ShowWindow starts it.
 * CreateWindow stops after Place. A window is in opened_ from its making, but in PopupsList only
 * from its open callback on. PopUpCloseEventHandler takes it out of both and destroys it before
 * the caller's close callback or the chosen message answer runs. The callbacks hold the manager by
 * Ref, so a window may outlive it.
 */
#include "screens/GuiController.h"

#include <algorithm>

#include "platform/input/Keyboard.h"
#include "screens/ControlActivity.h"
#include "screens/GuiFader_v2.h"
#include "screens/WindowPlacement.h"

namespace Tarvo {

TARVO_COMPONENT(GuiController);

namespace {

// Shared by all managers, so EscapeTopWindow can compare windows of different ones. It starts at 1
// because the search there begins with best = 0 and takes only a greater serial.
std::uint64_t nextSerial = 1;

// A window can still be reached through its Ref after its destruction was requested, so both tests
// are needed.
bool Gone(const Ref<PopUpsController>& w) { return !w || w->DestroyRequested(); }

void LogMissing(const char* what, const Template& t) {
    Log::Write(
        std::string("no ") + what + ": " +
        (t.name().empty() ? std::string("no template given") : "template '" + t.name() + "' is missing"));
}

}  // namespace

// The static is made by the first Awake and kept to the end of the program. The listener captures
// no manager, so it does not depend on the one that made it.
void GuiController::Awake() {
    // One listener for all managers, so one press answers one window.
    static const Subscription escape = Keyboard::PressedEvent().Subscribe([](Key key) {
        if (key == Key::Escape) EscapeTopWindow();
    });
}

// Drops records of windows that were destroyed without the close handler, which is why opened_ is
// mutable. PopupsList is tested as well, since PopUpOpenEventHandler is public and can list a
// window that opened_ never held.
bool GuiController::HasNoPopUp() const {
    std::erase_if(opened_, [](const Opened& o) { return Gone(o.window); });
    bool listed = std::any_of(PopupsList.begin(), PopupsList.end(), [](auto& w) { return !Gone(w); });
    return !listed && opened_.empty();
}

PopUpsController* GuiController::ShowPopUp(const Template& popup_prefab) {
    return ShowPopUp(popup_prefab, &transform(), nullptr, nullptr);
}

PopUpsController* GuiController::ShowPopUp(const Template& popup_prefab, CallBack openCallBack,
                                           CallBack closeCallBack) {
    return ShowPopUp(popup_prefab, &transform(), std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const Template& popup_prefab, Transform* parent,
                                           CallBack openCallBack, CallBack closeCallBack) {
    // No position given: a custom place keeps the one its designer set.
    return Show(popup_prefab, parent, nullptr, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const Template& popup_prefab, Transform* parent, Vector2 position,
                                           CallBack openCallBack, CallBack closeCallBack) {
    return Show(popup_prefab, parent, &position, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUpOnce(const Template& popup_prefab) {
    if (PopUpsController* open = AlreadyOpen(popup_prefab.name())) return open;
    return ShowPopUp(popup_prefab);
}

// Null means nothing was shown, and then neither callback will run.
PopUpsController* GuiController::Show(const Template& popup_prefab, Transform* parent,
                                      const Vector2* position, CallBack openCallBack,
                                      CallBack closeCallBack) {
    if (!popup_prefab.valid()) {
        LogMissing("window", popup_prefab);
        return nullptr;
    }
    // Every call its own window with its own callbacks: two chest rows are two chest games.
    PopUpsController* window = Place(popup_prefab, parent ? parent : &transform(), position);
    if (!window) return nullptr;
    // Recorded before ShowWindow, so HasNoPopUp is already false while the window opens.
    Track(*window, popup_prefab.name());
    Ref<GuiController> self = this;
    window->PopUpInit(
        [self, cb = std::move(openCallBack)](PopUpsController& w) {
            if (GuiController* g = self.get()) g->PopUpOpenEventHandler(w);
            if (cb) cb();
        },
        [self, cb = std::move(closeCallBack)](PopUpsController& w) {
            // The window leaves the lists and its destruction is requested before the caller's
            // callback, so a callback that asks HasNoPopUp or calls ShowPopUpOnce no longer finds
            // it. Without a manager the window is destroyed directly.
            if (GuiController* g = self.get())
                g->PopUpCloseEventHandler(w);
            else
                Destroy(w.gameObject());
            if (cb) cb();
        });
    window->ShowWindow(window->playOpen);
    return window;
}

// The window is not tracked, given callbacks or shown here, so EscapeTopWindow does not see it. A
// null parent is passed on as it is, whereas Show replaces it with this manager's transform.
PopUpsController* GuiController::CreateWindow(const Template& prefab, Transform* parent) {
    return Place(prefab, parent, nullptr);
}

PopUpsController* GuiController::CreateWindow(const Template& prefab, Transform* parent, Vector2 position) {
    return Place(prefab, parent, &position);
}

// The fader is looked for on the copy's root first, then below it, inactive objects included.
// Without a fader, a RectTransform on the root or a guiPanel, the copy stays where Instantiate put
// it and `position` goes unused.
PopUpsController* GuiController::Place(const Template& prefab, Transform* parent, const Vector2* position) {
    GameObject* copy = prefab.Instantiate(parent);  // logs why when it cannot
    if (!copy) return nullptr;
    auto* window = copy->GetComponent<PopUpsController>();
    if (!window) {
        Log::Write("no window: template '" + prefab.name() + "' has no PopUpsController");
        Destroy(copy);
        return nullptr;
    }
    GuiFader_v2* fader = copy->GetComponent<GuiFader_v2>();
    if (!fader) fader = copy->GetComponentInChildren<GuiFader_v2>(true);
    auto* area = copy->GetComponent<RectTransform>();
    if (fader && area && fader->guiPanel) {
        WindowOpions& o = fader->winOptions;
        // Stored in the copy's own options, over the offset that came with the template; a null
        // position keeps that offset.
        if (position) o.position = *position;
        Vector3 corners[4], panel[4];
        area->GetWorldCorners(corners);
        Transform& p = fader->guiPanel->transform();
        fader->guiPanel->GetWorldCorners(panel);
        p.SetPosition(WindowPlacement::Place(o.instantiatePosition, corners, WindowPlacement::Size(panel),
                                             p.position(), {o.position.x, o.position.y, 0}));
    }
    window->SetControlActivity(false);
    return window;
}

void GuiController::Track(PopUpsController& window, std::string templateName) {
    opened_.push_back({&window, std::move(templateName), nextSerial++});
}

PopUpsController* GuiController::AlreadyOpen(const std::string& templateName) const {
    if (templateName.empty()) return nullptr;
    // The oldest match wins. A window whose close flag is set is passed over, so ShowPopUpOnce
    // then makes a new one.
    for (auto& o : opened_)
        if (o.templateName == templateName && !Gone(o.window) && !o.window->close) return o.window.get();
    return nullptr;
}

WarningMessController* GuiController::ShowMessageWithCloseButton(const std::string& caption,
                                                                 const std::string& message,
                                                                 CallBack cancelCallBack) {
    if (!cancelCallBack) cancelCallBack = [] {};  // the close button always shows
    return CreateMessage(MessageWindowPrefab, caption, message, nullptr, std::move(cancelCallBack), nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(const std::string& caption,
                                                                    const std::string& message,
                                                                    CallBack yesCallBack,
                                                                    CallBack cancelCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message, std::move(yesCallBack),
                         std::move(cancelCallBack), nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(const std::string& caption,
                                                                 const std::string& message,
                                                                 CallBack yesCallBack, CallBack noCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message, std::move(yesCallBack), nullptr,
                         std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(const std::string& caption,
                                                                      const std::string& message,
                                                                      CallBack yesCallBack,
                                                                      CallBack cancelCallBack,
                                                                      CallBack noCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message, std::move(yesCallBack),
                         std::move(cancelCallBack), std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(
    const Template& prefab, const std::string& caption, const std::string& message, CallBack yesCallBack,
    CallBack cancelCallBack, CallBack noCallBack) {
    return CreateMessage(prefab, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                         std::move(noCallBack));
}

WarningMessController* GuiController::CreateMessage(const Template& prefab, const std::string& caption,
                                                    const std::string& message, CallBack yesCallBack,
                                                    CallBack cancelCallBack, CallBack noCallBack) {
    return MakeMessage(prefab, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                       std::move(noCallBack), false);
}

WarningMessController* GuiController::MakeMessage(const Template& prefab, const std::string& caption,
                                                  const std::string& message, CallBack yesCallBack,
                                                  CallBack cancelCallBack, CallBack noCallBack,
                                                  bool closesItself) {
    if (!prefab.valid()) {
        LogMissing("message window", prefab);
        return nullptr;
    }
    PopUpsController* window = Place(prefab, &transform(), nullptr);
    if (!window) return nullptr;
    auto* msg = window->GetComponent<WarningMessController>();
    if (!msg) {
        Log::Write("no message window: template '" + prefab.name() + "' has no WarningMessController");
        Destroy(window->gameObject());
        return nullptr;
    }
    // Only a message that closes itself may go without callbacks. For the others an empty cancel
    // stands in, since the flags below decide the buttons by which callbacks are set.
    if (!closesItself && !yesCallBack && !cancelCallBack && !noCallBack) cancelCallBack = [] {};
    // Taken before the callbacks are moved into the close lambda, after which they can no longer
    // be tested. With only a yes and a no given, SetMessage gets true, false, true.
    const bool yes = static_cast<bool>(yesCallBack), cancel = static_cast<bool>(cancelCallBack),
               no = static_cast<bool>(noCallBack);
    msg->SetControlActivity(false);
    Track(*msg, "");
    Ref<GuiController> self = this;
    msg->PopUpInit(
        [self](PopUpsController& w) {
            if (GuiController* g = self.get()) g->PopUpOpenEventHandler(w);
        },
        [self, yesCallBack = std::move(yesCallBack), cancelCallBack = std::move(cancelCallBack),
         noCallBack = std::move(noCallBack)](PopUpsController& w) {
            // Copied out first, because the window that holds it is given up for destruction in
            // the next step.
            const MessageAnswer answer = static_cast<WarningMessController&>(w).Answer;
            if (GuiController* g = self.get())
                g->PopUpCloseEventHandler(w);
            else
                Destroy(w.gameObject());
            // An answer that is none of the three, or whose callback was not given, calls nothing;
            // the window is removed all the same.
            const CallBack* cb = answer == MessageAnswer::Yes      ? &yesCallBack
                                 : answer == MessageAnswer::Cancel ? &cancelCallBack
                                 : answer == MessageAnswer::No     ? &noCallBack
                                                                   : nullptr;
            if (cb && *cb) (*cb)();
        });
    msg->SetMessage(caption, message, yes, cancel, no);
    msg->ShowWindow(msg->playOpen);
    return msg;
}

WarningMessController* GuiController::ShowMessage(const std::string& caption, const std::string& message,
                                                  float showTime, CallBack completeCallBack) {
    return ShowMessage(MessageWindowPrefab, caption, message, showTime, std::move(completeCallBack));
}

WarningMessController* GuiController::ShowMessage(const Template& prefab, const std::string& caption,
                                                  const std::string& message, float showTime,
                                                  CallBack completeCallBack) {
    WarningMessController* msg = MakeMessage(prefab, caption, message, nullptr, nullptr, nullptr, true);
    if (msg) StartRoutine(CloseMessageC(msg, showTime, std::move(completeCallBack)));
    return msg;
}

Routine GuiController::CloseMessageC(Ref<PopUpsController> pUp, float showTime, CallBack completeCallBack) {
    float remaining = showTime;
    // Counts down frame time: with showTime 1 and frames of 0.4 s, remaining goes 0.6, 0.2, -0.2
    // and the wait ends after three frames. A showTime of 0 or less waits for none, and a window
    // that goes early ends the loop at its next test.
    while (remaining > 0 && !Gone(pUp)) {
        co_await WaitEndOfFrame();
        remaining -= Time::deltaTime();
    }
    // Runs whether the time ran out or the window went first, and before CloseWindow, unlike the
    // button answers. It may remove the window itself, hence the second Gone test.
    if (completeCallBack) completeCallBack();
    if (!Gone(pUp)) pUp->CloseWindow();
}

void GuiController::SetControlActivity(bool activity) {
    IsActive = activity;
    ControlActivity::Set(gameObject(), activity);
}

void GuiController::PopUpOpenEventHandler(PopUpsController& pUP) {
    if (std::find(PopupsList.begin(), PopupsList.end(), &pUP) == PopupsList.end()) PopupsList.push_back(&pUP);
}

void GuiController::PopUpCloseEventHandler(PopUpsController& pUP) {
    auto listed = std::find(PopupsList.begin(), PopupsList.end(), &pUP);
    bool ours = std::erase_if(opened_, [&](const Opened& o) { return o.window == &pUP; }) > 0;
    // A repeated call, or a window this manager does not know, stops here and destroys nothing. A
    // window that closes before it was listed still passes, through its record in opened_.
    if (listed == PopupsList.end() && !ours) return;
    if (listed != PopupsList.end()) PopupsList.erase(listed);
    Destroy(pUP.gameObject());
}

void GuiController::EscapeTopWindow() {
    World* world = World::CurrentOrNull();
    if (!world) return;
    PopUpsController* top = nullptr;
    std::uint64_t best = 0;
    // Searches opened_ and not PopupsList, because only the serials order windows across managers.
    // With serials 4, 7 and 9, where 9 is not open for input, 7 is chosen.
    for (GuiController* g : world->FindObjectsOfType<GuiController>())
        for (auto& o : g->opened_)
            if (!Gone(o.window) && o.window->IsOpenForInput() && o.serial > best) {
                best = o.serial;
                top = o.window.get();
            }
    if (!top) return;
    // A message has several possible answers, so its own Escape handles the key; other windows
    // simply close.
    if (auto* msg = dynamic_cast<WarningMessController*>(top))
        msg->Escape();
    else
        top->CloseWindow();
}

}  // namespace Tarvo
