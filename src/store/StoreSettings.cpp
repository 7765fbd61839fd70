/*
 * Decides which payment service the game uses. Awake limits the scene's values, lays environment
 * settings over them and hands the result to Apply, which checks the addresses and starts the
 * development store if it can. The configuration and the running store live at file scope, so they
 * outlast the component.
 */
#include "store/StoreSettings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/http/SecureUrl.h"
#include "platform/system/Log.h"
#include "store/DevStorePurchaseService.h"
#include "store/IPurchaseService.h"

namespace Tarvo {

TARVO_COMPONENT(StoreSettings);

namespace {
StoreConfig currentStoreConfig;
std::unique_ptr<DevStorePurchaseService> runningDevStore;
}  // namespace

StoreConfig StoreSettings::Config() const {
    return {connectivityCheckUrl, connectivityTimeoutSeconds, devStoreUrl, receiptSigner,
            checkoutTimeLimitSeconds};
}

const StoreConfig& StoreSettings::Current() { return currentStoreConfig; }

void StoreSettings::Apply(const StoreConfig& config) {
    currentStoreConfig = config;
    // The service is held by raw pointer, so it is detached before the store behind it is
    // destroyed.
    SetPurchaseService(nullptr);
    runningDevStore.reset();
    if (!config.connectivityCheckUrl.empty() && !SecureUrl::Allowed(config.connectivityCheckUrl)) {
        Log::Write(SecureUrl::Refusal("connectivity check", config.connectivityCheckUrl));
        // Only the connectivity check is switched off; the store below may still start.
        currentStoreConfig.connectivityCheckUrl.clear();
    }
    if (!config.devStoreUrl.empty() && !SecureUrl::Allowed(config.devStoreUrl)) {
        Log::Write(SecureUrl::Refusal("store", config.devStoreUrl));
        return;
    }
    if (config.devStoreUrl.empty() || config.receiptSigner.empty()) return;
    runningDevStore = std::make_unique<DevStorePurchaseService>(config);
    SetPurchaseService(runningDevStore.get());
}

void StoreSettings::OnValidate() {
    // For example, 0.1 becomes 0.5 and 300 becomes 120.
    connectivityTimeoutSeconds = std::clamp(connectivityTimeoutSeconds, 0.5f, 120.0f);
    checkoutTimeLimitSeconds = std::clamp(checkoutTimeLimitSeconds, 5.0f, 3600.0f);
}

// A development run may point the scene at a running development store without editing it.
void StoreSettings::Awake() {
    OnValidate();
    StoreConfig config = Config();
    // A variable that is set but empty still replaces the scene's value, which leaves the desktop
    // service in use.
    if (const char* url = std::getenv("TARVO_DEVSTORE_URL")) config.devStoreUrl = url;
    if (const char* signer = std::getenv("TARVO_DEVSTORE_SIGNER")) config.receiptSigner = signer;
    Apply(config);
}

}  // namespace Tarvo
