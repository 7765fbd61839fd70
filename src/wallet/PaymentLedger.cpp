/*
 * Follows each payment from its record to its end, using the preference store as the lasting
 * state. Record puts a hash on the pending list, and Watch starts one Confirm task for it, which
 * polls the chain and hands the result to Credit or Fail. Those two take the hash off the list and
 * announce the result through Settled. The timer loop calls WatchPending again and again, so a
 * hash whose task ran out gets a new one.
 */
#include "wallet/PaymentLedger.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "platform/system/SafeText.h"
#include "player/SlotPlayer.h"
#include "wallet/WalletAccount.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {
namespace {

// Hashes that have a Confirm task in this run of the game. It lives in memory only; after a
// restart it is empty and WatchPending fills it again from the stored list.
std::set<std::string>& Watched() {
    static std::set<std::string> watched;
    return watched;
}

// Hashes contain no spaces, so one space is enough to separate them; Pending splits the text the
// same way.
std::string Join(const std::vector<std::string>& hashes) {
    std::string text;
    for (const auto& h : hashes) text += (text.empty() ? "" : " ") + h;
    return text;
}

std::vector<std::string> Without(std::vector<std::string> hashes, const std::string& hash) {
    hashes.erase(std::remove(hashes.begin(), hashes.end(), hash), hashes.end());
    return hashes;
}

}  // namespace

Event<const std::string&, const std::string&>& PaymentLedger::Settled() {
    static Event<const std::string&, const std::string&> settled;
    return settled;
}

// Stored words that are not transaction hashes are skipped, and missing or empty text gives an
// empty list.
std::vector<std::string> PaymentLedger::Pending() {
    std::istringstream in(Prefs().GetString(PendingKey));
    std::vector<std::string> hashes;
    for (std::string h; in >> h;)
        if (WalletAccount::IsTransactionHash(h)) hashes.push_back(h);
    return hashes;
}

std::vector<std::string> PaymentLedger::Unsettled() {
    auto hashes = Pending();
    std::erase_if(hashes, [](const std::string& h) { return Status(h) != "pending"; });
    return hashes;
}

void PaymentLedger::MarkRefused(const std::string& hash) {
    // Only a pending payment can become refused, so a status already settled is not overwritten.
    if (Status(hash) == "pending") Prefs().SetString(StatusKey(hash), "refused");
}

std::string PaymentLedger::Status(const std::string& hash) { return Prefs().GetString(StatusKey(hash)); }

bool PaymentLedger::Record(const std::string& hash, int coins) {
    // A hash with any status is turned down, even a failed one, so the coins stored for a known
    // payment cannot be replaced.
    if (!WalletAccount::IsTransactionHash(hash) || !Status(hash).empty()) return false;
    auto pending = Pending();
    pending.push_back(hash);
    // The three values go in together: a listed hash without a status would be ignored by Watch,
    // and a status without a list entry would not be picked up after a restart.
    PrefsBatch batch;
    batch.SetInt(CoinsKey(hash), coins)
        .SetString(StatusKey(hash), "pending")
        .SetString(PendingKey, Join(pending));
    if (!Prefs().Commit(batch)) return false;
    Log::Write("wallet: payment " + hash + " pending until the chain confirms it");
    return true;
}

std::size_t PaymentLedger::Watching() { return Watched().size(); }

void PaymentLedger::Watch(const std::string& hash) {
    const auto status = Status(hash);
    // The insert comes last, so a hash is marked as watched only when its status allows it. When
    // it is already in the set, insert reports false and no second task starts.
    if ((status != "pending" && status != "refused") || !Watched().insert(hash).second) return;
    // The hash is captured by copy because the reference may be gone when the task ends. Erasing
    // it after success and failure alike lets a later WatchPending start again.
    Confirm(hash).Then([hash](const Task<void>& t) {
        Watched().erase(hash);
        if (t.Failed())
            Log::Write("wallet: checking payment " + hash + " stopped: " + SafeText::ForLog(t.Error()));
    });
}

void PaymentLedger::WatchPending() {
    for (const auto& hash : Pending()) Watch(hash);
}

Task<void> PaymentLedger::Confirm(std::string hash) {
    // With the default delays this makes eight looks over 250 seconds (2+3+5+10+20+30+60+120), not
    // counting the time the requests take.
    for (double delay : checkDelays) {
        co_await Delay(delay);
        // The status is read again after each wait, since the payment may have been settled
        // meanwhile.
        if (const auto now = Status(hash); now != "pending" && now != "refused") co_return;
        EVM::Text status;
        try {
            status = co_await EVM::TxStatus("ethereum", "mainnet", hash, "");
        } catch (const TaskFailure& e) {
            Log::Write("wallet: payment " + hash + " status unknown for now: " + SafeText::ForLog(e.what()));
            continue;
        }
        // When Credit returns false, or the answer is neither "success" nor "fail", the loop goes
        // on to the next delay.
        if (status == "success") {
            if (Credit(hash)) co_return;
        } else if (status == "fail") {
            Fail(hash);
            co_return;
        }
    }
    // A refused hash leaves the list but keeps its status, so Record still knows it. A pending one
    // stays listed for the next WatchPending.
    if (Status(hash) == "refused") {
        // The gateway said no and the chain never showed it: let it go.
        Prefs().SetString(PendingKey, Join(Without(Pending(), hash)));
        Log::Write("wallet: refused payment " + hash + " never reached the chain");
        co_return;
    }
    Log::Write("wallet: payment " + hash + " not confirmed yet; asked again later");
}

namespace {

// The number of the current timer loop. StartChecks and StopChecks raise it, which makes any older
// loop see a mismatch and end.
int& CheckGeneration() {
    static int generation = 0;
    return generation;
}

// The number is compared only after a delay, so a stopped loop can linger for up to the given
// seconds, but it starts no more watches.
Task<void> CheckEvery(double seconds, int generation) {
    while (generation == CheckGeneration()) {
        PaymentLedger::WatchPending();
        co_await Delay(seconds);
    }
}

}  // namespace

void PaymentLedger::StartChecks(double seconds) {
    const int generation = ++CheckGeneration();
    CheckEvery(seconds, generation).Then([](const Task<void>&) {});
}

void PaymentLedger::StopChecks() { ++CheckGeneration(); }

// Returns true when the payment needs no more work and false when Confirm should try again.
bool PaymentLedger::Credit(const std::string& hash) {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player) return false;  // no account to hold the coins in this scene: asked again later
    if (!player->SaveData()) {
        // Coins added here only would vanish at the next start while the mark said "credited".
        Log::Write("wallet: payment " + hash +
                   " confirmed but this scene does not keep its coins; kept for a later start");
        return false;
    }
    const int coins = Prefs().GetInt(CoinsKey(hash));
    const std::string once = CreditedKey(hash);
    // The marks are handed to the player's Credit along with the coins instead of being committed
    // here, so that balance and marks change together.
    PrefsBatch settled;
    settled.SetString(StatusKey(hash), "credited")
        .SetString(PendingKey, Join(Without(Pending(), hash)))
        .SetString(once, "1");
    // The stored balance is read and raised in the transaction that marks the hash credited.
    const CreditResult r = player->Credit(coins, settled, once);
    if (r.status == CreditResult::AlreadyCredited) {
        // Settled is not raised on this path, as this run added no coins.
        Prefs().Commit(settled);  // another run of the game credited it: only the marks are left
        return true;
    }
    if (r.status == CreditResult::TooLarge) {
        Log::Write("wallet: payment " + hash + " confirmed but the balance cannot hold it; kept for later");
        return false;
    }
    if (r.status != CreditResult::Credited) return false;
    Log::Write("wallet: payment " + hash + " confirmed; " + std::to_string(coins) + " coins credited");
    Settled().Raise(hash, "credited");
    return true;
}

void PaymentLedger::Fail(const std::string& hash) {
    PrefsBatch batch;
    // Status and list change in one batch, so a failed hash is not left on the list by a stop
    // between two writes.
    batch.SetString(StatusKey(hash), "failed").SetString(PendingKey, Join(Without(Pending(), hash)));
    Prefs().Commit(batch);
    Log::Write("wallet: payment " + hash + " failed on the chain; nothing credited");
    Settled().Raise(hash, "failed");
}

}  // namespace Tarvo
