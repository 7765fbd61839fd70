/*
 * Drives the wallet screen: button listeners set in Start launch routines that log in, read a
 * balance or pay, and each routine writes its result back to the screen. Login stores the account
 * that the connect button's state is read from. Pay only reports that a transaction was sent or
 * refused; its final result arrives later through the PaymentLedger subscription. Most widget
 * references are tested before use, so a scene may leave those widgets out.
 */
#include "wallet/uWallet.h"

#include <charconv>
#include <functional>

#include "platform/system/Browser.h"
#include "timers/ShortNumber.h"
#include "wallet/NativePayment.h"
#include "wallet/PaymentLedger.h"
#include "wallet/SignedLogin.h"
#include "wallet/WalletAccount.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {

TARVO_COMPONENT(uWallet);

namespace {

// Long gateway answers are cut for the label; the log keeps them whole.
std::string ForLabel(const std::string& text) {
    // A text of 240 characters stays whole; one of 241 keeps its first 240 and gains three dots.
    constexpr std::size_t most = 240;
    if (text.empty()) return "The payment was refused";
    return text.size() <= most ? text : text.substr(0, most) + "...";
}

}  // namespace

void uWallet::Fields(FieldList<uWallet>& f) {
    f("address", &uWallet::address)("pKey", &uWallet::pKey)("addressSendTo", &uWallet::addressSendTo);
    f("amount", &uWallet::amount)("Balance", &uWallet::Balance)("GasPrice", &uWallet::GasPrice);
    f("GasAmount", &uWallet::GasAmount)("gasPriceLabel", &uWallet::gasPriceLabel);
    f("gasAmountLabel", &uWallet::gasAmountLabel)("updateBalance1", &uWallet::updateBalance1);
    f("transferEtherium", &uWallet::transferEtherium)("InGamePrice", &uWallet::InGamePrice);
    f("PayementGateway", &uWallet::PayementGateway)("Connect", &uWallet::Connect);
    f("ResponceText", &uWallet::ResponceText)("explorerTransactionBase", &uWallet::explorerTransactionBase);
}

void uWallet::Methods(MethodList<uWallet>& m) {
    m("OnLogin", &uWallet::OnLogin)("OnSendTransaction", &uWallet::OnSendTransaction);
    m("UpdateBalance", &uWallet::UpdateBalance);
}

void uWallet::Awake() {
    // The key field never shows what is typed, whatever the scene says.
    if (InputField* key = pKey.get()) key->contentType = InputField::ContentType::Password;
}

// The returned subscriptions are kept in members because the listeners capture this and must be
// released in OnDestroy.
void uWallet::Start() {
    if (Button* b = updateBalance1.get()) onBalance_ = b->onClick.AddListener([this] { UpdateBalance(); });
    if (Button* b = transferEtherium.get())
        onTransfer_ = b->onClick.AddListener([this] { OnSendTransaction(); });
    if (Button* b = Connect.get()) onConnect_ = b->onClick.AddListener([this] { OnLogin(); });
    ShowConnectState();
    if (!WalletAccount::IsAddress(addressSendTo))
        Log::Write("wallet: no receiving address is set; payment is disabled");
    // Subscribing comes before WatchPending, so a payment settled during that call still reaches
    // the label. Only the status "failed" counts as a failure; any other is shown as confirmed.
    onSettled_ = PaymentLedger::Settled().Subscribe([this](const std::string&, const std::string& status) {
        if (status == "failed")
            ShowAnswer("The payment failed on the chain; nothing was credited", refusedColor);
        else
            ShowAnswer("Payment confirmed; coins credited", sentColor);
    });
    // Payments a kill or an earlier screen left unconfirmed are asked about again.
    PaymentLedger::WatchPending();
}

// Labels follow the sliders by being rewritten each frame, with no change listener. Pay does not
// read the sliders.
void uWallet::Update() {
    UpdateGasPrice();
    UpdateGasAmount();
}

void uWallet::UpdateGasPrice() {
    if (Slider* s = GasPrice.get())
        if (Text* label = gasPriceLabel.get()) label->text = ShortNumber(s->value());
}

void uWallet::UpdateGasAmount() {
    if (Slider* s = GasAmount.get())
        if (Text* label = gasAmountLabel.get()) label->text = ShortNumber(s->value());
}

// Reads the stored account afresh, so it must run after anything that changes it, as Login does
// after Store.
void uWallet::ShowConnectState() {
    Button* button = Connect.get();
    if (!button) return;
    const bool connected = !WalletAccount::Connected().empty();
    button->interactable = !connected;
    if (Text* label = button->gameObject().GetComponentInChildren<Text>(true))
        label->text = connected ? "Already Connected" : "Connect";
}

void uWallet::ShowAnswer(const std::string& text, Color color) {
    if (Text* t = ResponceText.get()) {
        t->text = text;
        t->color = color;
    }
}

// The handlers only start their routines and return; results and failures are dealt with inside
// each routine.
void uWallet::OnLogin() { StartRoutine(Login()); }
void uWallet::OnSendTransaction() { StartRoutine(Pay()); }
void uWallet::UpdateBalance() { StartRoutine(RefreshBalance()); }

Routine uWallet::Login() {
    // The page wait ends with this screen; the routine stops with it, so nothing is written to a screen
    // that is gone.
    std::optional<std::string> account;
    // Named, not a temporary of the await: g++ 12 destroys a lambda temporary there twice.
    std::function<bool()> screenAlive = [alive = Ref<uWallet>(this)] { return alive.get() != nullptr; };
    // A TaskFailure ends the routine with a log line, leaving the stored account and the button
    // unchanged.
    try {
        account = co_await SignedLogin::Run(std::move(screenAlive));
    } catch (const TaskFailure& e) {
        Log::Write(std::string("wallet: login failed: ") + e.what());
        co_return;
    }
    if (!account) co_return;  // late or malformed: ignored
    WalletAccount::Store(*account);
    if (InputField* field = address.get()) field->SetText(*account);
    ShowConnectState();
}

// The account comes from the address field, typed or filled in by Login, and not from the stored
// one. Any failure leaves the old balance on the label.
Routine uWallet::RefreshBalance() {
    const std::string account = address ? address->text() : std::string();
    EVM::Text answer;
    try {
        answer = co_await EVM::BalanceOf("ethereum", "mainnet", account, "");
    } catch (const TaskFailure& e) {
        Log::Write(std::string("wallet: balance failed: ") + e.what());
        co_return;
    }
    Log::Write("wallet: balance answer: " + answer.value_or("(none)"));
    if (!answer) co_return;
    float wei = 0;
    const char* end = answer->data() + answer->size();
    auto [ptr, ec] = std::from_chars(answer->data(), end, wei);
    // The whole answer must be a number: 12abc stops early at a, and an error text does not parse
    // at all, so neither reaches the label.
    if (ec != std::errc() || ptr != end) co_return;
    // One ETH is 10^18 wei, so an answer of 1500000000000000000 passes 1.5 to ShortNumber. A float
    // holds about seven digits, enough for a label but not for accounting.
    if (Text* label = Balance.get()) label->text = ShortNumber(wei / 1e18f) + " ETH";
}

Routine uWallet::Pay() {
    // Checked before the key field is touched, so a disabled payment neither reads nor clears what
    // was typed.
    if (!WalletAccount::IsAddress(addressSendTo)) {
        Log::Write("wallet: no receiving address is set; payment is disabled");
        co_return;
    }
    InputField* keyField = pKey.get();
    if (!keyField) co_return;
    SecretText key(keyField->text());
    // The typed key leaves the field at once; the copy is wiped once the transaction is signed.
    keyField->WipeText();
    NativePayment::Outcome outcome;
    try {
        // The field is already empty by now, so after a failure or refusal the player has to type
        // the key again.
        outcome = co_await NativePayment::Send(std::move(key), addressSendTo, amount, InGamePrice);
    } catch (const TaskFailure& e) {
        Log::Write(std::string("wallet: payment failed: ") + e.what());
        co_return;
    }
    // The meaning of outcome.text depends on the kind: the gateway's message when refused, the
    // transaction hash when sent.
    switch (outcome.kind) {
        case NativePayment::Outcome::Kind::NoAnswer:
            Log::Write("wallet: the gateway gave no broadcast answer; nothing credited");
            break;
        case NativePayment::Outcome::Kind::Refused:
            ShowAnswer(ForLabel(outcome.text), refusedColor);
            if (GameObject* panel = PayementGateway.get()) panel->SetActive(true);
            break;
        // Nothing is credited here; the label changes again when the ledger's subscription reports
        // the payment settled.
        case NativePayment::Outcome::Kind::Sent:
            Browser().Open(explorerTransactionBase + outcome.text);
            ShowAnswer("Payment sent; the coins arrive once the chain confirms it", sentColor);
            if (GameObject* panel = PayementGateway.get()) panel->SetActive(false);
            break;
    }
}

// The four listeners hold a bare this, so they must be dropped before the component goes, or a
// late click or settlement would call into a destroyed object.
void uWallet::OnDestroy() {
    onBalance_.Reset();
    onTransfer_.Reset();
    onConnect_.Reset();
    onSettled_.Reset();
}

}  // namespace Tarvo
