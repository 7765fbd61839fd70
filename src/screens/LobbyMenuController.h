#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"

namespace Tarvo {

// The lobby's menu; its reset button starts the account afresh.
class LobbyMenuController : public Component {
public:
    std::vector<Ref<Button>> buttons;

    static void Methods(MethodList<LobbyMenuController>& m) {
        m("ResetPlayer", &LobbyMenuController::ResetPlayer);
    }

    void SetControlActivity(bool activity);
    void ResetPlayer();
    // What the reset button raises; the player's account (a folder above) answers it by starting afresh.
    static Event<>& ResetPlayerEvent();
    void Start() override;
};

}  // namespace Tarvo
