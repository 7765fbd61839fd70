/*
 * Puts damaged saves on disk and checks that the game carries on from known values, tells the
 * player and keeps the old bytes. The first test edits single values with raw SQL between two uses
 * of SqlitePrefs, then runs a scene on the result; the others damage the whole file or block its
 * path and only open the store. Findings gather in PrefsDamage, which outlives a single store, so
 * each check clears it before opening the store whose damage it wants to read.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/prefs/PrefsDamage.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"
#include "slot/ledger/LedgerFixture.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

// Goes through sqlite3 directly, since SetInt takes an int and so cannot put text, NULL or a blob
// under a key. The connection is closed again before the store opens the file.
void RunSqlOn(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db) << sql;
    sqlite3_close(db);
}

// Returns the value as an SQL literal: quote() keeps the types apart, so the text abc comes back
// inside single quotes and NULL as the word NULL rather than a null pointer. A file that does not
// open, or a key without a row, gives "(none)".
std::string ValueIn(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "(none)";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT quote(value) FROM prefs WHERE key = '" + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

struct LedgerDamage : ::testing::Test {
    Machine machine = LedgerMachine();
    WinEvaluator eval{machine};
    // Runs even when an ASSERT leaves a test early, so the next test finds neither a pointer to a
    // store that is gone nor old findings.
    void TearDown() override {
        SetPrefs(nullptr);
        PrefsDamage::Clear();
    }
};

// A stored value that does not read, or reads out of its range, is never replaced silently: play goes on
// from the default, the log and the notice name the key, what was found, what is used, and the copy,
// which holds the file as it was.
TEST_F(LedgerDamage, EveryDamagedValueIsSaidAndTheFileAsItWasIsKept) {
    std::string m;  // the machine's name in its keys
    {
        // Started only to learn the scene name that prefixes the per-machine keys; it ends before
        // the first damaged store is set.
        HeadlessGame game;
        m = SceneManager::GetActiveScene().name();
    }
    // The four numbers are what play must start from. Unreadable coins fall back to 100000 but
    // negative ones to 0, 99999999 free spins are cut to 10000, and a pending spin whose number
    // does not read still returns its bet: 1000 + 20 = 1020.
    const struct Case {
        const char* what;
        std::string key;
        std::string sql;  // applied to a store that holds 1 000 coins, level 3
        int coins, level, freeSpins, mini;
        const char* said;  // in the notice
    } cases[] = {
        {"text for coins", "tv_slot_coins", "UPDATE prefs SET value = 'abc' WHERE key = 'tv_slot_coins'",
         100000, 3, 0, 10, "the text \"abc\" where an int belongs -> 100 000 coins"},
        {"a real for coins", "tv_slot_coins", "UPDATE prefs SET value = 1.5 WHERE key = 'tv_slot_coins'",
         100000, 3, 0, 10, "a real number"},
        {"NULL for coins", "tv_slot_coins", "UPDATE prefs SET value = NULL WHERE key = 'tv_slot_coins'",
         100000, 3, 0, 10, "nothing (NULL)"},
        {"a blob for coins", "tv_slot_coins", "UPDATE prefs SET value = x'00ff' WHERE key = 'tv_slot_coins'",
         100000, 3, 0, 10, "binary data"},
        {"coins past the int range", "tv_slot_coins",
         "UPDATE prefs SET value = 4294967296 WHERE key = 'tv_slot_coins'", 100000, 3, 0, 10,
         "past the int range"},
        {"negative coins", "tv_slot_coins", "UPDATE prefs SET value = -5 WHERE key = 'tv_slot_coins'", 0, 3,
         0, 10, "a negative number (-5) -> 0"},
        {"a level that is text", "tv_slot_level", "UPDATE prefs SET value = 'x' WHERE key = 'tv_slot_level'",
         1000, 0, 0, 10, "-> level 0"},
        {"free spins beyond any machine", m + "_tv_slot_freespins",
         "INSERT INTO prefs VALUES('" + m + "_tv_slot_freespins', 0, 99999999)", 1000, 3, 10000, 10,
         "99999999 free spins"},
        {"a negative jackpot", m + "_tv_slot_minijackpot",
         "INSERT INTO prefs VALUES('" + m + "_tv_slot_minijackpot', 0, -7)", 1000, 3, 0, 10,
         "a negative jackpot (-7)"},
        {"a pending spin that does not read gives its bet back", m + "_tv_slot_spin",
         "INSERT INTO prefs VALUES('" + m +
             "_tv_slot_spin', 2, '{\"state\":\"pending\",\"bet\":20,\"number\":\"x\"}')",
         1020, 3, 0, 10, "its bet of 20 coins given back"},
        {"a pending spin with a number past its field gives its bet back", m + "_tv_slot_spin",
         "INSERT INTO prefs VALUES('" + m +
             "_tv_slot_spin', 2, '{\"state\":\"pending\",\"bet\":20,\"number\":1e30}')",
         1020, 3, 0, 10, "its bet of 20 coins given back"},
        {"totals that do not read", m + "_tv_slot_ledger",
         "INSERT INTO prefs VALUES('" + m + "_tv_slot_ledger', 2, '{nonsense')", 1000, 3, 0, 10,
         "totals counted from zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string path = dir.File("prefs.db");
        {
            SqlitePrefs make(path);
            make.SetInt("tv_slot_coins", 1000);
            make.SetInt("tv_slot_level", 3);
        }
        RunSqlOn(path, c.sql);
        // Taken before the store opens, because play then writes over the value; the copy is
        // compared with it below.
        const std::string damaged = ValueIn(path, c.key);
        PrefsDamage::Clear();
        SqlitePrefs store(path);
        SetPrefs(&store);
        std::string notice;
        {
            LedgerRun run(eval);
            run.game.RunFrames(2);
            EXPECT_EQ(run.player->Coins(), c.coins);
            EXPECT_EQ(run.player->Level(), c.level);
            EXPECT_EQ(run.controls->FreeSpins(), c.freeSpins);
            EXPECT_EQ(run.controls->MiniJackPot(), c.mini);
            notice = PrefsDamage::TakeNotice();
            EXPECT_FALSE(PrefsDamage::Pending()) << "told once";
            // a second scene (the next machine, the lobby) reads what the first one stored
            run.player->AddCoins(1);
            run.game.RunFrames(1);
        }
        std::string said;  // what was found and what is used, as the log has it
        // Joined the way the table writes it, so an expected text such as "a negative number (-5)
        // -> 0" can span both halves.
        for (const auto& v : PrefsDamage::Values())
            if (v.key == c.key) said = v.found + " -> " + v.used;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(notice.find(c.key + " -> "), std::string::npos) << notice;
        ASSERT_FALSE(PrefsDamage::Copy().empty());
        EXPECT_NE(notice.find(fs::path(PrefsDamage::Copy()).filename().string()), std::string::npos)
            << notice;
        EXPECT_EQ(ValueIn(PrefsDamage::Copy(), c.key), damaged) << "the copy holds what was there";
        SetPrefs(nullptr);
        SqlitePrefs again(path);
        // The added coin shows that a write took place: the case with text for coins gives 100000
        // + 1 = 100001, read back as a plain int through a second store on the same file.
        EXPECT_EQ(again.GetInt("tv_slot_coins", -1), c.coins + 1);
        EXPECT_TRUE(again.Damaged("tv_slot_coins").empty());
    }
}

// SQLite itself accepts an empty file as a new database, so without a check of its own the store
// would start afresh and say nothing of the loss.
TEST_F(LedgerDamage, AFileOfNoneOrOneByteIsKeptAsideAndSaidNotTakenAsNew) {
    for (const std::string& bytes : {std::string(), std::string("x")}) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        ScratchDir dir;
        const std::string path = dir.File("prefs.db");
        std::ofstream(path, std::ios::binary) << bytes;
        PrefsDamage::Clear();
        SqlitePrefs store(path);
        EXPECT_TRUE(store.IsOpen());
        const std::string notice = PrefsDamage::TakeNotice();
        EXPECT_NE(notice.find("Your save file was damaged"), std::string::npos) << notice;
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) {
                ++aside;
                EXPECT_EQ(fs::file_size(e.path()), bytes.size());
                EXPECT_NE(notice.find(e.path().filename().string()), std::string::npos) << notice;
            }
        EXPECT_EQ(aside, 1);
    }
}

TEST_F(LedgerDamage, AStoreThatCannotBeUsedIsSaidBeforeTheFirstSpin) {
    ScratchDir dir;
    // A directory at the path cannot be opened as a database, so the store stays closed. No game
    // is needed, as the notice is ready once the constructor returns.
    fs::create_directory(dir.File("prefs.db"));
    PrefsDamage::Clear();
    SqlitePrefs store(dir.File("prefs.db"));
    EXPECT_FALSE(store.IsOpen());
    const std::string notice = PrefsDamage::TakeNotice();
    EXPECT_NE(notice.find("Your coins cannot be saved"), std::string::npos) << notice;
    EXPECT_NE(notice.find("Nothing you play now is kept"), std::string::npos) << notice;
}

}  // namespace
}  // namespace Tarvo
