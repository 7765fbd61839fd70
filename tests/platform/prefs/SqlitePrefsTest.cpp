/*
 * Holds the SQLite preference store to its promises on real files in scratch folders: values
 * survive a reopen, a damaged or foreign file gives way to a fresh one, an unusable path leaves a
 * store that works in memory, and batches and credits land whole or not at all. Many tests look
 * from both sides, with a raw SQLite connection or a second store reading or changing the file
 * while the first is open, which shows what is on disk and not just what the store remembers. The
 * last test kills a writing process repeatedly and examines what it left.
 */
#include "platform/prefs/SqlitePrefs.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/ReportingChild.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

// A file that does not open reads as an empty string, so a check that a log no longer holds
// certain text also passes when the log is gone.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on the file directly, as another program would.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, and needs it to return void; the calling test
    // carries on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives the first column of the first row as text, or an empty string when the file does not open,
// the SQL does not compile or there is no row.
std::string QueryText(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // sqlite3_close refuses while a statement is still open, so the statement goes first;
        // finalizing a null one does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

std::vector<std::string> DamagedCopies(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(e.path().filename().string());
    // Directory order is unspecified. Sorted, a moved file comes before its own log, whose name is
    // the same with -wal added, so index 0 is the database.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(SqlitePrefs, FloatsComeBackBitForBit) {
    const std::uint32_t bits[] = {
        0x00000000, 0x80000000,  // +0, -0
        0x3f8ccccd,              // 1.1f
        0x00000001,              // the smallest subnormal
        0x7f7fffff, 0xff7fffff,  // largest finite
        0x7f800000, 0xff800000,  // infinities
        0x7fc12345, 0xffc00001,  // quiet NaNs with payloads
        0x7fa00001,              // a signalling NaN
    };
    ScratchDir dir;
    {
        // The inner block closes this store, so the values below come from the file through a new
        // one.
        SqlitePrefs p(dir.File("prefs.db"));
        for (auto b : bits) p.SetFloat(std::to_string(b), std::bit_cast<float>(b));
    }
    SqlitePrefs p(dir.File("prefs.db"));
    // Bits are compared, not floats: a NaN never equals itself, and -0 equals +0 although their
    // bits differ.
    for (auto b : bits)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.GetFloat(std::to_string(b))), b) << std::hex << b;
}

TEST(SqlitePrefs, OneRowPerKeyWithItsTypeInAWalFileInNewFolders) {
    ScratchDir dir;
    const std::string path = dir.File("a/b/prefs.db");
    SqlitePrefs p;
    ASSERT_TRUE(p.Open(path));
    p.SetInt("tv_slot_coins", 10);
    p.SetInt("tv_slot_coins", 20);
    p.SetFloat("tv_volume", 0.5f);
    p.SetString("Account", "0x1");
    // Committed before Set returns: another connection sees it while the store is still open.
    EXPECT_EQ(QueryText(path, "SELECT value FROM prefs WHERE key = 'tv_slot_coins' AND type = 0"), "20");
    // Four sets on three keys leave three rows, as the second set of the coins replaced the first.
    EXPECT_EQ(QueryText(path, "SELECT count(*) FROM prefs"), "3");
    EXPECT_EQ(QueryText(path, "PRAGMA journal_mode"), "wal");
}

// One way to spoil a file: `make` gets a path where nothing exists yet and leaves the bad file
// there.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};

TEST(SqlitePrefs, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const Damage damages[] = {
        {"text file", [](const std::string& path) { WriteFile(path, "coins=100\nlevel=3\n"); }},
        {"corrupt pages",
         [](const std::string& path) {
             {
                 // Closing the last connection moves the log's contents into the main file, so the
                 // bytes read below hold all the rows. 2000 values of 100 bytes come to over
                 // 200,000 bytes, well past the five pages asked for.
                 SqlitePrefs p(path);
                 for (int i = 0; i < 2000; i++) p.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             std::string bytes = ReadFile(path);
             ASSERT_GT(bytes.size(), 5 * 4096u);
             // Overwrites 200 bytes from offset 12288, the start of the fourth 4096-byte block.
             // The header in the first block stays whole, so the file still begins like a sound
             // database.
             std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 3 * 4096 + 200, '\xff');
             WriteFile(path, bytes);
         }},
        {"truncated",
         [](const std::string& path) {
             {
                 SqlitePrefs p(path);
                 for (int i = 0; i < 2000; i++) p.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             // The header survives the cut, but half of the pages it accounts for are gone.
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"another program's database",
         [](const std::string& path) { RunSql(path, "CREATE TABLE scores(x);"); }},
        {"our table with other columns",
         [](const std::string& path) {
             RunSql(path, "CREATE TABLE prefs(name TEXT, data); PRAGMA user_version=1;");
         }},
        {"our table without a unique key",
         [](const std::string& path) {
             // The column names are right here, but nothing stops one key from having several
             // rows.
             RunSql(path, "CREATE TABLE prefs(key TEXT, type INTEGER, value); PRAGMA user_version=1;");
         }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        ScratchDir dir;
        const std::string path = dir.File("prefs.db");
        d.make(path);
        // Each case also gets a leftover log that does not belong to its file. The original bytes
        // are read before Open, which moves the file away.
        WriteFile(path + "-wal", "stale log");
        const std::string original = ReadFile(path);

        LogCapture log;
        SqlitePrefs p;
        ASSERT_TRUE(p.Open(path));
        EXPECT_TRUE(log.Contains(path + " is damaged")) << log.All();
        // Only the corrupt and the truncated file ever held key1; there this shows that no rows
        // were carried over.
        EXPECT_FALSE(p.HasKey("key1"));
        p.SetInt("tv_slot_coins", 77);

        auto copies = DamagedCopies(dir);
        ASSERT_GE(copies.size(), 1u);
        EXPECT_EQ(ReadFile(dir.File(copies[0])), original);
        // The old log goes with the file (or SQLite drops it); the fresh store never replays it.
        if (copies.size() > 1) {
            EXPECT_EQ(copies[1], copies[0] + "-wal");
        }
        EXPECT_LE(copies.size(), 2u);
        EXPECT_NE(ReadFile(path + "-wal"), "stale log");
        EXPECT_TRUE(log.Contains(dir.File(copies[0]))) << log.All();

        SqlitePrefs again(path);
        EXPECT_EQ(again.GetInt("tv_slot_coins"), 77);
    }
}

TEST(SqlitePrefs, UnusablePathKeepsValuesForTheRunWithoutTouchingIt) {
    ScratchDir dir;
    fs::create_directory(dir.File("prefs.db"));
    WriteFile(dir.File("file"), "x");
    // The first path is itself a folder, the second has a plain file where its folder should be.
    // Neither counts as damage, so nothing may be moved aside.
    for (const std::string& path : {dir.File("prefs.db"), dir.File("file/prefs.db")}) {
        SCOPED_TRACE(path);
        LogCapture log;
        SqlitePrefs p;
        EXPECT_FALSE(p.Open(path));
        EXPECT_FALSE(p.IsOpen());
        EXPECT_TRUE(log.Contains("values are kept for this run only")) << log.All();
        p.SetInt("tv_slot_coins", 5);
        EXPECT_EQ(p.GetInt("tv_slot_coins"), 5);
        EXPECT_TRUE(DamagedCopies(dir).empty());
    }
    EXPECT_TRUE(fs::is_directory(dir.File("prefs.db")));
}

TEST(SqlitePrefs, RowsThatDoNotFitTheirTypeReadAsMissing) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    { SqlitePrefs create(path); }
    // The second column is the type: 0 for an int, 1 for a float. 4294967296 is 2^32, too big for
    // a 32-bit int. A float row holding the number 1.5 is unreadable too: floats are kept in
    // another form, as SQLite would turn a NaN stored as a real number into NULL.
    RunSql(path,
           "INSERT INTO prefs VALUES('text as int', 0, 'x'), ('real as float', 1, 1.5), ('odd type', 7, 1), "
           "('too big', 0, 4294967296), ('fine', 0, 5);");
    LogCapture log;
    SqlitePrefs p(path);
    EXPECT_TRUE(log.Contains("skipped 4 unreadable entries")) << log.All();
    EXPECT_FALSE(p.HasKey("text as int"));
    EXPECT_EQ(p.GetInt("text as int", 9), 9);
    EXPECT_EQ(p.GetFloat("real as float", 2.0f), 2.0f);
    EXPECT_EQ(p.GetInt("too big", 3), 3);
    EXPECT_EQ(p.GetInt("fine"), 5);
    // Setting a key whose row was skipped has to replace that row, as the reopened store shows.
    p.SetInt("text as int", 1);
    EXPECT_EQ(SqlitePrefs(path).GetInt("text as int"), 1);
}

TEST(SqlitePrefs, WriteErrorsAreLoggedNotThrown) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    SqlitePrefs p(path);
    p.SetInt("tv_slot_coins", 1);
    // Dropping the table under the open store makes its next write and its next delete fail inside
    // SQLite.
    RunSql(path, "DROP TABLE prefs;");
    LogCapture log;
    EXPECT_NO_THROW(p.SetInt("tv_slot_coins", 2));
    EXPECT_NO_THROW(p.DeleteKey("tv_slot_coins"));
    EXPECT_TRUE(log.Contains("could not save \"tv_slot_coins\"")) << log.All();
    EXPECT_TRUE(log.Contains("could not delete \"tv_slot_coins\"")) << log.All();
}

TEST(SqlitePrefs, ABatchTheFileRefusesChangesNothingInMemoryOrOnDisk) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    SqlitePrefs p(path);
    p.SetInt("tv_slot_coins", 100);
    // another program makes the file refuse one entry, after the first has been written in the transaction
    RunSql(path,
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    PrefsBatch batch;
    batch.SetInt("tv_slot_coins", 150).SetString("0xhash", "credited").SetInt("poison", 1);
    LogCapture log;
    EXPECT_FALSE(p.Commit(batch));
    EXPECT_TRUE(log.Contains("none of them is stored")) << log.All();
    // Memory has to follow the file: this would read 150 if the batch had been applied in memory
    // before the commit succeeded.
    EXPECT_EQ(p.GetInt("tv_slot_coins"), 100);
    EXPECT_FALSE(p.HasKey("0xhash"));
    // the store goes on: single sets and later batches still land
    p.SetInt("tv_slot_coins", 101);
    // The trigger is still in place but refuses only the key poison, so this batch goes through.
    EXPECT_TRUE(p.Commit(PrefsBatch().SetInt("tv_slot_coins", 102).SetString("0xhash", "credited")));
    SqlitePrefs again(path);
    EXPECT_EQ(again.GetInt("tv_slot_coins"), 102);
    EXPECT_EQ(again.GetString("0xhash"), "credited");
    EXPECT_FALSE(again.HasKey("poison"));
}

// Another game on the same file (one that got past the lock) changes the balance behind this one's back:
// a credit adds to what the file holds, once per receipt mark, and refuses what the balance cannot hold.
TEST(SqlitePrefs, ACreditAddsToTheBalanceTheFileHoldsInOneTransaction) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    SqlitePrefs p(path);
    p.SetInt("tv_slot_coins", 100);
    // The store last wrote 100 and is not told of the change. Adding to the file's value gives 700
    // + 5000 = 5700; adding to the remembered one would give 5100.
    RunSql(path, "UPDATE prefs SET value = 700 WHERE key = 'tv_slot_coins';");
    PrefsCredit credit;
    credit.coinsKey = "tv_slot_coins";
    credit.coins = 5000;
    // The balance to start from when the file has no row for it: 100000 + 5000 gives the 105000
    // expected below.
    credit.absent = 100000;
    credit.onceKey = "tv_iap_credited_t1";
    // The mark is written together with the coins, so there can be no coins without a mark that
    // stops a second credit.
    credit.with.SetString("tv_iap_credited_t1", "500gold");
    const CreditResult r = p.Credit(credit);
    EXPECT_EQ(r.status, CreditResult::Credited);
    EXPECT_EQ(r.balance, 5700);
    EXPECT_EQ(p.GetInt("tv_slot_coins"), 5700);
    EXPECT_EQ(SqlitePrefs(path).GetInt("tv_slot_coins"), 5700);
    EXPECT_EQ(SqlitePrefs(path).GetString("tv_iap_credited_t1"), "500gold");

    EXPECT_EQ(p.Credit(credit).status, CreditResult::AlreadyCredited);
    // the mark written by the other game counts too, though this one never read it
    RunSql(path, "INSERT INTO prefs VALUES('tv_iap_credited_t2', 2, '500gold');");
    credit.onceKey = "tv_iap_credited_t2";
    EXPECT_EQ(p.Credit(credit).status, CreditResult::AlreadyCredited);
    EXPECT_EQ(SqlitePrefs(path).GetInt("tv_slot_coins"), 5700);

    // The order matters: the first case deletes the balance row and its credit puts one back,
    // which the UPDATE statements of the later cases need. In the second, 2147480000 + 5000 is
    // 2147485000, past the int limit of 2147483647.
    const struct {
        const char* what;
        const char* sql;
        CreditResult::Status status;
        int stored;  // the balance the file holds afterwards; -1: the row as it was
    } cases[] = {
        {"a missing balance starts from the default", "DELETE FROM prefs WHERE key = 'tv_slot_coins';",
         CreditResult::Credited, 105000},
        {"past the int range", "UPDATE prefs SET value = 2147480000 WHERE key = 'tv_slot_coins';",
         CreditResult::TooLarge, 2147480000},
        {"a balance that is no number", "UPDATE prefs SET value = 'x' WHERE key = 'tv_slot_coins';",
         CreditResult::Failed, -1},
    };
    int n = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunSql(path, c.sql);
        // A new mark for each case, starting at t11, so that none is turned away as already
        // credited.
        credit.onceKey = "tv_iap_credited_t" + std::to_string(++n);
        credit.with = PrefsBatch().SetString(credit.onceKey, "500gold");
        EXPECT_EQ(p.Credit(credit).status, c.status);
        SqlitePrefs after(path);
        // A credit that did not go through leaves no mark, so the same purchase can be tried
        // again.
        EXPECT_EQ(after.HasKey(credit.onceKey), c.status == CreditResult::Credited);
        if (c.stored >= 0) {
            EXPECT_EQ(after.GetInt("tv_slot_coins"), c.stored);
        }
    }
    EXPECT_EQ(p.Problem(), "the coin balance in the save file does not read");
}

// A writer process commits a counter with single sets, then the same counter as one batch of several keys
// (a deletion among them), then reports it; it is killed at random moments. Every reopen must find the file
// whole, holding what the writer last committed, and every batch there whole or not at all.
TEST(SqlitePrefs, SurvivesTheWriterBeingKilledAtAnyMoment) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    // The seed goes into the trace, so a failure shows which delays were drawn.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const int rounds = 10;
    // The counter found after the previous round, used when a writer dies before reporting
    // anything.
    int stored = 0;
    bool anyReport = false;
    for (int round = 0; round < rounds; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto writer = ReportingChild::Start([&](int out) {
            // Opened inside the child, because an SQLite connection must not be carried across a
            // fork.
            SqlitePrefs p(path);
            // The text is written first, so it is always the counter or one ahead of it.
            for (int i = p.GetInt("counter") + 1;; i++) {
                p.SetString("counter_text", "n" + std::to_string(i));
                p.SetInt("counter", i);
                // The batch deletes the mark of the batch before it and sets its own, so a whole
                // batch leaves exactly one mark. The very first one deletes mark_0, which never
                // existed.
                PrefsBatch batch;
                batch.SetInt("batch", i)
                    .SetString("batch_text", "n" + std::to_string(i))
                    .SetFloat("batch_half", static_cast<float>(i) / 2)
                    .DeleteKey("mark_" + std::to_string(p.GetInt("batch")))
                    .SetInt("mark_" + std::to_string(i), i);
                if (!p.Commit(batch)) _exit(1);
                // Reported only after both commits, so a number that reaches the test is already
                // in the file.
                if (write(out, &i, sizeof i) != sizeof i) _exit(1);
            }
        });
        ASSERT_GE(writer.pid, 0);
        const pid_t pid = writer.pid;

        int last = -1;
        std::string pending;
        // False once the writer's end is closed, or when nothing came within the timeout.
        auto readReports = [&](int timeoutMs) {
            char buf[4096];
            pollfd pfd{writer.reports, POLLIN, 0};
            if (poll(&pfd, 1, timeoutMs) <= 0) return false;
            ssize_t n = read(writer.reports, buf, sizeof buf);
            if (n <= 0) return false;
            pending.append(buf, static_cast<std::size_t>(n));
            // A read may end in the middle of an int. With 10 bytes pending and 4-byte ints, whole
            // is 8: the last complete number is taken from bytes 4 to 7 and the other two bytes
            // wait for the next read.
            std::size_t whole = pending.size() / sizeof(int) * sizeof(int);
            if (whole > 0) std::memcpy(&last, pending.data() + whole - sizeof(int), sizeof(int));
            pending.erase(0, whole);
            return true;
        };
        // Most kills land mid-stream; a few during opening; the last round waits for the writer's first
        // commits however slowly a loaded machine starts it.
        if (round == rounds - 1) readReports(30000);
        int delayUs = round == rounds - 1 ? 20000 : std::uniform_int_distribution<int>(0, 40000)(rng);
        // Reading while waiting keeps the pipe from filling up, which would block the writer and
        // leave nothing to interrupt.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs);
        while (std::chrono::steady_clock::now() < deadline) readReports(1);
        // The writer is killed while it may be in the middle of a commit.
        kill(pid, SIGKILL);
        int status = 0;
        // Once reaped, the writer is gone along with its file locks, so the reopen below does not
        // compete with it.
        waitpid(pid, &status, 0);
        // Takes the reports still in the pipe until it closes. Without them `last` could lag far
        // behind the file and the upper bound on the counter would fail.
        while (readReports(1000)) {
        }
        close(writer.reports);

        LogCapture log;
        SqlitePrefs p;
        ASSERT_TRUE(p.Open(path));
        EXPECT_FALSE(log.Contains("damaged")) << log.All();
        // With 7 as the last report, the counter is 7, or 8 if the kill came before the next
        // report. At 8 the text is n8 or n9, and the batch is 7 or 8.
        int base = last >= 0 ? last : stored;
        anyReport = anyReport || last >= 0;
        int counter = p.GetInt("counter");
        EXPECT_GE(counter, base);
        EXPECT_LE(counter, base + 1);
        std::string text = p.GetString("counter_text", "n0");
        EXPECT_TRUE(text == "n" + std::to_string(counter) || text == "n" + std::to_string(counter + 1))
            << text;
        // the batch of this counter or the one before it, never part of one
        int batch = p.GetInt("batch");
        EXPECT_GE(batch, counter - 1);
        EXPECT_LE(batch, counter);
        EXPECT_EQ(p.GetString("batch_text", "n0"), "n" + std::to_string(batch));
        EXPECT_EQ(p.GetFloat("batch_half"), static_cast<float>(batch) / 2);
        // Looks at the neighbours too: an older mark left behind or a newer one already there
        // would mean half a batch. Batch 0 means none was committed, so there is no mark at all.
        for (int m : {batch - 1, batch, batch + 1})
            EXPECT_EQ(p.HasKey("mark_" + std::to_string(m)), m == batch && batch > 0) << "mark_" << m;
        stored = counter;
    }
    // Guards against a run in which no writer got as far as a report, which would leave the checks
    // with little to prove.
    EXPECT_TRUE(anyReport);
    EXPECT_TRUE(DamagedCopies(dir).empty());
}

}  // namespace Tarvo
