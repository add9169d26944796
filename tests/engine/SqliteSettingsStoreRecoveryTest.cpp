// The SQLite store when things go wrong: groups of writes that crash or are refused, rows that are no value,
// backups and their restoring, and what the player is told at start.

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace crypta;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

// The backup and aside names expected below are derived from this time: 2024-03-05 06:07:08 UTC
// becomes "20240305-060708" in a file name, and stamp + hours{30} becomes "20240306-120708".
// Changing it means changing those texts as well.
const DateTime stamp = DateTime{sys_days{year{2024} / March / 5} + hours{6} + minutes{7} + seconds{8}};

// Runs SQL on a closed store's file with a connection of its own.
void RawExec(const fs::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    // ASSERT_* only returns from this helper, so a test whose SQL fails is marked as failed but
    // runs on after the call.
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // On success sqlite3_exec leaves error null, and a std::string must not be built from a null
    // pointer. The text is copied because sqlite3_free releases the original on the next line.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked last because a failing ASSERT_EQ returns at once: any earlier and the message and
    // the connection would stay unreleased.
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
}

// The first column of the first row of a query on a closed store's file, as text ("" for none).
std::string RawQuery(const fs::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Stays "" for a failed open, bad SQL, no row and SQL NULL alike, so a test that expects ""
    // could not tell these apart. The callers here all compare with a text that is not empty.
    std::string answer;
    if(sqlite3_open(database.c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        // sqlite3_column_text gives null for an SQL NULL, hence the last condition before the
        // assignment. The text belongs to the statement and dies with sqlite3_finalize, so it is
        // copied into answer first.
        if(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
           sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    // Comes after the finalize, since sqlite3_close refuses a connection that still has an open
    // statement. Both calls accept the null they get when an earlier step failed.
    sqlite3_close(db);
    return answer;
}

// Runs body in a child process, its exit code. The body ends the child itself with _exit where the game is to
// crash (no destructor, no save); a body that returns ends it with _exit(its answer) after its destructors.
int InCrashingChild(const std::function<int()>& body)
{
    // The child gets a copy of the parent's memory, and SQLite connections must not be carried
    // across a fork. The callers therefore let their own store go out of scope first and open a
    // new one inside body. Expectations that fail in the child would not reach the parent's test
    // result either, so body reports through its exit code.
    pid_t child = fork();
    if(child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code. It gives -1, which no body returns, so an
    // unexpected kill fails the caller's comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---- Groups of writes ----

struct CrashCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    // Whether the child commits before it dies. It also selects which of the two states the parent
    // expects in the file.
    bool commit;
    // Whether Save() is called between the first write of the group and the others. With commit
    // false, that save must not carry money = 350 into the file.
    bool saveInside;
};

class SqliteGroupCrash : public testing::TestWithParam<CrashCase> {};

// The group overwrites two keys, deletes one and adds one, so each kind of change is checked.
// After the child's death the file must show all four changes or none: money 350 beside the old
// list would be a sale with the goods still in stock.
TEST_P(SqliteGroupCrash, LeavesTheFileBeforeOrAfterTheWholeGroup)
{
    TempDir dir;
    {
        // This store saves and closes at the end of the block, which leaves the child a settled
        // file and no open connection to inherit.
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        store->SetString("minedcryptaamountlist", "{\"Items\":[0,5]}");
        store->SetInt("sold", 1);
        ASSERT_TRUE(store->Save());
    }
    const CrashCase& crash = GetParam();
    int code = InCrashingChild([&]() -> int {
        LogCapture log;
        auto store = SqliteSettingsStore::Open(dir.path);
        // Its destructor does not run in the child, because _exit skips it. Without the explicit
        // Commit below, the group is still open when the process ends.
        SettingsTransaction sale(*store);
        store->SetString("money", "350");
        // A save inside an open group must answer true even though the group's changes are not in
        // the file yet. Exit code 2 tells the parent that it did not.
        if(crash.saveInside && !store->Save())
            _exit(2);
        store->SetString("minedcryptaamountlist", "{\"Items\":[0,0]}");
        store->DeleteKey("sold");
        store->SetString("passivecrystals", "3");
        if(crash.commit && !sale.Commit())
            _exit(3);
        // Exit code 1 means the store met a storage error on the way. Only 0 shows that the state
        // found afterwards comes from the crash and not from a refused write.
        _exit(store->Healthy() ? 0 : 1);
    });
    ASSERT_EQ(code, 0);

    auto store = SqliteSettingsStore::Open(dir.path);
    if(crash.commit)
    {
        EXPECT_EQ(store->GetString("money"), "350");
        EXPECT_EQ(store->GetString("minedcryptaamountlist"), "{\"Items\":[0,0]}");
        EXPECT_FALSE(store->HasKey("sold"));
        EXPECT_EQ(store->GetString("passivecrystals"), "3");
    }
    else
    {
        EXPECT_EQ(store->GetString("money"), "100");
        EXPECT_EQ(store->GetString("minedcryptaamountlist"), "{\"Items\":[0,5]}");
        EXPECT_EQ(store->GetInt("sold"), 1);
        EXPECT_FALSE(store->HasKey("passivecrystals"));
    }
}

// The last argument names each instance after its case instead of its index, so a failure reads
// "CrashInsideTheGroup" and not "0".
INSTANTIATE_TEST_SUITE_P(Table, SqliteGroupCrash,
                         testing::Values(CrashCase{"CrashInsideTheGroup", false, false},
                                         CrashCase{"SaveInsideTheGroupThenCrash", false, true},
                                         CrashCase{"CrashAfterTheCommit", true, false}),
                         [](const testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

// The store counts its saves in the meta table, and the test reads that counter from the file once
// the store is gone. A sync made by the inner Save, by the last Save or by the destructor would
// each push it above 1.
TEST(SqliteSettingsStore, SaveInsideAGroupSyncsOnceWhenTheGroupEnds)
{
    TempDir dir;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        SettingsTransaction group(*store);
        store->SetInt("a", 1);
        // Accepted but put off: the answer is true, while the sync happens when the group ends.
        EXPECT_TRUE(store->Save());
        store->SetInt("b", 2);
        EXPECT_TRUE(group.Commit());
        EXPECT_TRUE(store->Save()) << "nothing new to sync";
    }
    EXPECT_EQ(RawQuery(dir.path / "settings.db", "SELECT value FROM meta WHERE name = 'saves'"), "1");
}

// Covers the order of writes after a refusal. Once a group has been refused, later changes must
// queue behind it even if they would fit, or the file would hold a mix of states the game was
// never in.
TEST(SqliteSettingsStore, NothingNewerReachesTheFileAheadOfARefusedGroup)
{
    TempDir dir;
    LogCapture log;
    // Larger than SQLite's biggest page (65536 bytes), so it cannot be stored without new pages,
    // and those are what the page limit denies.
    const std::string big(200000, 'z');
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        ASSERT_TRUE(store->Save());
        // Set after the save, so that money = 100 is already in the file. From here on a write
        // that needs more pages is refused, while one that fits into existing pages could still
        // succeed.
        store->LimitDatabasePages(1);
        {
            // A purchase the full disk refuses: the money and the item wait together.
            SettingsTransaction purchase(*store);
            store->SetString("money", "40");
            store->SetString("purchaseditemlist0", big);
            EXPECT_FALSE(purchase.Commit());
        }
        // Small changes after it, alone and in a group, would fit; they must not land before the purchase.
        store->SetInt("points", 7);
        {
            // This group has no Commit call; it ends with its destructor. Its writes count all the
            // same, as the read of "90" below shows.
            SettingsTransaction sale(*store);
            store->SetString("money", "90");
            store->SetString("minedcryptaamountlist", "{\"Items\":[0]}");
        }
        // Reads answer with the newest value set, 90, not with the 100 in the file or the 40 of
        // the refused purchase.
        EXPECT_EQ(store->GetString("money"), "90");
        EXPECT_FALSE(store->Healthy());
    }
    {
        // The first store went while its limit still held, so what it had waiting was lost with
        // it. This is a new store with no limit yet, which is why the limit is set again below.
        auto store = SqliteSettingsStore::Open(dir.path);
        EXPECT_EQ(store->GetString("money"), "100") << "the file kept its last whole state";
        EXPECT_FALSE(store->HasKey("points"));
        EXPECT_FALSE(store->HasKey("minedcryptaamountlist"));

        // With room again the next write brings everything waiting along, in one save.
        store->LimitDatabasePages(1);
        {
            SettingsTransaction purchase(*store);
            store->SetString("money", "40");
            store->SetString("purchaseditemlist0", big);
        }
        // 1 << 20 is 1048576 pages, far more than the test needs. Raising the limit alone writes
        // nothing; the next write or save does.
        store->LimitDatabasePages(1 << 20);
        store->SetInt("points", 7);
        // Healthy again without any call to Save: the write of points took the waiting purchase
        // along with it.
        EXPECT_TRUE(store->Healthy());
    }
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "40");
    EXPECT_EQ(store->GetString("purchaseditemlist0"), big);
    EXPECT_EQ(store->GetInt("points"), 7);
}

// Here the refusal comes in the middle of the group, after money = 40 was accepted. That write has
// to be taken back in the file and kept in memory along with the others, otherwise the player
// would have paid without getting the item.
TEST(SqliteSettingsStore, AGroupRefusedOnAWriteWaitsWholeForTheNextSave)
{
    TempDir dir;
    LogCapture log;
    const std::string big(200000, 'z');
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        store->SetInt("points", 5);
        ASSERT_TRUE(store->Save());
        store->LimitDatabasePages(1);
        // Uses the plain begin and commit calls that stand for the same group as a
        // SettingsTransaction, with the commit's answer checked by hand.
        store->BeginTransaction();
        store->SetString("money", "40");  // fits into its page: written in the group's transaction
        store->SetString("purchaseditemlist0", big);  // does not fit
        store->DeleteKey("points");
        EXPECT_FALSE(store->CommitTransaction());
        EXPECT_FALSE(store->Healthy());
        // The error must say that a group was refused, so the log reader knows the changes wait
        // together.
        EXPECT_NE(store->LastError().find("group"), std::string::npos) << store->LastError();
        // Every change of the group stays readable.
        EXPECT_EQ(store->GetString("money"), "40");
        EXPECT_EQ(store->GetString("purchaseditemlist0"), big);
        // The deletion came after the refused write and is honoured as well: a failure inside a
        // group does not end it early.
        EXPECT_FALSE(store->HasKey("points"));
        // The store goes while the disk is still full: its last save fails too.
    }
    {
        // Not a single change of the group reached the file: it was not split.
        auto store = SqliteSettingsStore::Open(dir.path);
        // Money is 100 although the write of 40 had fitted into its page, and points is still
        // there although it was deleted. The group was undone as one.
        EXPECT_EQ(store->GetString("money"), "100");
        EXPECT_EQ(store->GetInt("points"), 5);
        EXPECT_FALSE(store->HasKey("purchaseditemlist0"));

        store->LimitDatabasePages(1);
        {
            SettingsTransaction purchase(*store);
            store->SetString("money", "40");
            store->SetString("purchaseditemlist0", big);
            store->DeleteKey("points");
        }
        store->LimitDatabasePages(1 << 20);  // space again
        // In this test an explicit Save, not a further write, is what brings the waiting group
        // into the file.
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->Healthy());
    }
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "40");
    EXPECT_EQ(store->GetString("purchaseditemlist0"), big);
    EXPECT_FALSE(store->HasKey("points"));
}

// The other way to fail: all writes of the group are accepted and only the commit is refused. It
// runs in a child because the file-size limit applies to the whole process and would otherwise
// stay in force for later tests.
TEST(SqliteSettingsStore, AGroupRefusedAtItsCommitIsNotSplit)
{
    TempDir dir;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        ASSERT_TRUE(store->Save());
    }
    // The group's pages fit into the page cache, so the file-size limit strikes at the COMMIT itself.
    int code = InCrashingChild([&]() -> int {
        LogCapture log;
        // By default SIGXFSZ kills a process that writes past its limit. Ignored, the write fails
        // with an error instead, which is what the store has to handle.
        signal(SIGXFSZ, SIG_IGN);
        auto store = SqliteSettingsStore::Open(dir.path);
        store->GetString("money");
        // The limit applies to each file on its own, so it must lie above the larger of the two.
        // fs::file_size throws for a file that does not exist, so both must be there by now.
        uintmax_t largest = std::max(fs::file_size(store->DatabasePath()),
                                     fs::file_size(store->DatabasePath().string() + "-wal"));
        rlimit limited{};
        getrlimit(RLIMIT_FSIZE, &limited);
        // Leaves 4096 bytes of growth against a group of over 300000 bytes, so the group cannot
        // fit. Only the soft limit is lowered; getrlimit has filled in the hard one, which stays
        // as it was.
        limited.rlim_cur = static_cast<rlim_t>(largest + 4096);
        setrlimit(RLIMIT_FSIZE, &limited);
        store->BeginTransaction();
        store->SetString("money", "40");
        for(int i = 0; i < 3; ++i)
            store->SetString("list" + std::to_string(i), std::string(100000, static_cast<char>('a' + i)));
        bool committed = store->CommitTransaction();
        // The three lists are filled with 'a', 'b' and 'c', so list2 must read as 100000 times
        // 'c'. The first and the last write of the group stand for the whole.
        bool readable = store->GetString("money") == "40" && store->GetString("list2") == std::string(100000, 'c');
        // Exit codes: 1 when the commit was accepted after all, 2 when the changes are no longer
        // readable, 3 when the store claims to be healthy, 0 when all is as expected. _exit also
        // skips the destructor, so no last save is tried.
        _exit(committed ? 1 : !readable ? 2 : store->Healthy() ? 3 : 0);
    });
    ASSERT_EQ(code, 0);
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "100");
    EXPECT_FALSE(store->HasKey("list0"));
    EXPECT_FALSE(store->HasKey("list2"));
}

// ReplaceAll differs from a refused group: nothing waits in memory. A refusal drops the new
// values, and both reads and the file go on with the old ones.
TEST(SqliteSettingsStore, ReplaceAllRefusedByTheStorageLeavesEverythingAsItWas)
{
    TempDir dir;
    LogCapture log;
    auto store = SqliteSettingsStore::Open(dir.path);
    store->SetString("money", "100");
    store->SetInt("points", 5);
    ASSERT_TRUE(store->Save());
    store->LimitDatabasePages(1);
    SettingValue big;
    big.textValue = std::string(200000, 'q');
    // On success this would leave "a" as the only key. The refusal must therefore bring back the
    // removed money and points as well as keep "a" out.
    EXPECT_FALSE(store->ReplaceAll({{"a", big}}));
    EXPECT_EQ(store->GetString("money"), "100");
    EXPECT_EQ(store->GetInt("points"), 5);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_NE(store->LastError().find("still holds what it held before"), std::string::npos) << store->LastError();
    store->LimitDatabasePages(1 << 20);
    // With room again a save has nothing left over from the refused call to write; the reopened
    // store below confirms that "a" did not slip in.
    EXPECT_TRUE(store->Save());
    // Needed before the reopening: in a plain assignment Open would run while the old store still
    // holds the database, and the new one would find it in use.
    store.reset();
    store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "100");
    EXPECT_FALSE(store->HasKey("a"));
}

// ---- Rows that are no value ----

struct UnreadableRow {
    // Shown in the trace of a failure, since all rows run inside one test.
    const char* name;
    // Sets the columns of the row of "money" (which held a text).
    const char* set;
    // What the quarantined description holds.
    const char* described;
};

// Each row starts as kind 2 with text_value "5000" and the other columns NULL; kind 0 reads
// int_value and kind 1 reads real_value. The integers lie just outside what 32 bits hold:
// 4294967296 is 2^32, whose low 32 bits are 0, so a careless cast would pass it off as a valid 0,
// and -2147483649 is one below the smallest int. 1e300 exceeds the largest float, about 3.4e38.
// The descriptions are searched for as parts, so most name only the column that matters.
const UnreadableRow unreadableRows[] = {
    {"UnknownKind", "kind = 7", "kind INTEGER 7, int_value NULL, real_value NULL, text_value TEXT \"5000\""},
    {"NegativeKind", "kind = -1", "kind INTEGER -1"},
    {"KindAsText", "kind = 'text'", "kind TEXT \"text\""},
    {"KindAsReal", "kind = 2.5", "kind REAL 2.5"},
    {"IntAbove32Bits", "kind = 0, int_value = 4294967296", "int_value INTEGER 4294967296"},
    {"IntBelow32Bits", "kind = 0, int_value = -2147483649", "int_value INTEGER -2147483649"},
    {"NullInt", "kind = 0, int_value = NULL", "kind INTEGER 0, int_value NULL"},
    {"TextInIntColumn", "kind = 0, int_value = 'abc'", "int_value TEXT \"abc\""},
    {"RealInIntColumn", "kind = 0, int_value = 2.5", "int_value REAL 2.5"},
    {"BlobInIntColumn", "kind = 0, int_value = x'01ff'", "int_value BLOB x'01ff'"},
    {"NullText", "text_value = NULL", "kind INTEGER 2, int_value NULL, real_value NULL, text_value NULL"},
    {"BlobText", "text_value = x'00e9'", "text_value BLOB x'00e9'"},
    {"TextInFloatColumn", "kind = 1, real_value = 'abc'", "real_value TEXT \"abc\""},
    {"BlobInFloatColumn", "kind = 1, real_value = x'00'", "real_value BLOB x'00'"},
    {"RealBeyondFloat", "kind = 1, real_value = 1e300", "real_value REAL 1.0000000000000001e+300"},
    {"ControlBytesInText", "kind = 0, int_value = 'a\"' || char(10)", "int_value TEXT \"a\\\"\\x0a\""},
};

// What the test does first with the spoiled row. Write has no branch of its own below: it goes
// straight to the SetString that follows the branches.
enum class FirstTouch { Read, Write, Delete, HoldsUnreadable };

// Runs 16 rows with 4 first touches, 64 fresh folders in all. Whichever call meets the bad row
// first, exactly one copy must exist before the row is replaced or deleted, and later calls must
// not add another.
TEST(SqliteUnreadableRow, IsQuarantinedOnceBeforeAnythingReplacesItAndTheCopySurvives)
{
    for(const UnreadableRow& row : unreadableRows)
        for(FirstTouch first : {FirstTouch::Read, FirstTouch::Write, FirstTouch::Delete, FirstTouch::HoldsUnreadable})
        {
            SCOPED_TRACE(std::string(row.name) + " first touched by " + std::to_string(static_cast<int>(first)));
            TempDir dir;
            LogCapture log;
            // The store is a temporary that is destroyed at the end of this statement, so its
            // value is in the file and the database is closed before RawExec changes it.
            SqliteSettingsStore::Open(dir.path)->SetString("money", "5000");
            RawExec(dir.path / "settings.db", std::string("UPDATE settings SET ") + row.set + " WHERE key = 'money'");
            {
                auto store = SqliteSettingsStore::Open(dir.path);
                // A bad row is not a storage failure: the store opens as healthy and deals with
                // the row when it is touched.
                ASSERT_TRUE(store->Healthy());
                if(first == FirstTouch::Read)
                {
                    // To readers the row is as good as absent: no value, the default, no key,
                    // nothing in the list. Only HoldsUnreadable tells it from a key that was not
                    // saved, and it stays true because reading does not remove the row.
                    EXPECT_FALSE(store->Get("money"));
                    EXPECT_EQ(store->GetString("money", "0"), "0");
                    EXPECT_FALSE(store->HasKey("money"));
                    EXPECT_EQ(store->AllValues().size(), 0u);
                    EXPECT_TRUE(store->HoldsUnreadable("money"));
                }
                if(first == FirstTouch::HoldsUnreadable)
                {
                    EXPECT_TRUE(store->HoldsUnreadable("money"));
                }
                if(first == FirstTouch::Delete)
                {
                    store->DeleteKey("money");
                    EXPECT_FALSE(store->HoldsUnreadable("money"));
                }
                store->SetString("money", "10");
                EXPECT_EQ(store->GetString("money"), "10");
                EXPECT_FALSE(store->HoldsUnreadable("money"));
                EXPECT_FALSE(store->HoldsUnreadable("never-saved"));
                std::vector<std::string> kept = store->QuarantinedTexts("money");
                // An ASSERT, as the next line indexes kept[0]. Size 1 also covers the Read case,
                // where five calls have touched the row before the write.
                ASSERT_EQ(kept.size(), 1u);
                EXPECT_NE(kept[0].find(row.described), std::string::npos) << kept[0];
                EXPECT_TRUE(store->Healthy()) << store->LastError();
            }
            auto store = SqliteSettingsStore::Open(dir.path);
            EXPECT_EQ(store->GetString("money"), "10");
            // The same check on a new store shows that the copy is in the file and was not just
            // held in memory.
            ASSERT_EQ(store->QuarantinedTexts("money").size(), 1u);
            EXPECT_NE(store->QuarantinedTexts("money")[0].find(row.described), std::string::npos);
        }
}

// 1 << 40 is 1099511627776, beyond 32 bits. The row is left in place, so each of the three runs
// meets it again: 15 reads in all, and still one copy.
TEST(SqliteUnreadableRow, ReadsAgainAndAgainKeepOneCopyAcrossRuns)
{
    TempDir dir;
    LogCapture log;
    SqliteSettingsStore::Open(dir.path)->SetInt("ad_watch_points", 12);
    RawExec(dir.path / "settings.db", "UPDATE settings SET int_value = 1 << 40 WHERE key = 'ad_watch_points'");
    for(int run = 0; run < 3; ++run)
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        for(int read = 0; read < 5; ++read)
            EXPECT_EQ(store->GetInt("ad_watch_points", -1), -1);
        EXPECT_TRUE(store->HoldsUnreadable("ad_watch_points"));
    }
    EXPECT_EQ(RawQuery(dir.path / "settings.db", "SELECT count(*) FROM quarantine"), "1");
    EXPECT_EQ(RawQuery(dir.path / "settings.db", "SELECT reason FROM quarantine"), "unreadable stored row");
}

// The bad row is not read beforehand, so ReplaceAll itself has to copy it before clearing the
// table. Replacing with nothing removes the row but not its quarantined copy.
TEST(SqliteUnreadableRow, ReplaceAllKeepsAndRemovesIt)
{
    TempDir dir;
    LogCapture log;
    SqliteSettingsStore::Open(dir.path)->SetString("money", "5000");
    RawExec(dir.path / "settings.db", "UPDATE settings SET kind = 9 WHERE key = 'money'");
    auto store = SqliteSettingsStore::Open(dir.path);
    ASSERT_TRUE(store->ReplaceAll({}));
    EXPECT_FALSE(store->HoldsUnreadable("money")) << "the store holds the given values and no others";
    EXPECT_EQ(store->QuarantinedTexts("money").size(), 1u);
}

TEST(SqliteUnreadableRow, WhenItsCopyCannotBeWrittenTheWriteWaitsWithIt)
{
    TempDir dir;
    LogCapture log;
    // An unreadable row too large to be copied into a full database.
    SqliteSettingsStore::Open(dir.path)->SetString("money", "5000");
    // hex(zeroblob(60000)) is 120000 zeros, and the leading 'x' makes it a text of 120001
    // characters. Without that letter the INTEGER column would turn the digits into the number 0,
    // a perfectly readable value.
    RawExec(dir.path / "settings.db",
            "UPDATE settings SET kind = 0, int_value = 'x' || hex(zeroblob(60000)) WHERE key = 'money'");
    // Both passes use the same file. The second depends on the first having left the row unchanged
    // and uncopied, which the two queries at the end of the loop check.
    for(bool readFirst : {true, false})
    {
        SCOPED_TRACE(readFirst ? "read first" : "written first");
        {
            auto store = SqliteSettingsStore::Open(dir.path);
            store->LimitDatabasePages(1);
            if(readFirst)
            {
                EXPECT_EQ(store->GetString("money", "0"), "0");
            }
            // The value 10 is tiny and would fit, but replacing the row now would destroy the only
            // copy of its content. It has to wait until the copy is written.
            store->SetString("money", "10");
            {
                SettingsTransaction group(*store);
                store->SetString("money", "11");
                EXPECT_FALSE(group.Commit());
            }
            EXPECT_EQ(store->GetString("money"), "11") << "the game goes on with what it set";
            EXPECT_FALSE(store->Healthy());
            EXPECT_EQ(store->QuarantinedTexts("money").size(), 1u) << "the copy waits in memory";
            // The disk stays full until the store goes: its last save fails as well.
        }
        // The row was not replaced without its copy.
        EXPECT_EQ(RawQuery(dir.path / "settings.db", "SELECT kind || typeof(int_value) FROM settings"), "0text");
        EXPECT_EQ(RawQuery(dir.path / "settings.db", "SELECT count(*) FROM quarantine"), "0");
    }
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->LimitDatabasePages(1);
        // No read comes first here, so this write alone must discover the bad row and queue its
        // copy. Once the limit is raised, one Save writes the copy and the new value.
        store->SetString("money", "12");
        store->LimitDatabasePages(1 << 20);
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->Healthy());
    }
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "12");
    ASSERT_EQ(store->QuarantinedTexts("money").size(), 1u);
    EXPECT_NE(store->QuarantinedTexts("money")[0].find("int_value TEXT \"x000"), std::string::npos);
    // The copy is whole, not shortened: the 120001 characters of the value plus the column names
    // around them.
    EXPECT_GT(store->QuarantinedTexts("money")[0].size(), 120000u);
}

// Same rule as for unreadable rows, but here the caller hands in the copy: the stored text is a
// valid value to the store, and only its reader cannot decode it.
TEST(SqliteUnreadableRow, ATextWaitingToBeKeptAsideIsNotOverwrittenFirst)
{
    TempDir dir;
    LogCapture log;
    const std::string undecodable = "{\"isSellByGoodPrice\":" + std::string(100000, '[');
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("auto_sale", undecodable);
        ASSERT_TRUE(store->Save());
        store->LimitDatabasePages(1);
        // The keeper keeps the text it cannot decode aside, then writes the default in its place.
        store->Quarantine("auto_sale", undecodable, "not JSON");
        store->SetString("auto_sale", "{\"isSellByGoodPrice\":false,\"isSellByAnyPrice\":false}");
        EXPECT_EQ(store->GetString("auto_sale"), "{\"isSellByGoodPrice\":false,\"isSellByAnyPrice\":false}");
        // The short default would fit into the full database. That it does not get there ahead of
        // the refused copy is what the query below proves.
        EXPECT_FALSE(store->Healthy());
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, over 100000 characters
    // each, on a failure.
    EXPECT_TRUE(RawQuery(dir.path / "settings.db", "SELECT text_value FROM settings WHERE key = 'auto_sale'") ==
                undecodable)
        << "the text was replaced before it was kept aside";
}

// ---- Backups ----

std::vector<std::string> Names(const std::vector<fs::path>& paths)
{
    // Keeps the order of the paths, as the tests compare the lists in order, oldest name first.
    std::vector<std::string> names;
    for(const fs::path& path : paths)
        names.push_back(path.filename().string());
    return names;
}

TEST(SqliteBackup, IsAWholeCopyNamedByTheClockAndOnlyTheNewestFiveStay)
{
    TempDir dir;
    LogCapture log;
    ManualClock clock(stamp);
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    // Open takes its time as an argument, while KeepBackup asks this clock. Both start at stamp,
    // and moving the clock changes the names of later backups only.
    store->SetClock(&clock);
    store->SetString("money", "100");
    store->SetFloat("sound", 0.3f);
    store->Quarantine("auto_sale", "{bad", "not JSON");
    ASSERT_TRUE(store->KeepBackup("reset")) << log.All();
    // Changed after the first backup, so the 100 found in that copy later shows that a backup does
    // not follow the running store.
    store->SetString("money", "200");
    const fs::path first = dir.path / "settings.db.backup-20240305-060708-reset";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(store->KeepBackup("reset")) << log.All();
    EXPECT_TRUE(fs::exists(dir.path / "settings.db.backup-20240305-060708-reset-2")) << "same second, own name";

    // A backup is a database of the game by itself.
    TempDir other;
    // Open looks for the fixed name settings.db, so the backup is copied under that name into an
    // empty folder of its own.
    fs::copy_file(first, other.path / "settings.db");
    {
        auto copy = SqliteSettingsStore::Open(other.path);
        EXPECT_TRUE(copy->MovedAsidePath().empty());
        EXPECT_EQ(copy->GetString("money"), "100");
        EXPECT_EQ(copy->GetFloat("sound"), 0.3f);
        EXPECT_EQ(copy->QuarantinedTexts("auto_sale"), std::vector<std::string>{"{bad"});
    }

    // With the two made at 06:07:08 these make seven backups, so the two oldest must go. The last
    // label shows how names are cleaned: "Import ../x" becomes "import____x", in lower case, with
    // the space, both dots and the slash each turned into an underscore, so that a label cannot
    // lead out of the folder.
    for(int hour = 1; hour <= 5; ++hour)
    {
        clock.SetUtcNow(stamp + hours{hour});
        ASSERT_TRUE(store->KeepBackup(hour == 5 ? "Import ../x" : "import")) << log.All();
    }
    EXPECT_EQ(Names(store->Backups()), (std::vector<std::string>{
                                           "settings.db.backup-20240305-070708-import",
                                           "settings.db.backup-20240305-080708-import",
                                           "settings.db.backup-20240305-090708-import",
                                           "settings.db.backup-20240305-100708-import",
                                           "settings.db.backup-20240305-110708-import____x",
                                       }));
    // The clock went back: the new backup is the oldest by its name, and stays all the same.
    clock.SetUtcNow(stamp - hours{24});
    // This makes six, and the oldest by name is the new one itself. Dropping it would leave the
    // caller without the backup it was just promised, so the one from 07:07:08 goes instead and
    // 08:07:08 moves to second place.
    ASSERT_TRUE(store->KeepBackup("reset")) << log.All();
    std::vector<std::string> names = Names(store->Backups());
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "settings.db.backup-20240304-060708-reset");
    EXPECT_EQ(names[1], "settings.db.backup-20240305-080708-import");
    // No partial copy is left behind, and the store is untouched.
    for(const auto& entry : fs::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos) << entry.path();
    EXPECT_EQ(store->GetString("money"), "200");
    EXPECT_TRUE(store->Healthy());
}

// A backup must show the game as the player sees it, including what waits in memory. Here that is
// one added value and one deletion, neither of which the limited database has taken.
TEST(SqliteBackup, HoldsTheChangesTheStorageRefused)
{
    TempDir dir;
    LogCapture log;
    // The backup's name comes from this clock: a slow machine must not move it to the next second.
    ManualClock clock(stamp);
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    store->SetClock(&clock);
    store->SetString("money", "100");
    store->LimitDatabasePages(1);
    store->SetString("big", std::string(100000, 'b'));
    store->DeleteKey("money");
    ASSERT_FALSE(store->Healthy());
    // Succeeds although the store is not healthy: the page limit holds for the store's own
    // database, not for the copy.
    ASSERT_TRUE(store->KeepBackup("reset")) << log.All();
    store.reset();

    TempDir other;
    fs::copy_file(dir.path / "settings.db.backup-20240305-060708-reset", other.path / "settings.db");
    auto copy = SqliteSettingsStore::Open(other.path);
    EXPECT_EQ(copy->GetString("big"), std::string(100000, 'b'));
    EXPECT_FALSE(copy->HasKey("money"));
}

// Inside a group the state is half done, so a backup of it would not be a whole one. The log has
// to tell the caller to make it earlier.
TEST(SqliteBackup, IsRefusedInsideAGroupAndWithoutADatabase)
{
    TempDir dir;
    LogCapture log;
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    {
        SettingsTransaction group(*store);
        store->SetInt("a", 1);
        EXPECT_FALSE(store->KeepBackup("reset"));
        EXPECT_TRUE(log.Contains("before the group begins")) << log.All();
    }
    EXPECT_TRUE(store->Backups().empty());
    WriteFile(dir.path / "file", "x");
    // A plain file stands where the folder should be, so there can be no database and the store
    // works in memory alone. With nothing on disk to copy, KeepBackup answers false.
    auto memoryOnly = SqliteSettingsStore::Open(dir.path / "file");
    EXPECT_FALSE(memoryOnly->KeepBackup("reset"));
}

// Spoils the database so that it must be moved aside at the next start.
void Spoil(const fs::path& file)
{
    // A SQLite file begins with a fixed header text, and 5000 times 'x' has none, so it cannot be
    // taken for a database. The even content also makes it easy to check later that the file was
    // kept byte for byte.
    WriteFile(file, std::string(5000, 'x'));
}

// Money is 100, 200 and 300 in the backups of 06:07:08, 06:37:08 and 08:07:08, and 400 in the
// database. Each source has its own amount, so the value read afterwards tells which one was
// restored.
TEST(SqliteBackup, AfterAnUnreadableDatabaseTheNewestUsableBackupIsRestored)
{
    TempDir dir;
    LogCapture log;
    ManualClock clock(stamp);
    {
        auto store = SqliteSettingsStore::Open(dir.path, stamp);
        store->SetClock(&clock);
        store->SetString("money", "100");
        ASSERT_TRUE(store->KeepBackup("reset")) << log.All();
        clock.SetUtcNow(stamp + minutes{30});
        store->SetString("money", "200");
        ASSERT_TRUE(store->KeepBackup("import")) << log.All();
        clock.SetUtcNow(stamp + hours{2});
        store->SetString("money", "300");
        ASSERT_TRUE(store->KeepBackup("reset")) << log.All();
        store->SetString("money", "400");
    }
    const fs::path newest = dir.path / "settings.db.backup-20240305-080708-reset";
    const fs::path second = dir.path / "settings.db.backup-20240305-063708-import";
    Spoil(dir.path / "settings.db");
    Spoil(newest);  // the newest backup is no good either
    // Read before the opening, to compare with the file after it: restoring must copy the backup,
    // not move it or work on it.
    const std::string secondBytes = ReadFile(second);

    const DateTime later = stamp + hours{30};
    auto store = SqliteSettingsStore::Open(dir.path, later);
    // Named by the time given to Open, not by the time of the last save: 06:07:08 plus 30 hours is
    // 12:07:08 on the next day.
    const fs::path aside = dir.path / "settings.db.unreadable-20240306-120708";
    EXPECT_EQ(store->MovedAsidePath(), aside);
    EXPECT_EQ(store->RestoredBackupPath(), second);
    EXPECT_TRUE(store->Healthy());
    // 200 comes from the second newest backup. 300 would mean that the spoiled one was used, 100
    // that the search went too far back.
    EXPECT_EQ(store->GetString("money"), "200");
    EXPECT_EQ(ReadFile(aside), std::string(5000, 'x')) << "the unreadable file is kept";
    EXPECT_EQ(ReadFile(newest), std::string(5000, 'x')) << "the unusable backup is kept";
    EXPECT_TRUE(ReadFile(second) == secondBytes) << "the restored backup is kept as it was";
    // The time told to the player is that of the restored backup, taken from 20240305-063708, so
    // they can judge how much progress was lost.
    EXPECT_EQ(store->StartNotice(),
              "Your saved game could not be read. It was kept as " + aside.string() +
                  ", and your progress from 2024-03-05 06:37:08 UTC was restored from a backup.");
    EXPECT_TRUE(log.Contains(second.string())) << log.All();

    // The restored game is the game from now on.
    store->SetString("money", "250");
    ASSERT_TRUE(store->Save());
    // Closes the database before Open runs again; otherwise the new store would find it in use and
    // give a notice about that.
    store.reset();
    store = SqliteSettingsStore::Open(dir.path, later);
    EXPECT_EQ(store->GetString("money"), "250");
    // The notice belongs to the start at which the restoring happened. A later start on the
    // restored database has nothing to tell.
    EXPECT_EQ(store->StartNotice(), "");
}

TEST(SqliteBackup, WithoutAUsableBackupANewGameStartsAndThePlayerIsTold)
{
    TempDir dir;
    LogCapture log;
    Spoil(dir.path / "settings.db");
    Spoil(dir.path / "settings.db.backup-20240301-000000-reset");
    // Both the database and its single backup are spoiled, so the search ends empty-handed. The
    // store still has to come up healthy, with a new database that can be written.
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    EXPECT_TRUE(store->RestoredBackupPath().empty());
    EXPECT_FALSE(store->HasKey("money"));
    EXPECT_TRUE(store->Healthy());
    EXPECT_EQ(store->StartNotice(), "Your saved game could not be read. It was kept as " +
                                        (dir.path / "settings.db.unreadable-20240305-060708").string() +
                                        ", and a new game was started.");
    EXPECT_TRUE(fs::exists(dir.path / "settings.db.backup-20240301-000000-reset"));
}

// ---- What the player is told when progress cannot be kept ----

TEST(SqliteStartNotice, NamesWhyProgressWillNotBeKept)
{
    TempDir dir;
    LogCapture log;
    // Stays open until the end of the test, which is what makes the second opening of the same
    // folder find the saved game in use.
    auto first = SqliteSettingsStore::Open(dir.path);
    first->SetInt("a", 1);
    EXPECT_EQ(first->StartNotice(), "");
    auto second = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(second->StartNotice(), "Your progress will not be kept this time: the saved game is in use by another "
                                     "copy of the game that is still running.");

    WriteFile(dir.path / "file", "x");
    // A folder cannot be made below a plain file, so this fails at an earlier step than the
    // database and gets a reason of its own.
    auto noFolder = SqliteSettingsStore::Open(dir.path / "file" / "data");
    EXPECT_NE(noFolder->StartNotice().find("Your progress will not be kept this time: the folder for the saved game"),
              std::string::npos)
        << noFolder->StartNotice();
}

// A database that cannot be written must not be treated like one that cannot be read: it is
// neither moved aside nor replaced, and the game runs on in memory.
TEST(SqliteStartNotice, ReadOnlyFolderKeepsTheFileAsItIsAndSaysSo)
{
    TempDir dir;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        store->Save();
    }
    const std::string before = ReadFile(dir.path / "settings.db");
    // Read and enter for everyone, write for no one. The rights for others matter, because the
    // child may change to a user who does not own the folder.
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Permissions do not bind the superuser: the game is played by an ordinary user in a child process.
    int code = InCrashingChild([&] {
        // Under an ordinary user the process is already bound by the permissions, and setuid is
        // skipped. Code 10 keeps a failed change of user apart from the failures of the store
        // itself.
        if(geteuid() == 0 && setuid(65534) != 0)
            return 10;
        LogCapture log;
        auto store = SqliteSettingsStore::Open(dir.path, stamp);
        std::string notice = store->StartNotice();
        if(notice.find("Your progress will not be kept this time: the saved game in " + dir.path.string() +
                       " cannot be written.") == std::string::npos)
            return 1;
        if(!store->MovedAsidePath().empty() || store->Healthy())
            return 2;
        store->SetString("money", "200");
        // The new value is readable for this session, but Save must admit that it is not kept.
        if(store->GetString("money") != "200" || store->Save())
            return 3;
        // Returns instead of calling _exit, so the store's destructor runs too and its last
        // attempt to save is part of what must leave the file unchanged.
        return 0;
    });
    // Given back before the checks, since the reopening below needs to write in the folder and the
    // temporary folder has to be removable even when a check fails.
    fs::permissions(dir.path, fs::perms::owner_all);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ReadFile(dir.path / "settings.db") == before);
    EXPECT_EQ(SqliteSettingsStore::Open(dir.path)->GetString("money"), "100");
}
}
