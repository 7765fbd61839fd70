#include "wallet/gateway/Web3Wallet.h"

#include "platform/crypto/Hex.h"
#include "platform/crypto/Keccak256.h"
#include "platform/http/HttpForm.h"
#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"

namespace Tarvo {
namespace {

// The frame loop goes on between looks at the clipboard.
Task<void> PollInterval() { return Delay(0.1); }

// Opens the page and waits for the clipboard to change from empty. An answer that begins with "0x" and has
// the expected length is accepted; anything else fails with `failure`. The wait ends, failing with "wallet
// page wait ended", as soon as `keepWaiting` says no.
Task<std::string> AskWalletPage(std::string page, std::size_t answerLength, std::string failure,
                                std::function<bool()> keepWaiting) {
    // Cleared first: a page that answers at once must not have its answer wiped.
    Clipboard().SetText("");
    // A page that cannot be opened will never answer: fail rather than poll forever.
    if (!Browser().Open(page)) throw TaskFailure(failure);
    std::string answer;
    while (answer.empty()) {
        if (keepWaiting && !keepWaiting()) throw TaskFailure("wallet page wait ended");
        answer = Clipboard().GetText();
        co_await PollInterval();
    }
    if (answer.size() == answerLength && answer.starts_with("0x") &&
        IsHexDigits(std::string_view(answer).substr(2)))
        co_return answer;
    throw TaskFailure(failure);
}

}  // namespace

Task<std::string> Web3Wallet::SendTransaction(std::string chainId, std::string to, std::string value,
                                              std::string data, std::string gasLimit, std::string gasPrice,
                                              std::function<bool()> keepWaiting) {
    // Every value is escaped so none can add or change a query parameter; hex and decimal values are left
    // as they are.
    auto page = url + "?action=send&chainId=" + PercentEncode(chainId) + "&to=" + PercentEncode(to) +
                "&value=" + PercentEncode(value) + "&data=" + PercentEncode(data) +
                "&gasLimit=" + PercentEncode(gasLimit) + "&gasPrice=" + PercentEncode(gasPrice);
    return AskWalletPage(std::move(page), 66, "transaction error", std::move(keepWaiting));
}

Task<std::string> Web3Wallet::Sign(std::string message, std::function<bool()> keepWaiting) {
    return AskWalletPage(url + "?action=sign&message=" + PercentEncode(message), 132, "sign error",
                         std::move(keepWaiting));
}

std::string Web3Wallet::Sha3(std::string_view message) { return "0x" + ToHex(Keccak256(message)); }

}  // namespace Tarvo
