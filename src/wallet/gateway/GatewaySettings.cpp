#include "wallet/gateway/GatewaySettings.h"

#include <algorithm>
#include <cstdlib>

#include "platform/http/SecureUrl.h"
#include "platform/system/Log.h"
namespace Tarvo {

TARVO_COMPONENT(GatewaySettings);

void GatewaySettings::OnValidate() {
    // a zero limit would mean "wait forever" to the transport
    connectTimeoutMs = std::max(connectTimeoutMs, 1);
    timeoutMs = std::max(timeoutMs, 1);
    maxReplyBytes = std::max(maxReplyBytes, 1024);
}

void GatewaySettings::Awake() {
    // A development run (or a test) may point every scene at its own gateway and wallet page.
    if (const char* url = std::getenv("TARVO_GATEWAY_URL")) host = url;
    if (const char* url = std::getenv("TARVO_WALLET_URL")) walletUrl = url;
    // An address that others on the network could read or change is not used: the requests then fail.
    EVM::host = SecureUrl::Allowed(host) ? host : std::string();
    if (EVM::host.empty()) Log::Write(SecureUrl::Refusal("gateway host", host));
    Web3Wallet::url = SecureUrl::Allowed(walletUrl) ? walletUrl : std::string();
    if (Web3Wallet::url.empty()) Log::Write(SecureUrl::Refusal("wallet page", walletUrl));
    EVM::connectTimeoutMs = connectTimeoutMs;
    EVM::timeoutMs = timeoutMs;
    EVM::maxReplyBytes = static_cast<std::size_t>(maxReplyBytes);
}

}  // namespace Tarvo
