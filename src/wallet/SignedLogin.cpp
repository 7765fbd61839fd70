/*
 * Awaits the page's signature over a deadline, then the gateway's verdict on that same text.
 */
#include "wallet/SignedLogin.h"

#include "platform/system/WallClock.h"
#include "wallet/WalletAccount.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3Wallet.h"

namespace Tarvo {

Task<std::optional<std::string>> SignedLogin::Run(std::function<bool()> keepWaiting) {
    const std::int64_t expiration = WallClock().UnixSeconds() + ValiditySeconds;
    const std::string message = std::to_string(expiration);
    const std::string signature = co_await Web3Wallet::Sign(message, std::move(keepWaiting));
    const EVM::Text account = co_await EVM::Verify(message, signature);
    // The clock is read again after both waits: a login begun at 1000 has the deadline 1060,
    // passes at 1060 and gives nothing at 1061.
    if (!account || !WalletAccount::IsAddress(*account) || WallClock().UnixSeconds() > expiration)
        co_return std::nullopt;
    co_return *account;
}

}  // namespace Tarvo
