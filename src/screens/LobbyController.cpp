/*
 * Each lobby start counts itself, may ask for an interstitial, gathers the buttons and opens a
 * window left for it by name. Scene requests go to the SceneLoader, and without one they are only
 * logged. The counter and the window name are static, so they outlast any one lobby object.
 */
#include "screens/LobbyController.h"

#include <utility>

#include "audio/SoundMaster.h"
#include "platform/system/Log.h"
#include "screens/AdsControl.h"
#include "screens/ControlButtons.h"
#include "screens/GuiController.h"
#include "screens/SceneLoader.h"

namespace Tarvo {

TARVO_COMPONENT(LobbyController);

void LobbyController::Start() {
    ++loadsCounter;
    // The count rises even with showInterstitial off; with it on, starts 3, 6 and 9 ask.
    if (showInterstitial && loadsCounter % 3 == 0) {
        if (AdsControl* ads = AdsControl::Instance())
            ads->ShowInterstitial(
                [] {
                    if (SoundMaster* s = SoundMaster::Instance()) s->ForceStopMusic();
                },
                [] {
                    if (SoundMaster* s = SoundMaster::Instance()) s->PlayCurrentMusic();
                });
    }
    if (buttons.empty()) buttons = ControlButtons::Collect(*this, false);
    // The exchange empties the static name before the routine runs, so the next lobby start does
    // not open the same window again.
    if (!openOnArrival.empty()) StartRoutine(OpenOnArrival(std::exchange(openOnArrival, {})));
}

Routine LobbyController::OpenOnArrival(std::string window) {
    co_await WaitFrame();  // the lobby's window manager first
    Template t = Template::Load(window);
    if (GuiController* gui = World::Current().FindObjectOfType<GuiController>(); gui && t.valid()) {
        gui->ShowPopUp(t, &gui->transform(), nullptr, nullptr);
        Log::Write("lobby: opened " + window + " on arrival");
    } else
        Log::Write("LobbyController: cannot open " + window);
}

void LobbyController::SceneLoad(int scene) {
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadScene(scene);
    else
        Log::Write("LobbyController: no scene loader, scene " + std::to_string(scene) + " not loaded");
}

void LobbyController::SetControlActivity(bool activity) { ControlButtons::SetActivity(buttons, activity); }

}  // namespace Tarvo
