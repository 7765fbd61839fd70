/*
 * Runs one set of tests against both the in-memory and the SQLite preference store. The typed
 * fixture holds a small adapter whose Write and Read return the store to use; tests write through
 * one, then check through the other. The final test covers the process-wide Prefs() and how
 * SetPrefs swaps the store behind it.
 */
#include "platform/prefs/IPrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"

namespace Tarvo {

// Both stores keep the same rules; the file-backed one is reopened before every read so that what is
// checked is what the file holds.
class MemoryStore {
public:
    IPrefs& Write() { return prefs_; }
    IPrefs& Read() { return prefs_; }

private:
    MemoryPrefs prefs_;
};

class SqliteStore {
public:
    SqliteStore() : prefs_(std::make_unique<SqlitePrefs>(dir_.File("prefs.db"))) {}
    IPrefs& Write() { return *prefs_; }
    // Opens a new store on the same file and then destroys the old one. References returned
    // earlier by Write or Read are invalid afterwards, so tests finish with them before calling
    // this.
    IPrefs& Read() {
        prefs_ = std::make_unique<SqlitePrefs>(dir_.File("prefs.db"));
        return *prefs_;
    }

private:
    // Declared before prefs_, so it exists when the constructor asks for the file path and is
    // destroyed after the store has closed.
    ScratchDir dir_;
    std::unique_ptr<SqlitePrefs> prefs_;
};

template <typename Store>
class PrefsContract : public ::testing::Test {
protected:
    Store store;
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PrefsContract, Stores);

TYPED_TEST(PrefsContract, MissingKeysGiveTheDefault) {
    // The base class depends on the template parameter, so store is found only through this.
    IPrefs& p = this->store.Read();
    EXPECT_FALSE(p.HasKey("tv_slot_coins"));
    EXPECT_EQ(p.GetInt("tv_slot_coins"), 0);
    EXPECT_EQ(p.GetInt("tv_slot_coins", 500), 500);
    EXPECT_EQ(p.GetFloat("tv_volume", 0.75f), 0.75f);
    EXPECT_EQ(p.GetString("Account", "none"), "none");
}

TYPED_TEST(PrefsContract, ValuesKeepTheirTypeAndAnotherTypeReadsAsTheDefault) {
    IPrefs& w = this->store.Write();
    w.SetInt("tv_slot_coins", 1234567);
    w.SetFloat("tv_slot_level_progress", 42.5f);
    w.SetString("Account", "0xAbC");
    w.SetInt("retyped", 7);
    // A key holds one value of one type: the string replaces the 7, and GetInt then gives its
    // default.
    w.SetString("retyped", "now a string");
    IPrefs& p = this->store.Read();
    EXPECT_EQ(p.GetInt("tv_slot_coins"), 1234567);
    EXPECT_EQ(p.GetFloat("tv_slot_level_progress"), 42.5f);
    EXPECT_EQ(p.GetString("Account"), "0xAbC");
    EXPECT_EQ(p.GetFloat("tv_slot_coins", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("tv_slot_coins", "d"), "d");
    EXPECT_EQ(p.GetInt("tv_slot_level_progress", 3), 3);
    EXPECT_EQ(p.GetInt("Account", 9), 9);
    EXPECT_EQ(p.GetInt("retyped", -1), -1);
    EXPECT_EQ(p.GetString("retyped"), "now a string");
    EXPECT_TRUE(p.HasKey("retyped"));
}

TYPED_TEST(PrefsContract, ExtremeValuesAndUnusualKeysRoundTrip) {
    // The explicit length keeps the zero byte; without it the string would end after "a". The
    // HasKey("a") check below shows that the key was not cut short either.
    const std::string nul("a\0b", 3);
    const std::string big(100000, 'x');
    IPrefs& w = this->store.Write();
    w.SetInt("max", INT_MAX);
    w.SetInt("min", INT_MIN);
    w.SetString("", "empty key");
    // Quotes and SQL text in a key must be stored as ordinary characters.
    w.SetString("'; DROP TABLE prefs; --", "quoted");
    w.SetString("ключ ✓", "значение ✓");
    w.SetString(nul, nul);
    w.SetString("big", big);
    w.SetString("empty", "");
    IPrefs& p = this->store.Read();
    EXPECT_EQ(p.GetInt("max"), INT_MAX);
    EXPECT_EQ(p.GetInt("min"), INT_MIN);
    EXPECT_EQ(p.GetString(""), "empty key");
    EXPECT_EQ(p.GetString("'; DROP TABLE prefs; --"), "quoted");
    EXPECT_EQ(p.GetString("ключ ✓"), "значение ✓");
    EXPECT_EQ(p.GetString(nul), nul);
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetString("big"), big);
    EXPECT_TRUE(p.HasKey("empty"));
    // A stored empty string counts as a value, so the default is not used.
    EXPECT_EQ(p.GetString("empty", "default"), "");
}

TYPED_TEST(PrefsContract, DeletingKeys) {
    IPrefs& w = this->store.Write();
    w.SetInt("a", 1);
    w.SetInt("b", 2);
    w.DeleteKey("a");
    // Deleting an absent key must do no harm.
    w.DeleteKey("never set");
    IPrefs& p = this->store.Read();
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", 5), 5);
    EXPECT_EQ(p.GetInt("b"), 2);
    p.DeleteAll();
    // Read again, so that for SQLite the deletion is confirmed from the reopened file.
    EXPECT_FALSE(this->store.Read().HasKey("b"));
}

TYPED_TEST(PrefsContract, ABatchLandsWholeInTheOrderItWasBuilt) {
    IPrefs& w = this->store.Write();
    w.SetInt("old", 1);
    w.SetString("tv_slot_bet", "kept");
    PrefsBatch batch;
    // Order matters for repeated keys: "twice" ends as a string, and "set then deleted" ends
    // absent. "old" was stored beforehand, so its deletion must reach existing data.
    batch.SetInt("tv_slot_coins", 900)
        .SetFloat("tv_slot_level_progress", 12.5f)
        .SetString("0xhash", "credited")
        .DeleteKey("old")
        .SetInt("twice", 1)
        .SetString("twice", "last wins")
        .SetInt("set then deleted", 3)
        .DeleteKey("set then deleted");
    // building it writes nothing
    EXPECT_FALSE(w.HasKey("tv_slot_coins"));
    EXPECT_TRUE(w.Commit(batch));
    // An empty batch also counts as a success.
    EXPECT_TRUE(w.Commit(PrefsBatch()));
    IPrefs& p = this->store.Read();
    EXPECT_EQ(p.GetInt("tv_slot_coins"), 900);
    EXPECT_EQ(p.GetFloat("tv_slot_level_progress"), 12.5f);
    EXPECT_EQ(p.GetString("0xhash"), "credited");
    EXPECT_FALSE(p.HasKey("old"));
    EXPECT_EQ(p.GetString("twice"), "last wins");
    // The earlier integer must be gone, not kept beside the string.
    EXPECT_EQ(p.GetInt("twice", -1), -1);
    EXPECT_FALSE(p.HasKey("set then deleted"));
    EXPECT_EQ(p.GetString("tv_slot_bet"), "kept");
}

TEST(Prefs, InMemoryUntilAStoreIsSet) {
    MemoryPrefs mine;
    Prefs().SetInt("shared", 1);
    SetPrefs(&mine);
    EXPECT_FALSE(Prefs().HasKey("shared"));
    Prefs().SetInt("mine", 2);
    EXPECT_EQ(mine.GetInt("mine"), 2);
    // Returns to the built-in store, which kept "shared" meanwhile. This has to happen before mine
    // goes out of scope, as Prefs() would otherwise refer to a destroyed object.
    SetPrefs(nullptr);
    EXPECT_EQ(Prefs().GetInt("shared"), 1);
    // The built-in store lives on after this test, so the key is removed.
    Prefs().DeleteKey("shared");
}

}  // namespace Tarvo
