#pragma once
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace Tarvo {

// The coins bought with on-chain payments, kept in the preference store by transaction hash. A broadcast
// hash is recorded as pending with the coins it buys; the chain is asked about it (`EVM.TxStatus`) on a
// bounded schedule, and a confirmed one is credited once: the coins and the hash's "credited" mark go in
// one preference batch, so a kill at any instant neither loses nor doubles a payment. Whatever is still
// pending when the schedule runs out is asked about again at the next start (WatchPending).
class PaymentLedger {
public:
    // Seconds between looks at one transaction; after the last, it waits for the next start.
    static inline std::vector<double> checkDelays = {2, 3, 5, 10, 20, 30, 60, 120};

    static constexpr const char* PendingKey = "WalletPending";
    static std::string StatusKey(const std::string& hash) { return "WalletTx_" + hash; }
    static std::string CoinsKey(const std::string& hash) { return "WalletTxCoins_" + hash; }

    // Records a broadcast payment; false (nothing written) when the hash is not one or is already known.
    static bool Record(const std::string& hash, int coins);
    // "pending", "credited", "failed", or empty text for a hash never recorded.
    static std::string Status(const std::string& hash);
    static std::vector<std::string> Pending();

    // Starts watching one pending hash (nothing when it is watched already or not pending).
    static void Watch(const std::string& hash);
    // Watches every pending hash; called when a wallet screen starts.
    static void WatchPending();
    // How many hashes are being watched right now.
    static std::size_t Watching();

    // Raised with the hash and its new status ("credited" or "failed").
    static Event<const std::string&, const std::string&>& Settled();

private:
    static Task<void> Confirm(std::string hash);
    static bool Credit(const std::string& hash);
    static void Fail(const std::string& hash);
};

}  // namespace Tarvo
