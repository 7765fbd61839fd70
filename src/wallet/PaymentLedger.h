#pragma once
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace Tarvo {

// The coins bought with on-chain payments, kept in the preference store by transaction hash. A signed
// transaction's hash is recorded as pending with the coins it buys before it is broadcast; the chain is
// asked about it (`EVM.TxStatus`) on a bounded schedule, and a confirmed one is credited once: the coins
// and the hash's "credited" mark go in one preference batch, so a kill at any instant neither loses nor
// doubles a payment. Whatever is still pending when the schedule runs out is asked about again at the
// next start and on a timer while the game runs (StartChecks). A broadcast the gateway refused is kept
// as "refused" for one schedule, in case the chain took it after all.
class PaymentLedger {
public:
    // Seconds between looks at one transaction; after the last, it waits for the next start.
    static inline std::vector<double> checkDelays = {2, 3, 5, 10, 20, 30, 60, 120};
    // How often the game, in any scene, looks again at what is still pending.
    static constexpr double checkEverySeconds = 60;

    static constexpr const char* PendingKey = "WalletPending";
    static std::string StatusKey(const std::string& hash) { return "WalletTx_" + hash; }
    static std::string CoinsKey(const std::string& hash) { return "WalletTxCoins_" + hash; }
    // Written in the crediting transaction; a second credit of the hash finds it and adds nothing.
    static std::string CreditedKey(const std::string& hash) { return "WalletTxCredited_" + hash; }

    // Records a broadcast payment; false (nothing written) when the hash is not one or is already known.
    static bool Record(const std::string& hash, int coins);
    // The gateway refused the broadcast: no longer holding up the player, asked about for one schedule.
    static void MarkRefused(const std::string& hash);
    // "pending", "refused", "credited", "failed", or empty text for a hash never recorded.
    static std::string Status(const std::string& hash);
    // Every hash still asked about (pending and refused).
    static std::vector<std::string> Pending();
    // Only the pending ones: money that may be on its way.
    static std::vector<std::string> Unsettled();

    // Starts watching one pending hash (nothing when it is watched already or not pending).
    static void Watch(const std::string& hash);
    // Watches every pending hash; called at start, by the timer and when a wallet screen starts.
    static void WatchPending();
    // Watches the pending hashes now and then every `seconds` while the game runs, in every scene.
    static void StartChecks(double seconds);
    static void StopChecks();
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
