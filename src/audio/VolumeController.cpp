/*
 * Ties a bar to the master volume in both directions. A button goes through Step to SoundMaster,
 * and the bar follows when ChangeVolumeEvent reaches Show, so changes made elsewhere move it too.
 */
#include "audio/VolumeController.h"

#include "audio/SoundMaster.h"

namespace Tarvo {

TARVO_COMPONENT(VolumeController);

namespace {
constexpr float kVolumeStep = 0.1f;
}

void VolumeController::Start() { StartRoutine(Bind()); }

Routine VolumeController::Bind() {
    while (!SoundMaster::Instance()) co_await WaitFrame();
    SoundMaster& sound = *SoundMaster::Instance();
    // Shows the present volume directly, so the bar is right before the first change is announced.
    Show(sound.Volume());
    onVolume_ = sound.ChangeVolumeEvent.Subscribe([this](float v) { Show(v); });
}

// The handler captures this, so the subscription has to end with the object.
void VolumeController::OnDestroy() { onVolume_.Reset(); }

void VolumeController::Show(float volume) {
    if (auto* bar = barSlider.get()) bar->SetFillAmount(volume);
}

void VolumeController::VolumePlusButton_Click() { Step(+kVolumeStep); }
void VolumeController::VolumeMinusButton_Click() { Step(-kVolumeStep); }

void VolumeController::Step(float step) {
    // SetVolume persists, applies and announces it, once.
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetVolume(SoundMaster::SteppedVolume(sound->Volume(), step));
}

}  // namespace Tarvo
