#pragma once
#include <string>

namespace Tarvo {

// Where the store's peers are. Empty texts switch a part off: no connectivity check (no notice), and no
// development store (the desktop service, which sells nothing).
struct StoreConfig {
    std::string connectivityCheckUrl;
    float connectivityTimeoutSeconds = 10;
    std::string devStoreUrl;    // "http://127.0.0.1:PORT" of tools/devstore
    std::string receiptSigner;  // the address whose signature a receipt must carry
    float checkoutTimeLimitSeconds = 300;
};

}  // namespace Tarvo
