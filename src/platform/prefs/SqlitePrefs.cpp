/*
 * Keeps key/value settings in one SQLite file with a full copy in memory, so gets are answered
 * from the copy and each change also goes to the file. Open runs TryOpen, which checks the file,
 * prepares the long-lived statements and loads the rows; a damaged file is moved aside and the
 * open is tried once more. Single sets change memory first and then the file, while Commit and
 * Credit write the file in one transaction first and touch memory after it succeeds. A null db is
 * the shared sign that no file is in use, and then the values live in memory alone. Failed writes
 * leave their reason in `refused`, which a later write that goes through clears.
 */
#include "platform/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsDamage.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"

namespace Tarvo {
namespace {

// The layout this code reads and writes; a file with another user_version is not ours.
constexpr int LayoutVersion = 1;
// The user_version written here has to stay equal to LayoutVersion, or a store just made would be
// taken for another layout at its next open. The value column has no declared type, so SQLite
// keeps each value in the storage class it was bound with, which Load relies on when it checks
// rows.
constexpr const char* CreateLayout =
    "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value) WITHOUT ROWID; PRAGMA user_version=1; COMMIT";

// The type column. Floats are stored as their 32 bits in an integer, so every float (NaN payloads and
// -0 included) comes back bit for bit; SQLite's REAL would turn NaN into NULL.
enum ValueType : int { IntType = 0, FloatType = 1, StringType = 2 };

// Damaged makes Open move the file aside and try once more with a fresh one. Unusable (locked, no
// permission, disk trouble) leaves the file where it is, since its content may be fine, and Open
// falls back to memory.
enum class Outcome { Ok, Damaged, Unusable };

Outcome Classify(int rc) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged : Outcome::Unusable;
}

// One line each, even when SQLite's report spans several.
void LogLine(std::string line) {
    std::replace(line.begin(), line.end(), '\n', ' ');
    Log::Write("Preferences: " + line);
}

// What a refused write means for the player.
std::string ReasonOf(int rc) {
    // Expects an extended code, as the callers take from sqlite3_extended_errcode: the switch
    // needs just the primary part, but the I/O case looks at the whole.
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "the save file cannot be written";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the save file is in use by another program";
        case SQLITE_IOERR:
            // Compared unmasked, because the primary code SQLITE_IOERR does not tell a failed
            // write from a failed read.
            return (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC) ? "the save file cannot be written"
                                                                          : "the save file cannot be read";
        default:
            return std::string("the save file refused it (") + sqlite3_errstr(rc) + ")";
    }
}

std::string TimestampForFileName() {
    DateTime now = WallClock().Now();
    char buf[32];
    // Uses digits and one dash, with no colons, so the text can stand in a file name on any
    // platform. It is exact to one second, so two calls may give the same text, and the callers
    // add a number when the name is taken.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return buf;
}

}  // namespace

struct SqlitePrefs::Impl {
    // Answers the gets and HasKey, and outlives the connection: CloseDb does not touch it.
    MemoryPrefs values;
    std::string path;
    // Null while no file is in use; the writing methods test it before they touch a statement.
    sqlite3* db = nullptr;
    // The four statements are prepared by TryOpen, reused for each call and finalized by CloseDb.
    // Whoever steps one resets it afterwards, so the next user finds it ready.
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* select = nullptr;
    std::string problem;  // why the last attempt failed, for the log
    std::string refused;  // why the last write failed, for the player; empty after one that went through
    // Keyed by entry name, with std::less<> so a string_view can be looked up without building a
    // string. An entry leaves when its key is written again.
    std::map<std::string, std::string, std::less<>> damaged;  // rows that did not read, what they held
    std::string movedTo;                                      // where a damaged file went at the open

    ~Impl() { CloseDb(); }

    void CloseDb() {
        // Statements go before the connection, because sqlite3_close refuses to close while any is
        // left. Finalizing a null statement does nothing, so this may run twice or after an open
        // that stopped halfway.
        for (sqlite3_stmt** s : {&upsert, &remove, &removeAll, &select}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    Outcome Fail(int rc, const std::string& what) {
        // Reads the connection's latest error, so it has to be called before another SQLite call
        // on db replaces it. Without a connection the code's general text has to do.
        problem = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        return Classify(rc);
    }

    Outcome Exec(const char* sql) {
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Outcome::Ok : Fail(rc, sql);
    }

    // Runs a one-row query and gives its first column as text.
    Outcome QueryText(const char* sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, sql);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            // Copied here because SQLite frees the column's text when the statement is finalized.
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
        // Fail comes before the finalize so that the message still belongs to this query.
        Outcome o = rc == SQLITE_OK ? Outcome::Ok : Fail(rc, sql);
        sqlite3_finalize(st);
        return o;
    }

    Outcome Prepare(const char* sql, sqlite3_stmt** st) {
        // The persistent flag tells SQLite that the statement will be kept for long, so it does
        // not draw on memory meant for short-lived ones.
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
        if (rc == SQLITE_OK) return Outcome::Ok;
        // A statement that does not fit the tables (a missing column, no unique key) means another layout.
        Outcome o = Fail(rc, "unexpected layout");
        // The plain SQLITE_ERROR would be Unusable to Classify; here it is turned into Damaged so
        // that Open replaces the file. Other codes, such as a busy file, keep their own outcome.
        return (rc & 0xff) == SQLITE_ERROR ? Outcome::Damaged : o;
    }

    // A new store is made whole beside its place and then moved there, so a kill while it is made never
    // leaves an empty file at the path: an empty file there is damage, never a store starting.
    void CreateFresh() {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (fs::exists(path, ec)) return;
        const std::string fresh = path + ".new";
        // Leftovers of an attempt that was killed are cleared first, so the new store is not built
        // on a half-made file or an old log.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(fresh + suffix, ec);
        sqlite3* made = nullptr;
        // Each step runs only if those before it worked. A failure is not reported from here:
        // TryOpen goes on and meets the missing file itself, with an open that may create it.
        bool ok = sqlite3_open_v2(fresh.c_str(), &made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr) == SQLITE_OK;
        ok = ok && sqlite3_exec(made, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = ok && sqlite3_exec(made, CreateLayout, nullptr, nullptr, nullptr) == SQLITE_OK;
        // A failed open can still hand back a connection, so it is closed whatever `ok` says.
        // Closing also has to come before the rename, so that the file is complete on its own.
        if (made) sqlite3_close(made);  // the last connection folds the log into the file
        if (ok) fs::rename(fresh, path, ec);
        if (!ok || ec) fs::remove(fresh, ec);
    }

    // Stops at the first step that fails and leaves the connection and statements as they are, for
    // Open to release with CloseDb. Success means that the file passed its checks and its rows are
    // loaded.
    Outcome TryOpen() {
        CreateFresh();
        // SQLite takes an empty file for a new store; no store of ours is ever smaller than a page.
        std::error_code sizeError;
        const auto bytes = std::filesystem::file_size(path, sizeError);
        // 512 bytes is SQLite's smallest page. A file of 0 bytes stops here as Damaged, while a
        // missing file sets sizeError and goes on to the open below.
        if (!sizeError && bytes < 512) {
            problem = "the file is only " + std::to_string(bytes) + " bytes long";
            return Outcome::Damaged;
        }
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "cannot open");
        // Waits up to two seconds for another connection's lock before a call gives up with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db, 2000);

        std::string check;
        if (Outcome o = QueryText("PRAGMA quick_check", check); o != Outcome::Ok) return o;
        if (check != "ok") {
            problem = "integrity check failed: " + check;
            return Outcome::Damaged;
        }
        std::string mode;
        if (Outcome o = QueryText("PRAGMA journal_mode=WAL", mode); o != Outcome::Ok) return o;
        if (mode != "wal") LogLine("WAL mode refused for " + path + " (journal mode " + mode + ")");
        // With WAL, NORMAL keeps every commit across a crash or kill of the process; only a power cut may
        // lose the last few, never the file's consistency.
        if (Outcome o = Exec("PRAGMA synchronous=NORMAL"); o != Outcome::Ok) return o;

        std::string objects, version;
        if (Outcome o = QueryText("SELECT count(*) FROM sqlite_schema", objects); o != Outcome::Ok) return o;
        if (Outcome o = QueryText("PRAGMA user_version", version); o != Outcome::Ok) return o;
        // A database without any table or index is new and gets the layout. Otherwise the version
        // must match: a file at version 2 is reported as "unexpected layout (version 2)" and
        // counts as Damaged.
        if (objects == "0") {
            Outcome o = Exec(CreateLayout);
            if (o != Outcome::Ok) return o;
        } else if (version != std::to_string(LayoutVersion)) {
            problem = "unexpected layout (version " + version + ")";
            return Outcome::Damaged;
        }

        // Type and value are replaced together, so a key may change its type from one write to the
        // next without leaving a mismatched row.
        if (Outcome o = Prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                &upsert);
            o != Outcome::Ok)
            return o;
        if (Outcome o = Prepare("DELETE FROM prefs WHERE key = ?1", &remove); o != Outcome::Ok) return o;
        if (Outcome o = Prepare("DELETE FROM prefs", &removeAll); o != Outcome::Ok) return o;
        if (Outcome o = Prepare("SELECT type, value FROM prefs WHERE key = ?1", &select); o != Outcome::Ok)
            return o;
        return Load();
    }

    // Fills `values` with the rows that fit their type and `damaged` with the rest. One bad row
    // does not fail the load; an error while stepping does, and Open then empties the values read
    // so far.
    Outcome Load() {
        sqlite3_stmt* st = nullptr;
        if (Outcome o = Prepare("SELECT key, type, value FROM prefs", &st); o != Outcome::Ok) return o;
        int rc, skipped = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // The view points into SQLite's row and holds until the next step, and the length is
            // taken after the text, the order SQLite asks for. The `damaged` map gets a string of
            // its own.
            auto key = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
            int type = sqlite3_column_int(st, 1);
            int storage = sqlite3_column_type(st, 2);
            sqlite3_int64 n = storage == SQLITE_INTEGER ? sqlite3_column_int64(st, 2) : -1;
            // The range is checked before the cast: a stored 3000000000 does not fit an int and is
            // recorded as damaged instead of wrapping to a wrong number.
            if (type == IntType && storage == SQLITE_INTEGER && n >= INT_MIN && n <= INT_MAX) {
                values.Set(key, static_cast<int>(n));
            } else if (type == FloatType && storage == SQLITE_INTEGER && n >= 0 && n <= UINT32_MAX) {
                values.Set(key, std::bit_cast<float>(static_cast<std::uint32_t>(n)));
            } else if (type == StringType && storage == SQLITE_TEXT) {
                const unsigned char* text = sqlite3_column_text(st, 2);
                values.Set(key, std::string(reinterpret_cast<const char*>(text),
                                            static_cast<std::size_t>(sqlite3_column_bytes(st, 2))));
            } else {
                skipped++;
                // The key is left out of `values`, so gets return the caller's default, and the
                // row itself stays in the file.
                damaged[std::string(key)] = Describe(type, storage, st);
            }
        }
        Outcome o = rc == SQLITE_DONE ? Outcome::Ok : Fail(rc, "reading");
        sqlite3_finalize(st);
        if (o == Outcome::Ok && skipped > 0)
            LogLine("skipped " + std::to_string(skipped) + " unreadable entries in " + path);
        return o;
    }

    // What a row that does not fit its type holds, in words.
    static std::string Describe(int type, int storage, sqlite3_stmt* st) {
        // Reads column 2 of Load's row, so it belongs to that query. An int row holding the text
        // abc gives: the text "abc" where an int belongs.
        const char* wanted = type == IntType ? "an int" : type == FloatType ? "a float" : "a text";
        std::string found;
        switch (storage) {
            case SQLITE_NULL:
                found = "nothing (NULL)";
                break;
            case SQLITE_BLOB:
                found = "binary data";
                break;
            case SQLITE_FLOAT:
                found = "a real number (" + std::to_string(sqlite3_column_double(st, 2)) + ")";
                break;
            case SQLITE_TEXT: {
                std::string text(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
                if (text.size() > 20) text = text.substr(0, 20) + "...";
                found = "the text \"" + text + "\"";
                break;
            }
            default:
                found = "the number " + std::to_string(sqlite3_column_int64(st, 2));
                // An integer in an int row gets here just when it failed the range check, so the
                // usual "where an int belongs" would mislead.
                if (type == IntType) return found + " (past the int range)";
        }
        if (type != IntType && type != FloatType && type != StringType) return found + " of an unknown type";
        return found + " where " + wanted + " belongs";
    }

    // A copy of the file as it stands, made by SQLite so the write-ahead log is in it; the path, or empty.
    std::string CopyAside() {
        if (!db) return {};
        std::string copy = path + ".damaged-" + TimestampForFileName();
        std::error_code ec;
        // The first name has no number and the next ones end in -2, -3 and so on. VACUUM INTO
        // refuses a target that already holds data, so a free name is needed.
        for (int n = 2; std::filesystem::exists(copy, ec); n++)
            copy = path + ".damaged-" + TimestampForFileName() + "-" + std::to_string(n);
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
            rc = sqlite3_step(st);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE && rc != SQLITE_OK) {
            LogLine("cannot keep a copy of " + path + ": " + sqlite3_errmsg(db));
            return {};
        }
        return copy;
    }

    // Moves the damaged file, with its journal files, out of the way so a fresh store can take its place.
    bool MoveAside() {
        namespace fs = std::filesystem;
        // The connection must be closed before this runs, as Open does, since files are renamed
        // under it.
        std::string aside = path + ".damaged-" + TimestampForFileName();
        std::error_code ec;
        for (int n = 2; fs::exists(aside, ec); n++)
            aside = path + ".damaged-" + TimestampForFileName() + "-" + std::to_string(n);
        // The main file goes first: if it cannot be moved, nothing has changed yet and Open gives
        // up on the file.
        fs::rename(path, aside, ec);
        if (ec) {
            LogLine(path + " is damaged (" + problem + ") and cannot be moved aside: " + ec.message());
            return false;
        }
        // A stale write-ahead log must never be replayed into the fresh file.
        for (const char* suffix : {"-wal", "-journal"}) {
            // The log keeps the same new stem, so SQLite still finds it beside the damaged file.
            // If it cannot be moved it is deleted.
            if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
            if (ec) fs::remove(path + suffix, ec);
        }
        // The shared-memory file is just an index of the log that SQLite rebuilds, so it is not
        // worth keeping.
        fs::remove(path + "-shm", ec);
        LogLine(path + " is damaged (" + problem + "); moved it to " + aside + " and starting with defaults");
        movedTo = aside;
        return true;
    }

    // Binds a write of one key (an empty value deletes it) to its statement, for the caller to step. The
    // statement reads key and value where they are: both must outlive the step.
    sqlite3_stmt* Bind(std::string_view key, const PrefsBatch::Value* value) {
        // A null value picks the delete statement, which has the key as its one parameter.
        sqlite3_stmt* st = value ? upsert : remove;
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!value) return st;
        if (auto* i = std::get_if<int>(value)) {
            sqlite3_bind_int(st, 2, IntType);
            sqlite3_bind_int(st, 3, *i);
        } else if (auto* f = std::get_if<float>(value)) {
            sqlite3_bind_int(st, 2, FloatType);
            // The bits need 64-bit binding: -1.0f is 3212836864, which as an int would turn
            // negative and be refused by Load.
            sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_int(st, 2, StringType);
            sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return st;
    }

    void Save(std::string_view key, const PrefsBatch::Value& value) {
        // With no transaction open, the one step in Finish commits by itself. The caller's key and
        // value live until this returns, which covers that step.
        if (db) Finish(Bind(key, &value), key, "save");
    }

    // Rolls back the open transaction, if any, and says why it failed.
    bool FailBatch(std::size_t entries, const std::string& what) {
        // Both the reason and the message are read before the ROLLBACK, which would replace the
        // connection's last error.
        refused = ReasonOf(sqlite3_extended_errcode(db));
        LogLine("could not save a batch of " + std::to_string(entries) + " entries (" + what + ") in " +
                path + ": " + sqlite3_errmsg(db) + "; none of them is stored");
        // Autocommit is on when BEGIN itself failed or when SQLite has already rolled back on its
        // own, as it may on a full disk; a ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    // Steps every entry inside the open transaction; the name of the first that fails in `failed`.
    bool WriteEntries(const PrefsBatch& batch, std::string& failed) {
        // Entries are written in batch order, so a later one for the same key wins. It stops at
        // the first failure and leaves the rollback to the caller.
        for (const auto& e : batch.entries()) {
            sqlite3_stmt* st = Bind(e.key, e.value ? &*e.value : nullptr);
            int rc = sqlite3_step(st);
            sqlite3_reset(st);
            // Drops the pointers into the batch's strings, which may be gone before the statement
            // is used again.
            sqlite3_clear_bindings(st);
            if (rc != SQLITE_DONE) {
                failed = "\"" + e.key + "\"";
                return false;
            }
        }
        return true;
    }

    // One transaction for the whole batch; on any failure it is rolled back and the file keeps what it had.
    bool WriteBatch(const PrefsBatch& batch) {
        const std::size_t n = batch.entries().size();
        // IMMEDIATE takes the write lock at the start, so another writer shows up here and not
        // halfway through the entries. Memory is left to Commit.
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return FailBatch(n, "begin");
        std::string failed;
        if (!WriteEntries(batch, failed)) return FailBatch(n, failed);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return FailBatch(n, "commit");
        refused.clear();
        return true;
    }

    // The int stored under key as the file holds it now: nullopt when it is missing, `damaged` set when a
    // row is there that is no int.
    std::optional<int> ReadIntFromFile(const std::string& key, bool& damaged, bool& failed) {
        // The parameter `damaged` hides the member of that name. The result is a number, or
        // nullopt with both flags false for a missing key, `damaged` for an unfit row, or `failed`
        // for a read error.
        damaged = failed = false;
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::optional<int> out;
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            const bool isInt =
                sqlite3_column_int(select, 0) == IntType && sqlite3_column_type(select, 1) == SQLITE_INTEGER;
            const sqlite3_int64 n = isInt ? sqlite3_column_int64(select, 1) : 0;
            if (isInt && n >= INT_MIN && n <= INT_MAX)
                out = static_cast<int>(n);
            else
                damaged = true;
        } else if (rc != SQLITE_DONE) {
            failed = true;
        }
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
        return out;
    }

    // The credit's read, check and write in one immediate transaction: no other connection writes between.
    CreditResult CreditInFile(const PrefsCredit& c, std::size_t entries) {
        // Rolls back and answers with the balance in memory, which a failed credit has not
        // changed.
        auto fail = [&](const std::string& what) {
            FailBatch(entries, what);
            return CreditResult{CreditResult::Failed, values.GetInt(c.coinsKey, c.absent)};
        };
        // Ends the transaction before anything was written, so the rollback just gives up the
        // lock.
        auto refuse = [&](CreditResult r) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return r;
        };
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
        bool badRow = false, failed = false;
        // A row under onceKey, whatever its type, means the credit was made before. The key is
        // just looked up here; its row is written only if `with` carries it. An empty onceKey
        // skips the test.
        if (!c.onceKey.empty()) {
            sqlite3_reset(select);
            sqlite3_bind_text(select, 1, c.onceKey.data(), static_cast<int>(c.onceKey.size()), SQLITE_STATIC);
            const int rc = sqlite3_step(select);
            sqlite3_reset(select);
            sqlite3_clear_bindings(select);
            if (rc == SQLITE_ROW)
                return refuse({CreditResult::AlreadyCredited, values.GetInt(c.coinsKey, c.absent)});
            if (rc != SQLITE_DONE) return fail("\"" + c.onceKey + "\"");
        }
        // A copy, since the credit is const and the new balance has to join its entries in the
        // same transaction.
        PrefsBatch batch = c.with;
        int balance = 0;
        if (!c.coinsKey.empty()) {
            // Read from the file and not from `values`, because another connection may have
            // changed the balance since the load.
            const std::optional<int> found = ReadIntFromFile(c.coinsKey, badRow, failed);
            if (failed) return fail("\"" + c.coinsKey + "\"");
            if (badRow) {
                refused = "the coin balance in the save file does not read";
                LogLine("not crediting " + std::to_string(c.coins) + " coins: \"" + c.coinsKey + "\" in " +
                        path + " holds no whole number");
                return refuse({CreditResult::Failed, values.GetInt(c.coinsKey, c.absent)});
            }
            // Added in 64 bits so the sum cannot overflow, with negative coins counting as zero. A
            // missing balance with absent 100 and 50 coins gives 150; 2147483600 plus 100 is past
            // INT_MAX, so the credit is refused as TooLarge and the old balance is returned.
            const std::int64_t sum = std::int64_t{found.value_or(c.absent)} + std::max(0, c.coins);
            if (sum > INT_MAX) return refuse({CreditResult::TooLarge, found.value_or(c.absent)});
            balance = static_cast<int>(sum);
            batch.SetInt(c.coinsKey, balance);
        }
        std::string what;
        if (!WriteEntries(batch, what)) return fail(what);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
        refused.clear();
        // Memory follows only after the COMMIT, so a failure above leaves it as it was.
        for (const auto& e : batch.entries()) Overwritten(e.key);
        values.Commit(batch);
        return {CreditResult::Credited, balance};
    }

    void Overwritten(std::string_view key) {
        if (auto it = damaged.find(key); it != damaged.end()) damaged.erase(it);
    }

    void Finish(sqlite3_stmt* st, std::string_view key, const char* what) {
        // Steps a statement that Bind prepared, or removeAll, which takes no parameters. A failure
        // is not returned: it is found in the log and in `refused`, while `values` already holds
        // the change.
        int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            refused = ReasonOf(sqlite3_extended_errcode(db));
            LogLine(std::string("could not ") + what + " \"" + std::string(key) + "\" in " + path + ": " +
                    sqlite3_errmsg(db));
        } else {
            refused.clear();
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

// Starts without a file: until Open succeeds, sets and gets work on memory.
SqlitePrefs::SqlitePrefs() : impl_(std::make_unique<Impl>()) {}

// Open's result is dropped here, so the caller has IsOpen to tell whether a file is in use.
SqlitePrefs::SqlitePrefs(const std::string& path) : SqlitePrefs() { Open(path); }

// Defined here because unique_ptr needs the complete Impl to delete it.
SqlitePrefs::~SqlitePrefs() = default;

bool SqlitePrefs::Open(const std::string& path) {
    // The old connection is closed before its path and values are replaced, so the object can be
    // opened again on another file.
    Close();
    Impl& s = *impl_;
    s.values.DeleteAll();
    s.damaged.clear();
    s.movedTo.clear();
    s.path = path;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        LogLine("cannot create the folder of " + path + ": " + ec.message() +
                "; values are kept for this run only");
        PrefsDamage::Problem("Your coins cannot be saved: the folder of " + path + " cannot be made (" +
                             ec.message() + "). Nothing you play now is kept.");
        return false;
    }
    Outcome o = s.TryOpen();
    if (o == Outcome::Damaged) {
        // Closing releases the file before it is moved, and the values go because a load may have
        // stopped partway. There is one retry: if the fresh file fails as well, the branch below
        // gives up.
        s.CloseDb();
        s.values.DeleteAll();
        if (s.MoveAside()) o = s.TryOpen();
    }
    if (o != Outcome::Ok) {
        LogLine("cannot use " + path + " (" + s.problem + "); values are kept for this run only");
        PrefsDamage::Problem("Your coins cannot be saved: " + path + " cannot be used (" + s.problem +
                             "). Nothing you play now is kept.");
        s.CloseDb();
        s.values.DeleteAll();
        return false;
    }
    // TryOpen does not touch `problem` when it succeeds, so it still names the damage found by the
    // first attempt.
    if (!s.movedTo.empty())
        PrefsDamage::Problem("Your save file was damaged (" + s.problem + "). It is kept as " +
                             std::filesystem::path(s.movedTo).filename().string() +
                             " and play starts afresh.");
    // SQLite may open a write-protected file for reading even when asked for both, so a successful
    // open does not prove that saves will work.
    if (sqlite3_db_readonly(s.db, "main") == 1)
        PrefsDamage::Problem("Your save file cannot be written: nothing you play now is kept (" + path +
                             ").");
    if (!s.damaged.empty()) {
        // The copy is made before the caller can write, while the unreadable rows are still in the
        // file.
        PrefsDamage::Kept(s.CopyAside());
        for (const auto& [key, found] : s.damaged) PrefsDamage::Report(key, found, "its default");
    }
    return true;
}

// The values stay in memory, so gets go on working and later sets reach memory alone.
void SqlitePrefs::Close() { impl_->CloseDb(); }

bool SqlitePrefs::IsOpen() const { return impl_->db != nullptr; }

int SqlitePrefs::GetInt(std::string_view key, int defaultValue) {
    return impl_->values.GetInt(key, defaultValue);
}

float SqlitePrefs::GetFloat(std::string_view key, float defaultValue) {
    return impl_->values.GetFloat(key, defaultValue);
}

std::string SqlitePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return impl_->values.GetString(key, defaultValue);
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
    impl_->Overwritten(key);
    // Memory changes before the file, so the new value counts for this run even when the file
    // refuses it; Problem then tells why.
    impl_->values.SetInt(key, value);
    impl_->Save(key, value);
}

void SqlitePrefs::SetFloat(std::string_view key, float value) {
    impl_->Overwritten(key);
    impl_->values.SetFloat(key, value);
    impl_->Save(key, value);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    impl_->Overwritten(key);
    impl_->values.SetString(key, value);
    // The temporary string lives until Save returns, which is past the step that reads it.
    impl_->Save(key, std::string(value));
}

bool SqlitePrefs::HasKey(std::string_view key) { return impl_->values.HasKey(key); }

void SqlitePrefs::DeleteKey(std::string_view key) {
    Impl& s = *impl_;
    s.Overwritten(key);
    if (!s.values.HasKey(key)) return;
    s.values.DeleteKey(key);
    if (s.db) s.Finish(s.Bind(key, nullptr), key, "delete");
}

void SqlitePrefs::DeleteAll() {
    Impl& s = *impl_;
    s.values.DeleteAll();
    s.damaged.clear();
    if (s.db) s.Finish(s.removeAll, "every key", "delete");
}

bool SqlitePrefs::Commit(const PrefsBatch& batch) {
    Impl& s = *impl_;
    if (batch.Empty()) return true;
    // The file comes first, unlike in the single sets: if the transaction fails, memory keeps its
    // old values too, and the two still agree.
    if (s.db && !s.WriteBatch(batch)) return false;
    for (const auto& e : batch.entries()) s.Overwritten(e.key);
    return s.values.Commit(batch);
}

CreditResult SqlitePrefs::Credit(const PrefsCredit& credit) {
    Impl& s = *impl_;
    if (!s.db) return IPrefs::Credit(credit);  // this run's values only
    // The entry count is used just for the log line of a failure; the extra one stands for the
    // balance.
    return s.CreditInFile(credit, credit.with.entries().size() + 1);
}

// Speaks of the latest write, not of a failed Open, whose reason goes to the log and to
// PrefsDamage.
std::string SqlitePrefs::Problem() const { return impl_->refused; }

std::string SqlitePrefs::Damaged(std::string_view key) const {
    auto it = impl_->damaged.find(key);
    // An empty text means that no damage is on record for the key: its row was read, was missing,
    // or has been overwritten since.
    return it == impl_->damaged.end() ? std::string() : it->second;
}

std::string SqlitePrefs::KeepCopy() { return impl_->CopyAside(); }

}  // namespace Tarvo
