/*
 * Runs the wallet screen through routines that its buttons start: a login that stores an address,
 * a balance query, and a payment in two steps. Pay derives an address from the typed key, has the
 * transaction prepared, and parks key and quote in key_ and quote_. Confirm_Click starts Send,
 * which consumes both, while Cancel_Click and Back_Click drop them. busy_ covers the awaits of a
 * payment and quote_ the wait for the player, so together they keep a second payment from starting
 * meanwhile. The final result arrives separately, through the PaymentLedger subscription made in
 * Start.
 */
#include "wallet/uWallet.h"

#include <charconv>
#include <functional>

#include "platform/system/Browser.h"
#include "platform/system/SafeText.h"
#include "platform/system/SecretMemory.h"
#include "timers/ShortNumber.h"
#include "wallet/NativePayment.h"
#include "wallet/PaymentLedger.h"
#include "wallet/SignedLogin.h"
#include "wallet/WalletAccount.h"
#include "wallet/WalletTrip.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace Tarvo {

TARVO_COMPONENT(uWallet);

// The strings are the names scene data uses for these fields, so renaming a member must leave its
// string as it is, odd spellings included.
void uWallet::Fields(FieldList<uWallet>& f) {
    f("address", &uWallet::address)("pKey", &uWallet::pKey)("addressSendTo", &uWallet::addressSendTo);
    f("amount", &uWallet::amount)("Balance", &uWallet::Balance)("GasPrice", &uWallet::GasPrice);
    f("GasAmount", &uWallet::GasAmount)("gasPriceLabel", &uWallet::gasPriceLabel);
    f("gasAmountLabel", &uWallet::gasAmountLabel)("updateBalance1", &uWallet::updateBalance1);
    f("transferEtherium", &uWallet::transferEtherium)("InGamePrice", &uWallet::InGamePrice);
    f("PayementGateway", &uWallet::PayementGateway)("Connect", &uWallet::Connect);
    f("ResponceText", &uWallet::ResponceText)("explorerTransactionBase", &uWallet::explorerTransactionBase);
    f("chainId", &uWallet::chainId)("maxGasPrice", &uWallet::maxGasPrice)("currency", &uWallet::currency);
    f("ConfirmPanel", &uWallet::ConfirmPanel)("ConfirmText", &uWallet::ConfirmText);
    f("ConfirmButton", &uWallet::ConfirmButton)("CancelButton", &uWallet::CancelButton);
    f("PayCaption", &uWallet::PayCaption);
}

void uWallet::Methods(MethodList<uWallet>& m) {
    m("OnLogin", &uWallet::OnLogin)("OnSendTransaction", &uWallet::OnSendTransaction);
    m("UpdateBalance", &uWallet::UpdateBalance)("Confirm_Click", &uWallet::Confirm_Click);
    m("Cancel_Click", &uWallet::Cancel_Click)("Back_Click", &uWallet::Back_Click);
}

void uWallet::Awake() {
    // The key field never shows what is typed, whatever the scene says, and a key typed here never ends
    // up in a core dump.
    if (InputField* key = pKey.get()) key->contentType = InputField::ContentType::Password;
    SecretMemory::KeepOutOfDumps();
}

void uWallet::Start() {
    if (Button* b = updateBalance1.get()) onBalance_ = b->onClick.AddListener([this] { UpdateBalance(); });
    if (Button* b = transferEtherium.get())
        onTransfer_ = b->onClick.AddListener([this] { OnSendTransaction(); });
    if (Button* b = Connect.get()) onConnect_ = b->onClick.AddListener([this] { OnLogin(); });
    if (Button* b = ConfirmButton.get()) onConfirm_ = b->onClick.AddListener([this] { Confirm_Click(); });
    if (Button* b = CancelButton.get()) onCancel_ = b->onClick.AddListener([this] { Cancel_Click(); });
    // ShowConfirm(false) also turns the payment panel on, so the screen opens ready for entry
    // whichever panel the scene left active.
    ShowConfirm(false);
    ShowConnectState();
    // A malformed amount throws std::invalid_argument; catching it here lets the rest of Start
    // run, including the subscription below. The default amount, 10000000000000000 wei, is 0.01
    // ETH.
    try {
        if (Text* caption = PayCaption.get())
            caption->text = "Pay " + PaymentQuote::Ether(ParseDecimalBigInteger(amount)) + " " + currency;
    } catch (const std::invalid_argument&) {
        Log::Write("wallet: the pack's amount is not a number; payment is disabled");
    }
    if (!WalletAccount::IsAddress(addressSendTo))
        Log::Write("wallet: no receiving address is set; payment is disabled");
    // Subscribed before WatchPending is called, so a payment that settles during that call still
    // reaches this screen. The lambda holds a bare this, which is why OnDestroy must reset the
    // subscription.
    onSettled_ = PaymentLedger::Settled().Subscribe([this](const std::string&, const std::string& status) {
        if (status == "failed")
            ShowAnswer("The payment failed on the chain; nothing was credited", refusedColor);
        else
            ShowAnswer(ConfirmedText, sentColor);
    });
    if (!PaymentLedger::Unsettled().empty()) ShowAnswer(UnknownText, waitingColor);
    // Payments a kill or an earlier screen left unconfirmed are asked about again.
    PaymentLedger::WatchPending();
}

// The sliders are polled each frame and feed only their labels: a payment is prepared with chainId
// and maxGasPrice, not with the slider values.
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

void uWallet::ShowConnectState() {
    Button* button = Connect.get();
    if (!button) return;
    // The stored account decides the button's state, so this must run again whenever an account is
    // stored, as Login does.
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

void uWallet::OnLogin() { StartRoutine(Login()); }
void uWallet::OnSendTransaction() { StartRoutine(Pay()); }
void uWallet::UpdateBalance() { StartRoutine(RefreshBalance()); }

Routine uWallet::Login() {
    // The page wait ends with this screen; the routine stops with it, so nothing is written to a screen
    // that is gone.
    std::optional<std::string> account;
    // Named, not a temporary of the await: g++ 12 destroys a lambda temporary there twice.
    std::function<bool()> screenAlive = [alive = Ref<uWallet>(this)] { return alive.get() != nullptr; };
    try {
        account = co_await SignedLogin::Run(std::move(screenAlive));
    } catch (const TaskFailure& e) {
        Log::Write("wallet: login failed: " + SafeText::ForLog(e.what()));
        co_return;
    }
    if (!account) co_return;  // late or malformed: ignored
    // Stored before ShowConnectState, which reads the account back to choose the label.
    WalletAccount::Store(*account);
    if (InputField* field = address.get()) field->SetText(*account);
    ShowConnectState();
}

// Asks for the balance of whatever address stands in the field, which need not be the connected
// one. A failed request, or an answer that is not entirely a number, leaves the old label in
// place.
Routine uWallet::RefreshBalance() {
    const std::string account = address ? address->text() : std::string();
    EVM::Text answer;
    try {
        answer = co_await EVM::BalanceOf("ethereum", "mainnet", account, "");
    } catch (const TaskFailure& e) {
        Log::Write("wallet: balance failed: " + SafeText::ForLog(e.what()));
        co_return;
    }
    Log::Write("wallet: balance answer: " + (answer ? SafeText::ForLog(*answer) : std::string("(none)")));
    if (!answer) co_return;
    float wei = 0;
    const char* end = answer->data() + answer->size();
    auto [ptr, ec] = std::from_chars(answer->data(), end, wei);
    // The parse must consume the whole answer: "12abc" is turned away rather than read as 12.
    if (ec != std::errc() || ptr != end) co_return;
    // One ETH is 10^18 wei, so 1500000000000000000 becomes 1.5. A float holds about seven
    // significant digits, enough for a label but not for computing an amount to pay.
    if (Text* label = Balance.get()) label->text = ShortNumber(wei / 1e18f) + " ETH";
}

// The two panels exclude each other: while the confirm step is up, the payment panel is hidden.
void uWallet::ShowConfirm(bool on) {
    if (GameObject* panel = ConfirmPanel.get()) panel->SetActive(on);
    if (GameObject* panel = PayementGateway.get()) panel->SetActive(!on);
}

Routine uWallet::Pay() {
    // A quote waiting for the player blocks a new payment just as a running request does;
    // otherwise a second click could replace the key and quote the confirm panel is showing.
    if (busy_ || quote_) co_return;
    InputField* keyField = pKey.get();
    if (!keyField) co_return;
    SecretText key(keyField->text());
    // The typed key leaves the field at once; the copy is wiped once signed or cancelled.
    keyField->WipeText();
    std::string account;
    try {
        // Deriving the address doubles as the check of the key: an unusable one throws here,
        // before busy_ is set or the payment is prepared.
        account = Web3PrivateKey::Address(key.view());
    } catch (const std::invalid_argument& e) {
        ShowAnswer(std::string("The private key cannot be used: ") + e.what(), refusedColor);
        co_return;
    }
    // From here both the failure path and the success path must clear busy_, or the screen would
    // refuse every later payment.
    busy_ = true;
    ShowAnswer("Building the payment...", plainColor);
    std::optional<PaymentQuote> quote;
    // Started outside the await: g++ 12 destroys the temporaries of an await's full expression twice.
    Task<PaymentQuote> preparing =
        NativePayment::Prepare(account, addressSendTo, amount, {chainId, maxGasPrice});
    try {
        quote = co_await preparing;
    } catch (const TaskFailure& e) {
        busy_ = false;
        Log::Write(std::string("wallet: payment refused: ") + SafeText::ForLog(e.what()));
        ShowAnswer(SafeText::ForLabel(e.what()), refusedColor);
        co_return;
    }
    busy_ = false;
    // Key and quote reach the members only after preparation succeeds. On a failure the local key
    // ends with the routine, and the player has to type it again.
    key_ = std::move(key);
    quote_ = std::move(quote);
    std::string text = quote_->Summary(currency);
    // An unsettled payment does not block a new one; the player is warned above the summary and
    // decides.
    if (!PaymentLedger::Unsettled().empty())
        text = "A payment is still being checked: this would be a second one.\n" + text;
    if (Text* t = ConfirmText.get()) t->text = text;
    ShowConfirm(true);
    ShowAnswer("Check the payment, then confirm it", plainColor);
}

void uWallet::Confirm_Click() {
    // Once Send has begun, quote_ is empty and busy_ is set, so a repeated click does nothing.
    if (quote_ && !busy_) StartRoutine(Send());
}

void uWallet::Cancel_Click() {
    // Ignored while Send runs: the key has been handed over by then, and the message that nothing
    // was signed could be false.
    if (!quote_ || busy_) return;
    key_.Wipe();
    quote_.reset();
    ShowConfirm(false);
    ShowAnswer(CancelledText, plainColor);
}

void uWallet::Back_Click() {
    // A built payment left unconfirmed is dropped with its key.
    key_.Wipe();
    quote_.reset();
    WalletTrip::Return();
}

// Consumes the parked key and quote. Both are moved out before the await, so whatever the outcome,
// another attempt starts again from typing the key.
Routine uWallet::Send() {
    busy_ = true;
    PaymentQuote quote = std::move(*quote_);
    quote_.reset();
    // Only the confirm panel is hidden here, not swapped through ShowConfirm: the payment panel
    // comes back after a refusal or a thrown failure, and stays hidden after Sent or Unknown.
    if (GameObject* panel = ConfirmPanel.get()) panel->SetActive(false);
    ShowAnswer("Sending the payment...", plainColor);
    NativePayment::Outcome outcome;
    // Held in a named task for the same reason as in Pay.
    Task<NativePayment::Outcome> sending =
        NativePayment::Send(std::move(key_), std::move(quote), InGamePrice);
    try {
        outcome = co_await sending;
    } catch (const TaskFailure& e) {
        busy_ = false;
        Log::Write(std::string("wallet: payment failed: ") + SafeText::ForLog(e.what()));
        ShowAnswer(SafeText::ForLabel(e.what()), refusedColor);
        if (GameObject* panel = PayementGateway.get()) panel->SetActive(true);
        co_return;
    }
    busy_ = false;
    switch (outcome.kind) {
        // Unknown is not a failure: the transaction may have reached the chain, so the player is
        // told it is still being checked and is not invited to pay again.
        case NativePayment::Outcome::Kind::Unknown:
            ShowAnswer(UnknownText, waitingColor);
            break;
        case NativePayment::Outcome::Kind::Refused:
            ShowAnswer(outcome.text, refusedColor);
            if (GameObject* panel = PayementGateway.get()) panel->SetActive(true);
            break;
        case NativePayment::Outcome::Kind::Sent:
            // Base and hash are joined with no separator, so the setting must end with its slash,
            // as the default does.
            Browser().Open(explorerTransactionBase + outcome.hash);
            // A confirmation that came while the broadcast answer was on its way is not written over.
            if (PaymentLedger::Status(outcome.hash) != "credited") ShowAnswer(SentText, sentColor);
            break;
    }
}

void uWallet::OnDestroy() {
    // The button listeners and the ledger handler capture this; resetting them keeps a later click
    // or settlement from calling into a destroyed screen.
    onBalance_.Reset();
    onTransfer_.Reset();
    onConnect_.Reset();
    onSettled_.Reset();
    onConfirm_.Reset();
    onCancel_.Reset();
}

}  // namespace Tarvo
