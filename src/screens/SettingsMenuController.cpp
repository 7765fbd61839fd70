/*
 * Steps the sound volume and shows it as a row of bars. A click goes through Step, which changes
 * the volume in the sound master; SetSoundButtVolume turns the result into a bar count and
 * SetVolume switches the bars. RefreshWindow takes the same path without changing the volume.
 */
#include "screens/SettingsMenuController.h"

#include <cmath>
#include <sstream>

#include "audio/SoundMaster.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"

namespace Tarvo {

TARVO_COMPONENT(SettingsMenuController);

namespace {
void Step(SettingsMenuController& w, float by) {
    SoundMaster* s = SoundMaster::Instance();
    if (!s) return;
    s->SetVolume(s->Volume() + by);
    // The volume is read back rather than added up here, so the bars show what the sound master
    // kept.
    w.SetSoundButtVolume(s->Volume());
}
}  // namespace

void SettingsMenuController::RefreshWindow() {
    if (SoundMaster* s = SoundMaster::Instance()) SetSoundButtVolume(s->Volume());
}

void SettingsMenuController::SoundPlusButton_Click() { Step(*this, 0.1f); }
void SettingsMenuController::SoundMinusButton_Click() { Step(*this, -0.1f); }

void SettingsMenuController::SetSoundButtVolume(float soundVolume) {
    if (volume.empty()) return;
    // With 5 bars, a volume of 0.5 scales to 2.5 and lights 2 bars, the even neighbour.
    double scaled = static_cast<double>(soundVolume) * static_cast<double>(volume.size());
    // 0.4f is a hair above 0.4: counted in double and rounded half to even, as bankers do.
    int count = static_cast<int>(std::nearbyint(scaled));
    std::ostringstream line;
    line << "soundVol: " << soundVolume << " ; count: " << count << " ;s/vpl: " << scaled;
    Log::Write(line.str());
    SetVolume(count);
}

void SettingsMenuController::SetVolume(int count) {
    // A count past the end lights the whole row, and zero or less lights none; an empty entry is
    // skipped but still takes its place in the count.
    for (std::size_t i = 0; i < volume.size(); ++i)
        if (Image* bar = volume[i].get()) bar->gameObject().SetActive(static_cast<int>(i) < count);
}

}  // namespace Tarvo
