#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"
#include "slot/lines/LinesController.h"

namespace Tarvo {

// A machine scene's menu: back to the lobby, the pay table and the last rounds, its buttons locked while
// the reels turn.
class SlotMenuController : public Component {
public:
    Ref<Component> slot;  // the machine's controller; its reels feed the pay table's line grids
    std::vector<Ref<Button>> buttons;
    Template payTablePrefab;
    Ref<LinesController> linesController;
    Template historyPrefab;

    static void Fields(FieldList<SlotMenuController>& f) {
        f("slot", &SlotMenuController::slot)("payTablePrefab", &SlotMenuController::payTablePrefab)(
            "linesController", &SlotMenuController::linesController)("historyPrefab",
                                                                     &SlotMenuController::historyPrefab);
    }
    static void Methods(MethodList<SlotMenuController>& m) {
        m("Lobby_Click", &SlotMenuController::Lobby_Click)(
            "PayTable_Click", &SlotMenuController::PayTable_Click)("History_Click",
                                                                   &SlotMenuController::History_Click);
    }

    void SetControlActivity(bool activity);
    void Lobby_Click();
    // Opens the pay table with a grid for every line the machine has.
    void PayTable_Click();
    void History_Click();
    static std::string GetMoneyName(std::int64_t count) { return count <= 1 ? "coin" : "coins"; }
    void Start() override;
};

}  // namespace Tarvo
