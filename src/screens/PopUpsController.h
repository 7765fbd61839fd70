#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {

class GuiFader_v2;

// The base of every window: it opens once (its content refreshed, controls usable when the fade-in ends)
// and closes once (controls off at once), telling its listeners when each has finished.
class PopUpsController : public Component {
public:
    using WindowHandler = std::function<void(PopUpsController&)>;

    std::string description;
    bool IsVisible = false;
    Event<PopUpsController&> OpenEvent;
    Event<PopUpsController&> CloseEvent;
    AudioClipPtr openClip;
    bool playOpen = true;
    AudioClipPtr closeClip;
    bool playClose = true;
    bool close = false;
    bool open = false;

    static void Fields(FieldList<PopUpsController>& f) {
        f("description", &PopUpsController::description)("openClip", &PopUpsController::openClip)(
            "playOpen", &PopUpsController::playOpen)("closeClip", &PopUpsController::closeClip)(
            "playClose", &PopUpsController::playClose);
    }
    static void Methods(MethodList<PopUpsController>& m) { BindMethods(m); }

    // Fills the window's content; windows override it.
    virtual void RefreshWindow() {}

    void PopUpInit(WindowHandler openDel, WindowHandler closeDel);
    void ShowWindow() { ShowWindow(playOpen); }
    void ShowWindow(bool playSound);
    void CloseWindow() { CloseWindow(playClose); }
    void CloseWindow(bool playSound);
    void SetControlActivity(bool activity);
    static void SetTextString(Text* text, const std::string& textString);
    static void SetImageSprite(Image* image, SpritePtr sprite);

    // A close button's handler.
    void Close_Click() { CloseWindow(); }

    // Opened and not yet closing: what a player can still answer.
    bool IsOpenForInput() const { return IsVisible && !close; }

protected:
    // The window has begun to close (every way: its button, Escape, a caller): what it still owes is settled
    // here, while its content is whole.
    virtual void WindowClosing() {}
    template <class T>
    static void BindMethods(MethodList<T>& m) {
        m("CloseWindow", static_cast<void (T::*)()>(&PopUpsController::Close_Click));
    }
    GuiFader_v2* Fader() const;

private:
    // Runs the fader's way in or out, then Animated (a window without a fader is there at once).
    void Animate(bool opening);
    void Animated(bool opened);
    std::vector<Subscription> handlers_;
};

}  // namespace Tarvo
