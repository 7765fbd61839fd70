#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// The payment panel: every frame it looks at the inputs and enables the balance and transfer buttons only
// when they look valid. The reason a button is off goes to the log when it changes, not every frame.
class PayementGateway : public Component {
public:
    Ref<InputField> Address;
    Ref<InputField> PrivateKey;
    Ref<Text> GasPrice;   // the gas price label uWallet writes
    Ref<Text> GasAmount;  // the gas amount label uWallet writes
    Ref<Button> UpdateBalance;
    Ref<Button> Tranfer;

    static void Fields(FieldList<PayementGateway>& f);

    void Update() override;
    // The reason the transfer is off, as last logged (empty while nothing stands in its way).
    const std::string& reason() const { return reason_; }

private:
    void Reason(const std::string& text);
    std::string reason_;
};

}  // namespace Tarvo
