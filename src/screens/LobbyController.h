#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"

namespace Tarvo {

// The lobby: its machine buttons start the machines' scenes; every third lobby start in a run asks for an
// interstitial when the designer wants one.
class LobbyController : public Component {
public:
    bool showInterstitial = false;
    static inline std::int32_t loadsCounter = 0;
    // A window template the next lobby opens as it starts (a machine's way to the shop); used once.
    static inline std::string openOnArrival;
    std::vector<Ref<Button>> buttons;

    static void Fields(FieldList<LobbyController>& f) {
        f("showInterstitial", &LobbyController::showInterstitial);
    }
    static void Methods(MethodList<LobbyController>& m) {
        m("SceneLoad", &LobbyController::SceneLoad)("SetControlActivity",
                                                    &LobbyController::SetControlActivity);
    }

    void SceneLoad(int scene);
    void SetControlActivity(bool activity);
    void Start() override;

private:
    Routine OpenOnArrival(std::string window);
};

}  // namespace Tarvo
