#include "wallet/gateway/GatewaySettings.h"

#include <algorithm>

namespace Tarvo {

TARVO_COMPONENT(GatewaySettings);

void GatewaySettings::OnValidate() {
    // a zero limit would mean "wait forever" to the transport
    connectTimeoutMs = std::max(connectTimeoutMs, 1);
    timeoutMs = std::max(timeoutMs, 1);
    maxReplyBytes = std::max(maxReplyBytes, 1024);
}

void GatewaySettings::Awake() {
    EVM::host = host;
    Web3Wallet::url = walletUrl;
    EVM::connectTimeoutMs = connectTimeoutMs;
    EVM::timeoutMs = timeoutMs;
    EVM::maxReplyBytes = static_cast<std::size_t>(maxReplyBytes);
}

}  // namespace Tarvo
