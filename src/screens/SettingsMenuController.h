/*
 * Declares the settings window: its bars, its two volume clicks, which are bound by name, and the
 * two steps that turn a volume into lit bars.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "screens/PopUpsController.h"

namespace Tarvo {

// The settings window: the volume as a row of bars with minus and plus.
class SettingsMenuController : public PopUpsController {
public:
    // Lit from the front, so the order must follow the row. The size sets the share of one bar:
    // with 10 bars each stands for 0.1.
    std::vector<Ref<Image>> volume;
    std::string ANDROID_RATE_URL;
    std::string IOS_RATE_URL;

    static void Fields(FieldList<SettingsMenuController>& f) {
        f.Inherit<PopUpsController>()("volume", &SettingsMenuController::volume)(
            "ANDROID_RATE_URL", &SettingsMenuController::ANDROID_RATE_URL)(
            "IOS_RATE_URL", &SettingsMenuController::IOS_RATE_URL);
    }
    static void Methods(MethodList<SettingsMenuController>& m) {
        BindMethods(m);
        m("SoundPlusButton_Click", &SettingsMenuController::SoundPlusButton_Click)(
            "SoundMinusButton_Click", &SettingsMenuController::SoundMinusButton_Click);
    }

    void RefreshWindow() override;
    void SoundPlusButton_Click();
    void SoundMinusButton_Click();
    // Takes a fraction, where 1 lights the whole row; this changes the display, not the sound.
    void SetSoundButtVolume(float soundVolume);
    // Takes a number of bars, not a volume.
    void SetVolume(int count);
};

}  // namespace Tarvo
