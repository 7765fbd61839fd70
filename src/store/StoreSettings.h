#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "store/StoreConfig.h"

namespace Tarvo {

// The store's settings as scene data sets them, applied when the scene loads: the connectivity-check page,
// and the development store with the address that signs its receipts (both only ever settings).
class StoreSettings : public Component {
public:
    std::string connectivityCheckUrl = StoreConfig{}.connectivityCheckUrl;
    float connectivityTimeoutSeconds = StoreConfig{}.connectivityTimeoutSeconds;
    std::string devStoreUrl = StoreConfig{}.devStoreUrl;
    std::string receiptSigner = StoreConfig{}.receiptSigner;
    float checkoutTimeLimitSeconds = StoreConfig{}.checkoutTimeLimitSeconds;

    static void Fields(FieldList<StoreSettings>& f) {
        f("connectivityCheckUrl", &StoreSettings::connectivityCheckUrl)(
            "connectivityTimeoutSeconds", &StoreSettings::connectivityTimeoutSeconds)(
            "devStoreUrl", &StoreSettings::devStoreUrl)("receiptSigner", &StoreSettings::receiptSigner)(
            "checkoutTimeLimitSeconds", &StoreSettings::checkoutTimeLimitSeconds);
    }

    StoreConfig Config() const;
    // Makes `config` the game's: the development store when it names one and its signer, else the desktop
    // service.
    static void Apply(const StoreConfig& config);
    static const StoreConfig& Current();

    void OnValidate() override;
    void Awake() override;
};

}  // namespace Tarvo
