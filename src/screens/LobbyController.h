#pragma once
#include <cstdint>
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
};

}  // namespace Tarvo
