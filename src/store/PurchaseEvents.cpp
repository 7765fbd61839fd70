/*
 * Handlers that add coins to the current player or show a message about a purchase that succeeded
 * or failed. Each looks up the player or the GUI controller when it is called, and does nothing if
 * there is none.
 */
#include "store/PurchaseEvents.h"

#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"

namespace Tarvo {

TARVO_COMPONENT(PurchaseEvents);

SlotPlayer* PurchaseEvents::MPlayer() const { return SlotPlayer::Instance(); }
SlotGuiController* PurchaseEvents::MGui() const { return SlotGuiController::Instance(); }

void PurchaseEvents::AddCoins(int count) {
    if (auto* player = MPlayer()) player->AddCoins(count);
}

void PurchaseEvents::GoodPurchaseMessage(const std::string&, const std::string& prodName) {
    if (auto* gui = MGui())
        gui->ShowMessageWithCloseButton("Succesfull!!!", prodName + " purchased successfull.", [] {});
}

void PurchaseEvents::FailedPurchaseMessage(const std::string&, const std::string& prodName) {
    if (auto* gui = MGui())
        gui->ShowMessageWithCloseButton("Sorry.", prodName + " - purchase failed.", [] {});
}

}  // namespace Tarvo
