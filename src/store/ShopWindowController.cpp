#include "store/ShopWindowController.h"

#include "store/ConnectivityCheck.h"
#include "store/StorePurchase.h"

namespace Tarvo {

TARVO_COMPONENT(ShopWindowController);

void ShopWindowController::Start() {
    currency_.Pair(Money.get(), Etherium.get());
    StartRoutine(CheckConnection());
}

void ShopWindowController::Buy_Click(const std::string& productId) {
    if (!IsOpenForInput()) return;
    StorePurchase::Buy(productId, currency_.Crypto());
}

// A window closed before the answer stops this routine with it: the answer then touches nothing.
Routine ShopWindowController::CheckConnection() {
    const bool failed = co_await ConnectivityCheck::Failed();
    if (GameObject* notice = InternetConnection.get()) notice->SetActive(failed);
}

void ShopWindowController::Update() {
    if (Dollar && Money) Dollar->SetActive(Money->isOn);
    if (Eth && Etherium) Eth->SetActive(Etherium->isOn);
}

}  // namespace Tarvo
