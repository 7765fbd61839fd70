/*
 * Keeps preferences in a map from key to a variant of int, float or string. Setters and Commit go
 * through Set, which replaces the whole variant, so a key has only the type last written. Getters
 * go through Find, which treats a value of another type like a missing key.
 */
#include "platform/prefs/MemoryPrefs.h"

namespace Tarvo {

template <typename T>
const T* MemoryPrefs::Find(std::string_view key) const {
    auto it = values_.find(key);
    // get_if gives null on a type mismatch: after SetInt("k", 5), GetFloat("k", 1.0f) returns 1.0,
    // not 5.0. The pointer dies with the entry, so getters copy the value at once.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void MemoryPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void MemoryPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void MemoryPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void MemoryPrefs::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool MemoryPrefs::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefs::DeleteAll() { values_.clear(); }

bool MemoryPrefs::Commit(const PrefsBatch& batch) {
    // Order matters: a set followed by a delete of the same key leaves it absent.
    for (const auto& e : batch.entries()) {
        if (e.value)
            Set(e.key, *e.value);
        else
            DeleteKey(e.key);
    }
    return true;
}

}  // namespace Tarvo
