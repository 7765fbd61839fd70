#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "screens/PopUpsController.h"
#include "screens/WarningMessController.h"

namespace Tarvo {

// A scene's window manager: it copies window templates under itself, places and opens them, keeps the
// windows that finished opening in PopupsList (in that order), and removes each one when it has closed.
// Message windows answer through callbacks that run after the window is gone. Escape (Android back)
// answers the topmost open window as its cancel would.
class GuiController : public Component {
public:
    using CallBack = std::function<void()>;

    Template MessageWindowPrefab;
    std::vector<Ref<PopUpsController>> PopupsList;
    bool IsActive = true;

    static void Fields(FieldList<GuiController>& f) {
        f("MessageWindowPrefab", &GuiController::MessageWindowPrefab);
    }

    // True when no window is open, and none is still opening: the spin cycle waits on it.
    bool HasNoPopUp() const;

    PopUpsController* ShowPopUp(const Template& popup_prefab);
    PopUpsController* ShowPopUp(const Template& popup_prefab, CallBack openCallBack, CallBack closeCallBack);
    PopUpsController* ShowPopUp(const Template& popup_prefab, Transform* parent, CallBack openCallBack,
                                CallBack closeCallBack);
    PopUpsController* ShowPopUp(const Template& popup_prefab, Transform* parent, Vector2 position,
                                CallBack openCallBack, CallBack closeCallBack);
    // What a button opens (shop, settings, pay table): when a window of that template is already open,
    // that one, so a double tap shows one window; otherwise ShowPopUp.
    PopUpsController* ShowPopUpOnce(const Template& popup_prefab);

    PopUpsController* CreateWindow(const Template& prefab, Transform* parent);
    PopUpsController* CreateWindow(const Template& prefab, Transform* parent, Vector2 position);

    WarningMessController* ShowMessageWithCloseButton(const std::string& caption, const std::string& message,
                                                      CallBack cancelCallBack);
    WarningMessController* ShowMessageWithYesCloseButton(const std::string& caption,
                                                         const std::string& message, CallBack yesCallBack,
                                                         CallBack cancelCallBack);
    WarningMessController* ShowMessageWithYesNoButton(const std::string& caption, const std::string& message,
                                                      CallBack yesCallBack, CallBack noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(const std::string& caption,
                                                           const std::string& message, CallBack yesCallBack,
                                                           CallBack cancelCallBack, CallBack noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(const Template& prefab, const std::string& caption,
                                                           const std::string& message, CallBack yesCallBack,
                                                           CallBack cancelCallBack, CallBack noCallBack);
    // A window that would have no button at all gets its cancel button: nothing else could close it.
    WarningMessController* CreateMessage(const Template& prefab, const std::string& caption,
                                         const std::string& message, CallBack yesCallBack,
                                         CallBack cancelCallBack, CallBack noCallBack);
    // A message without buttons that closes itself after showTime seconds of frames.
    WarningMessController* ShowMessage(const std::string& caption, const std::string& message, float showTime,
                                       CallBack completeCallBack);
    WarningMessController* ShowMessage(const Template& prefab, const std::string& caption,
                                       const std::string& message, float showTime, CallBack completeCallBack);
    Routine CloseMessageC(Ref<PopUpsController> pUp, float showTime, CallBack completeCallBack);

    void SetControlActivity(bool activity);
    void PopUpOpenEventHandler(PopUpsController& pUP);
    void PopUpCloseEventHandler(PopUpsController& pUP);

    // Answers the topmost open window of every manager as Escape would.
    static void EscapeTopWindow();

    void Awake() override;

private:
    struct Opened {
        Ref<PopUpsController> window;
        std::string templateName;  // empty for message windows
        std::uint64_t serial;
    };
    PopUpsController* Place(const Template& prefab, Transform* parent, const Vector2* position);
    PopUpsController* Show(const Template& popup_prefab, Transform* parent, const Vector2* position,
                           CallBack openCallBack, CallBack closeCallBack);
    WarningMessController* MakeMessage(const Template& prefab, const std::string& caption,
                                       const std::string& message, CallBack yesCallBack,
                                       CallBack cancelCallBack, CallBack noCallBack, bool closesItself);
    void Track(PopUpsController& window, std::string templateName);
    PopUpsController* AlreadyOpen(const std::string& templateName) const;
    mutable std::vector<Opened> opened_;  // made here and not yet removed
};

}  // namespace Tarvo
