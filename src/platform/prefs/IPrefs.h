#pragma once
#include <string>
#include <string_view>

#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsCredit.h"

namespace Tarvo {

// The key-value preference store: ints, floats and strings, one type per key. Reading a key with another
// type than it was stored with gives the default, as does a missing key.
class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    // Every set is committed before it returns.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every entry of the batch in one transaction: all of them or, when the store cannot write
    // (the file refused it; logged), none, in memory as on disk. True when the batch is stored; an empty
    // batch is. The built-in form sets the entries one by one, which only suits stores that keep nothing
    // across a kill: a store that persists overrides it.
    virtual bool Commit(const PrefsBatch& batch);

    // Adds coins to the stored balance in one transaction with `credit.with` (see PrefsCredit.h). The
    // built-in form reads the balance through GetInt and writes through Commit: a store shared by several
    // processes overrides it.
    virtual CreditResult Credit(const PrefsCredit& credit);

    // Why the last write that failed was refused, in words for the player ("the disk is full"); empty when
    // the last write went through.
    virtual std::string Problem() const { return {}; }

    // What the row under key held when it was opened, in words, if it did not read as its type (the key
    // then reads as missing); empty for a key that read or is absent.
    virtual std::string Damaged(std::string_view /*key*/) const { return {}; }
    // Copies the whole store aside as it stands (damaged values are about to be replaced); the copy's
    // path, or empty when there is no file or it failed.
    virtual std::string KeepCopy() { return {}; }
};

// The store the game uses. Until one is set, an in-memory store serves (tests and the headless mode).
IPrefs& Prefs();
void SetPrefs(IPrefs* prefs);  // nullptr restores the in-memory store

}  // namespace Tarvo
