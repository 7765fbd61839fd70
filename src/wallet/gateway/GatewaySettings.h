#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "wallet/gateway/EVM.h"
#include "wallet/gateway/Web3Wallet.h"

namespace Tarvo {

// Where the gateway and the wallet page are, and how long a request may take, as scene data sets them.
// Applied when the scene loads; defaults are the client's own.
class GatewaySettings : public Component {
public:
    std::string host = EVM::host;
    std::string walletUrl = Web3Wallet::url;
    int connectTimeoutMs = static_cast<int>(EVM::connectTimeoutMs);
    int timeoutMs = static_cast<int>(EVM::timeoutMs);
    int maxReplyBytes = static_cast<int>(EVM::maxReplyBytes);

    static void Fields(FieldList<GatewaySettings>& f) {
        f("host", &GatewaySettings::host)("walletUrl", &GatewaySettings::walletUrl);
        f("connectTimeoutMs", &GatewaySettings::connectTimeoutMs)("timeoutMs", &GatewaySettings::timeoutMs);
        f("maxReplyBytes", &GatewaySettings::maxReplyBytes);
    }
    void OnValidate() override;
    void Awake() override;
};

}  // namespace Tarvo
