/*
 * Checks the payment panel's inputs each frame and switches its two buttons to match. Update takes
 * the first problem in a fixed order (address, key, gas labels, price, gas amount), passes it to
 * Reason and turns off what that problem blocks. Reason remembers the last text so that a lasting
 * problem is logged once.
 */
#include "wallet/PayementGateway.h"

#include <charconv>
#include <optional>

#include "wallet/WalletAccount.h"

namespace Tarvo {

TARVO_COMPONENT(PayementGateway);

namespace {

// Accepts the text only when the whole of it is a number: "21000" gives 21000, while "21000 wei",
// " 21000" and empty text give nothing. As an int, "9.5" is also rejected, because parsing stops
// at the dot.
template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void PayementGateway::Fields(FieldList<PayementGateway>& f) {
    f("Address", &PayementGateway::Address)("PrivateKey", &PayementGateway::PrivateKey);
    f("GasPrice", &PayementGateway::GasPrice)("GasAmount", &PayementGateway::GasAmount);
    f("UpdateBalance", &PayementGateway::UpdateBalance)("Tranfer", &PayementGateway::Tranfer);
}

// Empty text is stored but not logged. Storing it matters: the same problem coming back after a
// valid spell is then logged again.
void PayementGateway::Reason(const std::string& text) {
    if (text == reason_) return;
    reason_ = text;
    if (!text.empty()) Log::Write(text);
}

void PayementGateway::Update() {
    InputField* address = Address.get();
    InputField* key = PrivateKey.get();
    Button* balance = UpdateBalance.get();
    Button* transfer = Tranfer.get();
    // Without both input fields nothing is judged, and the buttons keep the state they had.
    if (!address || !key) return;
    auto off = [](Button* b) {
        if (b) b->interactable = false;
    };

    // A connected account overrides what is typed; after log-out the player may type one.
    if (auto stored = WalletAccount::Connected(); !stored.empty() && address->text() != stored)
        address->SetText(stored);
    // Only the length is tested: "0x" and 40 digits make 42 characters.
    const bool addressOk = address->text().size() == 42;
    // A key copied with its "0x" in front is the same key.
    const bool keyOk =
        key->text().size() == 64 || (key->text().size() == 66 && key->text().starts_with("0x"));
    // Unreadable labels (empty on the first frame, or not a number) count as too low.
    const auto parsedPrice = GasPrice ? Parse<double>(GasPrice->text) : std::nullopt;
    const auto parsedGas = GasAmount ? Parse<int>(GasAmount->text) : std::nullopt;
    const bool readable = parsedPrice.has_value() && parsedGas.has_value();
    // The zeros are mere placeholders; unreadable labels are caught by the readable test before
    // price or gas is compared.
    const double price = parsedPrice.value_or(0);
    const int gas = parsedGas.value_or(0);

    if (!addressOk) {
        Reason("Give The Account Correctly");
        off(balance);
        off(transfer);
    } else if (!keyOk) {
        Reason("Give The Private Key Correctly");
        off(transfer);
    } else if (!readable) {
        Reason("Gas labels unreadable: transfer off");
        off(transfer);
    } else if (price < 7) {
        Reason("Insufficient amount of Gas Price");
        off(transfer);
    } else if (gas <= 9999) {
        Reason("Insufficient Gas Amouont");
        off(transfer);
    } else {
        Reason("");
    }
    // The balance button depends on the address alone, so a wrong key or gas label leaves it on.
    if (addressOk && balance) balance->interactable = true;
    if (keyOk && addressOk && readable && price > 7 && gas > 10000 && transfer) transfer->interactable = true;
}

}  // namespace Tarvo
