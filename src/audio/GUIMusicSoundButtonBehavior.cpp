/*
 * Turns a click on a Button or Toggle into a flip of the SoundMaster's sound or music setting.
 * Click changes only the manager; the manager's change events then call Refresh, which copies the
 * setting to the visuals. The click listener is attached in Start, while Bind waits for a manager
 * to exist before subscribing to its events.
 */
#include "audio/GUIMusicSoundButtonBehavior.h"

#include "audio/SoundMaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Tarvo {

TARVO_COMPONENT(GUIMusicSoundButtonBehavior);

void GUIMusicSoundButtonBehavior::Fields(FieldList<GUIMusicSoundButtonBehavior>& f) {
    f("iconOnOff", &GUIMusicSoundButtonBehavior::iconOnOff)(
        "textOnOff", &GUIMusicSoundButtonBehavior::textOnOff)("buttonSpriteOn",
                                                              &GUIMusicSoundButtonBehavior::buttonSpriteOn)(
        "buttonSpriteOff", &GUIMusicSoundButtonBehavior::buttonSpriteOff)(
        "iconSpriteOn", &GUIMusicSoundButtonBehavior::iconSpriteOn)(
        "iconSpriteOff", &GUIMusicSoundButtonBehavior::iconSpriteOff)(
        "textOn", &GUIMusicSoundButtonBehavior::textOn)("textOff", &GUIMusicSoundButtonBehavior::textOff)(
        "soundOrMusic", &GUIMusicSoundButtonBehavior::soundOrMusic);
}

void GUIMusicSoundButtonBehavior::Start() {
    // Attached once, whatever else the scene data binds to the same control.
    onClick_.Reset();
    // The Button wins when the object has both, so one click is not counted through each of them.
    if (auto* button = GetComponent<Button>())
        onClick_ = button->onClick.AddListener([this] { Click(); });
    else if (auto* toggle = GetComponent<Toggle>())
        onClick_ = toggle->onValueChanged.Subscribe([this](bool) { Click(); });
    StartRoutine(Bind());
}

Routine GUIMusicSoundButtonBehavior::Bind() {
    while (!SoundMaster::Instance()) co_await WaitFrame();
    SoundMaster& sound = *SoundMaster::Instance();
    onMusic_ = sound.ChangeMusicOnEvent.Subscribe([this](bool) { Refresh(); });
    onSound_ = sound.ChangeSoundOnEvent.Subscribe([this](bool) { Refresh(); });
    // Brings the visuals up to date with whatever was set before the subscriptions existed.
    Refresh();
}

void GUIMusicSoundButtonBehavior::OnDestroy() {
    // The listeners capture this, so they are dropped as the component goes away.
    onClick_.Reset();
    onMusic_.Reset();
    onSound_.Reset();
}

void GUIMusicSoundButtonBehavior::Click() {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) return;
    if (soundOrMusic == SoundMusic::Sound)
        sound->SetSound(!sound->SoundOn());
    else
        sound->SetMusic(!sound->MusicOn());
}

void GUIMusicSoundButtonBehavior::Refresh() {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) return;
    const bool on = soundOrMusic == SoundMusic::Sound ? sound->SoundOn() : sound->MusicOn();
    if (auto* picture = GetComponent<Image>()) {
        // An unset sprite leaves the current picture in place instead of blanking it.
        if (const SpritePtr& s = on ? buttonSpriteOn : buttonSpriteOff) picture->sprite = s;
    }
    if (auto* icon = iconOnOff.get()) {
        if (const SpritePtr& s = on ? iconSpriteOn : iconSpriteOff) icon->sprite = s;
    }
    if (auto* text = textOnOff.get()) text->text = on ? textOn : textOff;
    // Without notify: on a Toggle control a raised onValueChanged would run Click and flip the
    // setting back.
    if (auto* toggle = GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace Tarvo
