#pragma once
#include <optional>
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "wallet/NativePayment.h"
#include "wallet/PaymentQuote.h"
#include "wallet/SecretText.h"

namespace Tarvo {

// The wallet screen: connect an address by a signed login, show an address's balance, and buy a pack of
// coins with a native-currency payment from the key the player types. The transaction is built here and
// shown (receiving address, amount, maximum fee, total) before the key is used; coins arrive only once the
// chain confirms the payment (PaymentLedger); a refused payment shows the gateway's answer in red.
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
    std::string chainId = "1";                 // a setting: the only chain a payment is signed for
    std::string maxGasPrice = "200000000000";  // a setting, wei: a higher gas price is refused
    std::string currency = "ETH";
    Ref<GameObject> ConfirmPanel;  // the confirm step, shown while a built payment waits for the player
    Ref<Text> ConfirmText;
    Ref<Button> ConfirmButton;
    Ref<Button> CancelButton;
    Ref<Text> PayCaption;  // the pay button's label, written from the pack

    static void Fields(FieldList<uWallet>& f);
    static void Methods(MethodList<uWallet>& m);

    static constexpr Color refusedColor{0.86f, 0.16f, 0.16f, 1};
    static constexpr Color sentColor{0.16f, 0.62f, 0.24f, 1};
    static constexpr Color waitingColor{0.95f, 0.78f, 0.25f, 1};
    static constexpr Color plainColor{1, 1, 1, 1};

    static inline const std::string SentText = "Payment sent; the coins arrive once the chain confirms it";
    static inline const std::string UnknownText = "Payment sent; its state is unknown - still checking";
    static inline const std::string ConfirmedText = "Payment confirmed; coins credited";
    static inline const std::string CancelledText = "Payment cancelled; nothing was signed";

    void OnLogin();
    void OnSendTransaction();
    void UpdateBalance();
    void UpdateGasPrice();
    void UpdateGasAmount();
    void Confirm_Click();
    void Cancel_Click();
    // Back to the scene the player came from (the shop's lobby or machine).
    void Back_Click();
    // The payment built and waiting for the player's confirmation, if any.
    const std::optional<PaymentQuote>& quote() const { return quote_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Login();
    Routine Pay();
    Routine Send();
    void ShowConfirm(bool on);
    Routine RefreshBalance();
    void ShowConnectState();
    void ShowAnswer(const std::string& text, Color color);

    Subscription onBalance_, onTransfer_, onConnect_, onSettled_, onConfirm_, onCancel_;
    SecretText key_;
    std::optional<PaymentQuote> quote_;
    bool busy_ = false;
};

}  // namespace Tarvo
