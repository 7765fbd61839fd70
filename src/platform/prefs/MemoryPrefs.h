#pragma once
#include <map>
#include <string>

#include "platform/prefs/IPrefs.h"

namespace Tarvo {

// A preference store that lives only as long as the process.
class MemoryPrefs final : public IPrefs {
public:
    using Value = PrefsBatch::Value;

    int GetInt(std::string_view key, int defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Commit(const PrefsBatch& batch) override;  // cannot fail

    // Stores a value of any of the three types (loading a store from elsewhere).
    void Set(std::string_view key, Value value);

private:
    template <typename T>
    const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Tarvo
