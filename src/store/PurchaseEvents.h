#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace Tarvo {

class SlotGuiController;
class SlotPlayer;

// What designers wire a product's purchase to, and the two purchase messages.
class PurchaseEvents : public Component {
public:
    static void Fields(FieldList<PurchaseEvents>&) {}
    static void Methods(MethodList<PurchaseEvents>& m) { m("AddCoins", &PurchaseEvents::AddCoins); }

    SlotPlayer* MPlayer() const;
    SlotGuiController* MGui() const;

    void AddCoins(int count);
    void GoodPurchaseMessage(const std::string& prodId, const std::string& prodName);
    void FailedPurchaseMessage(const std::string& prodId, const std::string& prodName);
};

}  // namespace Tarvo
