/*
 * ShowWindow and CloseWindow each set their flag, do what is due before the fade, then go through
 * Animate to Animated, where IsVisible changes and listeners are told. Nothing here puts the flags
 * back, so a repeated call to either does nothing.
 */
#include "screens/PopUpsController.h"

#include "screens/ControlActivity.h"
#include "screens/GuiFader_v2.h"
#include "screens/WindowSound.h"

namespace Tarvo {

TARVO_COMPONENT(PopUpsController);

void PopUpsController::PopUpInit(WindowHandler openDel, WindowHandler closeDel) {
    if (openDel) handlers_.push_back(OpenEvent.Subscribe(std::move(openDel)));
    if (closeDel) handlers_.push_back(CloseEvent.Subscribe(std::move(closeDel)));
}

GuiFader_v2* PopUpsController::Fader() const {
    if (auto* f = GetComponent<GuiFader_v2>()) return f;
    return GetComponentInChildren<GuiFader_v2>(true);
}

void PopUpsController::ShowWindow(bool playSound) {
    if (open) return;
    open = true;
    RefreshWindow();
    playOpen = playSound;
    if (playSound) WindowSound::Open(openClip);
    Animate(true);
}

void PopUpsController::CloseWindow(bool playSound) {
    if (close) return;
    // Set before WindowClosing, so a CloseWindow call from inside that hook returns at once.
    close = true;
    WindowClosing();
    SetControlActivity(false);
    playClose = playSound;
    if (playSound) WindowSound::Close(closeClip);
    Animate(false);
}

void PopUpsController::Animate(bool opening) {
    // The fade may end after the window is gone, so the callback holds a Ref and checks it before
    // use.
    Ref<PopUpsController> self = this;
    auto done = [self, opening] {
        PopUpsController* w = self.get();
        if (w && !w->DestroyRequested()) w->Animated(opening);
    };
    GuiFader_v2* fader = Fader();
    // Without a fader the event is raised before ShowWindow or CloseWindow returns.
    if (!fader) return done();
    if (opening)
        fader->FadeIn(0, done);
    else
        fader->FadeOut(0, done);
}

void PopUpsController::Animated(bool opened) {
    if (!opened) {
        IsVisible = false;
        CloseEvent.Raise(*this);
        return;
    }
    // closing already began: the buttons stay off, so no answer changes on the way out
    if (!close) SetControlActivity(true);
    // Set even if closing began during the fade-in; IsOpenForInput still says no, since it tests
    // close too.
    IsVisible = true;
    OpenEvent.Raise(*this);
}

void PopUpsController::SetControlActivity(bool activity) { ControlActivity::Set(gameObject(), activity); }

void PopUpsController::SetTextString(Text* text, const std::string& textString) {
    if (text) text->text = textString;
}

void PopUpsController::SetImageSprite(Image* image, SpritePtr sprite) {
    if (image) image->sprite = std::move(sprite);
}

}  // namespace Tarvo
