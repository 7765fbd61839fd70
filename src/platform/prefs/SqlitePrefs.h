#pragma once
#include <memory>
#include <string>

#include "platform/prefs/IPrefs.h"

namespace Tarvo {

// The preference store on disk: one SQLite database, one row per key with its type. Every set is its own
// committed transaction in WAL mode, so a crash or kill at any instant leaves the last committed values; a
// batch (Commit) is one transaction too, so a kill leaves all of it or none.
// Values are also held in memory, which serves every read; the file is read once, when it is opened.
class SqlitePrefs final : public IPrefs {
public:
    SqlitePrefs();
    explicit SqlitePrefs(const std::string& path);  // Open(path)
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // Opens (or creates, with its folders) the store at path and reads it. A damaged file (not a database,
    // corrupt, or of another layout) is moved aside to path + ".damaged-<timestamp>" and the store starts
    // empty. Returns false when no file could be used: the store then keeps values for this run only.
    // Problems are logged, never thrown.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    int GetInt(std::string_view key, int defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Commit(const PrefsBatch& batch) override;
    CreditResult Credit(const PrefsCredit& credit) override;
    std::string Problem() const override;
    std::string Damaged(std::string_view key) const override;
    std::string KeepCopy() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tarvo
