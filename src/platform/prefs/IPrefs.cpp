/*
 * Keeps one store for the whole program behind Prefs and SetPrefs, and supplies the default batch
 * commit, which replays the entries in order through the store's own virtual setters.
 */
#include "platform/prefs/IPrefs.h"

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
                // The last branch takes what is left, std::string, so another type added to Value
                // would land in SetString.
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

IPrefs& Prefs() { return store.Get(); }

void SetPrefs(IPrefs* prefs) { store.Set(prefs); }

}  // namespace Tarvo
