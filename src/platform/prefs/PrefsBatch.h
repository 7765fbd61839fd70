#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarvo {

// Several preference writes that land together or not at all. Fill a batch, then hand it to the store:
//
//     PrefsBatch batch;
//     batch.SetInt("tv_slot_coins", coins);
//     batch.SetString(hashKey, "credited");
//     Prefs().Commit(batch);
//
// Building a batch touches nothing; only IPrefs::Commit writes, and it writes every entry in one
// transaction: a reader, a failed write or a process killed at any instant sees either all of them or none.
// Entries apply in the order they were added, so a later write to the same key wins. A batch is a plain
// value: it can be kept, copied, or committed again.
class PrefsBatch {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        std::optional<Value> value;  // empty: the key is deleted
    };

    PrefsBatch& SetInt(std::string_view key, int value) { return Add(key, Value(value)); }
    PrefsBatch& SetFloat(std::string_view key, float value) { return Add(key, Value(value)); }
    PrefsBatch& SetString(std::string_view key, std::string_view value) {
        return Add(key, Value(std::string(value)));
    }
    PrefsBatch& DeleteKey(std::string_view key) { return Add(key, std::nullopt); }

    const std::vector<Entry>& entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    PrefsBatch& Add(std::string_view key, std::optional<Value> value) {
        entries_.push_back({std::string(key), std::move(value)});
        return *this;
    }
    std::vector<Entry> entries_;
};

}  // namespace Tarvo
