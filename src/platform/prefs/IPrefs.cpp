/*
 * Supplies the default batch commit and coin credit for stores that don't override them, and holds
 * the store slot behind Prefs(). Credit adds the new balance to a copy of the caller's batch and
 * writes it through the virtual Commit, so a store's own Commit carries credits too.
 */
#include "platform/prefs/IPrefs.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Replaceable.h"

namespace Tarvo {

namespace {
Replaceable<IPrefs, MemoryPrefs> store;
}

bool IPrefs::Commit(const PrefsBatch& batch) {
    for (const auto& e : batch.entries()) {
        if (!e.value) {
            DeleteKey(e.key);
            continue;
        }
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>)
                    SetInt(e.key, v);
                else if constexpr (std::is_same_v<V, float>)
                    SetFloat(e.key, v);
                else
                    SetString(e.key, v);
            },
            *e.value);
    }
    return true;
}

CreditResult IPrefs::Credit(const PrefsCredit& credit) {
    // Nothing here writes onceKey: unless credit.with sets it, the same credit goes through again.
    if (!credit.onceKey.empty() && HasKey(credit.onceKey))
        return {CreditResult::AlreadyCredited, GetInt(credit.coinsKey, credit.absent)};
    PrefsBatch batch = credit.with;
    int balance = 0;
    if (!credit.coinsKey.empty()) {
        const int found = GetInt(credit.coinsKey, credit.absent);
        // Summed in 64 bits so it cannot overflow: 2147483000 found plus 1000 is 2147484000, over
        // INT_MAX, so nothing is written. Negative coins add 0.
        const std::int64_t sum = std::int64_t{found} + std::max(0, credit.coins);
        if (sum > INT_MAX) return {CreditResult::TooLarge, found};
        balance = static_cast<int>(sum);
        batch.SetInt(credit.coinsKey, balance);
    }
    if (!Commit(batch)) return {CreditResult::Failed, GetInt(credit.coinsKey, credit.absent)};
    return {CreditResult::Credited, balance};
}

IPrefs& Prefs() { return store.Get(); }

void SetPrefs(IPrefs* prefs) { store.Set(prefs); }

}  // namespace Tarvo
