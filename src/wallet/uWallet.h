#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// The wallet screen: connect an address by a signed login, show an address's balance, and buy a pack of
// coins with a native-currency payment from the key the player types. Coins arrive only once the chain
// confirms the payment (PaymentLedger); a refused payment shows the gateway's answer in red.
class uWallet : public Component {
public:
    Ref<InputField> address;
    Ref<InputField> pKey;
    std::string addressSendTo;  // the game's receiving address, a setting; empty: payment disabled
    std::string amount = "10000000000000000";
    Ref<Text> Balance;
    Ref<Slider> GasPrice;
    Ref<Slider> GasAmount;
    Ref<Text> gasPriceLabel;
    Ref<Text> gasAmountLabel;
    Ref<Button> updateBalance1;
    Ref<Button> transferEtherium;
    int InGamePrice = 10000;
    Ref<GameObject> PayementGateway;
    Ref<Button> Connect;
    Ref<Text> ResponceText;
    std::string explorerTransactionBase = "https://etherscan.io/tx/";  // a setting, followed by the hash

    static void Fields(FieldList<uWallet>& f);
    static void Methods(MethodList<uWallet>& m);

    static constexpr Color refusedColor{0.86f, 0.16f, 0.16f, 1};
    static constexpr Color sentColor{0.16f, 0.62f, 0.24f, 1};

    void OnLogin();
    void OnSendTransaction();
    void UpdateBalance();
    void UpdateGasPrice();
    void UpdateGasAmount();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Login();
    Routine Pay();
    Routine RefreshBalance();
    void ShowConnectState();
    void ShowAnswer(const std::string& text, Color color);

    Subscription onBalance_, onTransfer_, onConnect_, onSettled_;
};

}  // namespace Tarvo
