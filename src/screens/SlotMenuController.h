#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"

namespace Tarvo {

// A machine scene's menu: back to the lobby, and its buttons locked while the reels turn.
class SlotMenuController : public Component {
public:
    Ref<Component> slot;  // the machine's controller; nothing here reads it
    std::vector<Ref<Button>> buttons;

    static void Fields(FieldList<SlotMenuController>& f) { f("slot", &SlotMenuController::slot); }
    static void Methods(MethodList<SlotMenuController>& m) {
        m("Lobby_Click", &SlotMenuController::Lobby_Click);
    }

    void SetControlActivity(bool activity);
    void Lobby_Click();
    static std::string GetMoneyName(std::int64_t count) { return count <= 1 ? "coin" : "coins"; }
    void Start() override;
};

}  // namespace Tarvo
