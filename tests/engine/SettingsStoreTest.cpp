/*
 * Checks settings stores that keep ints, floats and texts by key, along with quarantined texts and
 * grouped writes. One typed suite runs the same contract against the memory store and the SQLite
 * store, each test with a fresh store from its factory. The tests after it cover what the two do
 * apart: the simulated failure of the memory store, and the file, lock, journal and recovery of
 * the SQLite store. Many SQLite tests close a store and open the same folder again, because only a
 * reopened store shows what reached the file. A folder serves one open store at a time, so the
 * first must be gone before the next Open.
 */
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

using namespace crypta;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

// A fixed time makes the names of moved files predictable: 2024-03-05 06:07:08 becomes the suffix
// 20240305-060708.
const DateTime stamp = DateTime{sys_days{year{2024} / March / 5} + hours{6} + minutes{7} + seconds{8}};

// ---- The contract every store keeps ----

struct MemoryFactory {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

// The factory owns the folder, so the folder lasts as long as the factory and must outlive the
// store opened in it.
struct SqliteFactory {
    TempDir dir;
    std::unique_ptr<SettingsStore> Make() { return SqliteSettingsStore::Open(dir.path); }
};

template<class Factory>
class SettingsStoreContract : public testing::Test {
protected:
    // Declared before the store because members are destroyed in reverse order: the store closes
    // its database while the factory's folder still exists.
    Factory factory;
    std::unique_ptr<SettingsStore> store = factory.Make();
};

using Factories = testing::Types<MemoryFactory, SqliteFactory>;
// Gives the typed tests readable names. A type other than MemoryFactory is called "Sqlite", so a
// third factory needs its own branch here.
class FactoryNames {
public:
    template<class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, MemoryFactory> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(SettingsStoreContract, Factories, FactoryNames);

TYPED_TEST(SettingsStoreContract, AbsentKeysReadAsTheirDefaults)
{
    SettingsStore& store = *this->store;
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 0.3f), 0.3f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "Player"), "Player");
    EXPECT_FALSE(store.HasKey("missing"));
    // Get takes no default: an absent key gives an empty optional, which tells it apart from a
    // stored zero or empty text.
    EXPECT_FALSE(store.Get("missing"));
}

TYPED_TEST(SettingsStoreContract, EachKindReadsBackExactly)
{
    SettingsStore& store = *this->store;
    // The length is given because a string built from the bare literal would end at the NUL and
    // hold only "a".
    const std::string withNul("a\0b", 3);
    store.SetInt("int", -123);
    store.SetInt("intmax", std::numeric_limits<int32_t>::max());
    store.SetInt("intmin", std::numeric_limits<int32_t>::min());
    store.SetFloat("float", 0.3f);
    // The smallest denormal is lost by a store that rounds its floats or writes them as text with
    // too few digits.
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("text", "{\"Items\":[1,2]}");
    store.SetString("empty", "");
    store.SetString("unicode", "Русский 日本語 عربى");
    store.SetString("nul", withNul);

    EXPECT_EQ(store.GetInt("int"), -123);
    EXPECT_EQ(store.GetInt("intmax"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("intmin"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetFloat("float"), 0.3f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN never equals itself, so it is checked by its kind of value and not by comparison.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("text"), "{\"Items\":[1,2]}");
    // An empty text is a stored value, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("unicode"), "Русский 日本語 عربى");
    EXPECT_EQ(store.GetString("nul"), withNul);

    std::optional<SettingValue> raw = store.Get("float");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, SettingKind::Float);
    EXPECT_EQ(raw->floatValue, 0.3f);
    raw = store.Get("int");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, SettingKind::Int);
    EXPECT_EQ(raw->intValue, -123);
    raw = store.Get("text");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, SettingKind::Text);
    EXPECT_EQ(raw->textValue, "{\"Items\":[1,2]}");
}

// A read of the wrong kind does not convert: after the text "5" is set, GetInt gives its default
// -1, not 5. A set replaces both the value and its kind, so one key never holds two values side by
// side.
TYPED_TEST(SettingsStoreContract, AKeyHoldsOneKindAndOtherKindsReadAsDefault)
{
    SettingsStore& store = *this->store;
    store.SetInt("key", 5);
    EXPECT_EQ(store.GetFloat("key", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("key", "d"), "d");
    store.SetString("key", "5");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "5");
    store.SetFloat("key", 2.5f);
    EXPECT_EQ(store.GetFloat("key"), 2.5f);
    EXPECT_EQ(store.Get("key")->kind, SettingKind::Float);
}

TYPED_TEST(SettingsStoreContract, DeleteMakesLaterReadsReturnDefaults)
{
    SettingsStore& store = *this->store;
    store.SetString("money", "250000");
    store.SetInt("other", 1);
    store.DeleteKey("money");
    // Deleting a key that was never set is allowed and leaves the others as they are.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(store.GetString("money", "0"), "0");
    EXPECT_EQ(store.GetInt("other"), 1);
    store.SetString("money", "1");
    EXPECT_EQ(store.GetString("money"), "1");
}

TYPED_TEST(SettingsStoreContract, KeysAreDataNeverSql)
{
    SettingsStore& store = *this->store;
    // Quotes, an SQL statement, an empty key, non-Latin letters and wildcard characters must each
    // name just one setting. The keys get the values 1 to 6 in order, so a mix-up of two keys
    // shows as a wrong number.
    const std::string keys[] = {"'; DROP TABLE settings; --", "\"quoted\"", "", "key with spaces", "ключ", "a%_*?"};
    int value = 0;
    for(const std::string& key : keys)
        store.SetInt(key, ++value);
    value = 0;
    for(const std::string& key : keys)
        EXPECT_EQ(store.GetInt(key), ++value) << key;
    // "a%_*?" was stored, and no key is just "a": a lookup must neither cut a key short nor match
    // it as a pattern.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.Save());
}

TYPED_TEST(SettingsStoreContract, QuarantineKeepsTextsPerKeyOldestFirst)
{
    SettingsStore& store = *this->store;
    EXPECT_TRUE(store.QuarantinedTexts("money").empty());
    // Quarantined texts live apart from the settings, so this does not make "money" a key. The
    // entry for another key in between checks that lists are kept per key, and the empty text
    // counts as an entry.
    store.Quarantine("money", "12,5", "not a number");
    store.Quarantine("auto_sale", "{broken", "not JSON");
    store.Quarantine("money", "", "empty");
    EXPECT_EQ(store.QuarantinedTexts("money"), (std::vector<std::string>{"12,5", ""}));
    EXPECT_EQ(store.QuarantinedTexts("auto_sale"), (std::vector<std::string>{"{broken"}));
    EXPECT_FALSE(store.HasKey("money"));
}

TYPED_TEST(SettingsStoreContract, SaveSucceedsAndTheStoreIsHealthy)
{
    SettingsStore& store = *this->store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    // A save with nothing new to write still reports success.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Healthy());
    EXPECT_EQ(store.LastError(), "");
}

TYPED_TEST(SettingsStoreContract, AGroupIsReadableAtOnceAndCommitsWhole)
{
    SettingsStore& store = *this->store;
    store.SetString("money", "100");
    store.SetInt("gone", 1);
    {
        // Writes made while the transaction object lives belong to one group, yet reads on the
        // same store see them before the commit.
        SettingsTransaction sale(store);
        EXPECT_TRUE(store.InTransaction());
        store.SetString("money", "250");
        store.DeleteKey("gone");
        {
            // An inner group belongs to the outer one: its commit writes nothing yet.
            SettingsTransaction inner(store);
            store.SetFloat("sound", 0.5f);
            EXPECT_TRUE(inner.Commit());
            EXPECT_TRUE(inner.Commit()) << "a second commit does nothing";
        }
        // The inner commit answered true, but the group is still open: only the outer commit ends
        // it.
        EXPECT_TRUE(store.InTransaction());
        EXPECT_EQ(store.GetString("money"), "250");
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetFloat("sound"), 0.5f);
        EXPECT_TRUE(sale.Commit());
    }
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(store.GetString("money"), "250");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.Healthy());
    // A group of writes that change nothing is a good group too.
    store.BeginTransaction();
    store.SetString("money", "250");
    EXPECT_TRUE(store.CommitTransaction());
    EXPECT_TRUE(store.CommitTransaction()) << "a commit without a group does nothing";
}

TYPED_TEST(SettingsStoreContract, ReplaceAllLeavesExactlyTheGivenValues)
{
    SettingsStore& store = *this->store;
    store.SetString("money", "100");
    store.SetInt("old", 3);
    // The elements start default-constructed. The first one sets only its text, so the test relies
    // on Text being the default kind.
    std::vector<std::pair<std::string, SettingValue>> values(3);
    values[0].first = "money";
    values[0].second.textValue = "7";
    values[1].first = "ad_watch_points";
    values[1].second.kind = SettingKind::Int;
    values[1].second.intValue = -4;
    values[2].first = "sound";
    values[2].second.kind = SettingKind::Float;
    values[2].second.floatValue = 0.3f;
    ASSERT_TRUE(store.ReplaceAll(values));
    std::vector<std::pair<std::string, SettingValue>> all = store.AllValues();
    ASSERT_EQ(all.size(), 3u);
    // The values went in as money, ad_watch_points, sound and come back sorted by key, not in the
    // order given.
    EXPECT_EQ(all[0].first, "ad_watch_points") << "key order";
    EXPECT_EQ(all[1].first, "money");
    EXPECT_EQ(all[2].first, "sound");
    EXPECT_EQ(store.GetInt("ad_watch_points"), -4);
    EXPECT_EQ(store.GetString("money"), "7");
    EXPECT_EQ(store.GetFloat("sound"), 0.3f);
    // ReplaceAll also removes keys that are not in the list, and not only overwrites those that
    // are.
    EXPECT_FALSE(store.HasKey("old"));

    // Inside a group it could not be undone: refused, nothing changed.
    LogCapture log;
    store.BeginTransaction();
    // An accepted empty list would wipe the store. The three values counted below prove that the
    // refusal came before any change.
    EXPECT_FALSE(store.ReplaceAll({}));
    EXPECT_TRUE(store.CommitTransaction());
    EXPECT_EQ(store.AllValues().size(), 3u);
    EXPECT_TRUE(log.Contains("outside any group")) << log.All();
}

// ---- The memory store ----

TEST(MemorySettingsStore, UnderAStorageFailureGroupsAnswerFalseAndReplaceAllChangesNothing)
{
    MemorySettingsStore store;
    store.SetString("money", "100");
    LogCapture log;
    store.SimulateStorageFailure("the disk is full");
    {
        SettingsTransaction purchase(store);
        store.SetString("money", "40");
        store.SetInt("points", 2);
        // The commit reports that storage refused the group, but nothing is rolled back: the game
        // goes on with money 40 and points 2.
        EXPECT_FALSE(purchase.Commit());
    }
    EXPECT_EQ(store.GetString("money"), "40") << "a refused group stays readable";
    EXPECT_EQ(store.GetInt("points"), 2);
    SettingValue text;
    text.textValue = "1";
    // Unlike a group, a refused ReplaceAll leaves the old values in place, so "other" never
    // appears.
    EXPECT_FALSE(store.ReplaceAll({{"other", text}}));
    EXPECT_EQ(store.GetString("money"), "40");
    EXPECT_FALSE(store.HasKey("other"));
    // The simulated failure does not reach backups: this one succeeds and its reason is recorded.
    EXPECT_TRUE(store.KeepBackup("reset"));
    EXPECT_EQ(store.BackupReasons(), std::vector<std::string>{"reset"});
}

TEST(MemorySettingsStore, CountsSavesAndCanPlayAFailingDisk)
{
    MemorySettingsStore store;
    store.Save();
    EXPECT_EQ(store.SaveCount(), 1);
    LogCapture log;
    store.SimulateStorageFailure("the disk is full");
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Healthy());
    EXPECT_EQ(store.LastError(), "the disk is full");
    EXPECT_TRUE(log.Contains("the disk is full"));
    // An empty message ends the simulated failure, and the next save makes the store healthy
    // again.
    store.SimulateStorageFailure({});
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Healthy());
    // Failed saves count too: one before the failure, one refused and one after it make 3.
    EXPECT_EQ(store.SaveCount(), 3);
}

// ---- The SQLite store ----

TEST(SqliteSettingsStore, ValuesDeletesAndQuarantineSurviveReopen)
{
    TempDir dir;
    {
        // Neither "nested" nor "data" exists yet, so Open has to create the whole path.
        auto store = SqliteSettingsStore::Open(dir.path / "nested" / "data");
        EXPECT_EQ(store->DatabasePath(), dir.path / "nested" / "data" / "settings.db");
        store->SetInt("tutorialdialogid", 9999999);
        store->SetFloat("sound", 0.3f);
        // A number kept as text must come back letter for letter, without being parsed and printed
        // again.
        store->SetString("money", "1.23456789012346E+17");
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        store->Quarantine("auto_sale", "{bad", "not JSON");
        store->Quarantine("auto_sale", "[", "not JSON");
        EXPECT_TRUE(store->Save());
        store->SetInt("after-save", 4);  // reaches the file at once, without another save
    }
    auto store = SqliteSettingsStore::Open(dir.path / "nested" / "data");
    EXPECT_TRUE(store->Healthy());
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(store->GetInt("tutorialdialogid"), 9999999);
    EXPECT_EQ(store->GetFloat("sound"), 0.3f);
    EXPECT_EQ(store->GetString("money"), "1.23456789012346E+17");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("after-save"), 4);
    EXPECT_EQ(store->QuarantinedTexts("auto_sale"), (std::vector<std::string>{"{bad", "["}));
}

TEST(SqliteSettingsStore, OnlySavesAfterARealChangeSyncTheFile)
{
    TempDir dir;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("minedcryptaamountlist", "{\"Items\":[0,1.5]}");
        // NaN differs from itself under ==, so a plain comparison would take the same NaN for a
        // change at each save. The count of 2 below shows that it is taken as unchanged.
        store->SetFloat("music", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Save());
        // The keeper writes its lists back whole at every save, usually unchanged: those saves cost no sync.
        store->SetString("minedcryptaamountlist", "{\"Items\":[0,1.5]}");
        store->SetFloat("music", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Save());
        ASSERT_TRUE(store->Save());
        store->SetString("minedcryptaamountlist", "{\"Items\":[0,2]}");
        ASSERT_TRUE(store->Save());
    }
    // The counter is read through a plain SQLite connection, after the block above has closed the
    // store. Of four saves, the second and third followed no real change, so only the first and
    // the last count.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "settings.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE name = 'saves'", -1, &query, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 2) << "two synced commits: the first save and the one after the change";
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // an unfinalized statement.
    sqlite3_finalize(query);
    sqlite3_close(db);
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("minedcryptaamountlist"), "{\"Items\":[0,2]}");
}

TEST(SqliteSettingsStore, EverySetReachesTheFileBeforeAnySave)
{
    TempDir dir;
    // A child process sets values and dies without saving or closing anything, as a crashing game would.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if(child == 0)
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "5000");
        store->SetInt("ad_watch_points", 12);
        store->DeleteKey("money");
        store->SetString("money", "6000");
        // _exit runs no destructors, so the store is never closed. The exit code is the only way
        // for the child to tell the test whether its writes were accepted.
        _exit(store->Healthy() ? 0 : 1);
    }
    int status = 0;
    // Waiting first makes sure the child and its hold on the database are gone before the folder
    // is opened again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this must hold before WEXITSTATUS means
    // anything.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "6000");
    EXPECT_EQ(store->GetInt("ad_watch_points"), 12);
}

TEST(SqliteSettingsStore, UsesTheWriteAheadJournal)
{
    TempDir dir;
    // The temporary store closes at the end of this statement, which frees the file for the plain
    // connection below.
    SqliteSettingsStore::Open(dir.path)->SetInt("a", 1);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "settings.db").c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

TEST(SqliteSettingsStore, SecondGameOnTheSameFolderIsTurnedAwayWithoutTouchingTheFirst)
{
    TempDir dir;
    auto first = SqliteSettingsStore::Open(dir.path);
    first->SetString("money", "100");
    LogCapture log;
    auto second = SqliteSettingsStore::Open(dir.path, stamp);
    EXPECT_FALSE(second->Healthy());
    EXPECT_NE(second->LastError().find("locked"), std::string::npos) << second->LastError();
    // A locked database is in use, not damaged, so the second store must not move it aside as it
    // would an unreadable one.
    EXPECT_TRUE(second->MovedAsidePath().empty());
    second->SetString("money", "999");
    EXPECT_FALSE(second->Save());
    // The second store is closed while the first still runs, to show that its end does not disturb
    // the first one's file or lock.
    second.reset();

    EXPECT_TRUE(first->Healthy());
    EXPECT_EQ(first->GetString("money"), "100");
    first->SetString("money", "200");
    EXPECT_TRUE(first->Save());
    // Closed by hand because the next line opens the same folder and would be turned away like the
    // second store.
    first.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(dir.path)->GetString("money"), "200");
}

// One way to make a database unreadable. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct UnreadableCase {
    const char* name;
    // Spoils the database file (and may write its companions).
    void (*spoil)(const fs::path& database);
};

void WriteGarbage(const fs::path& database)
{
    std::string garbage;
    for(int i = 0; i < 200; ++i)
        garbage += "this is not a database ";
    WriteFile(database, garbage);
    // A companion journal lies beside the file, so the test can check that both are moved
    // together.
    WriteFile(database.string() + "-wal", "stale journal");
}

void CorruptPages(const fs::path& database)
{
    {
        // The inner block closes the store before the bytes are read. On the last close SQLite
        // moves the journal's content into the main file, so the pages to spoil are there.
        auto store = SqliteSettingsStore::Open(database.parent_path());
        for(int i = 0; i < 400; ++i)
            store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
        store->Save();
    }
    std::string bytes = ReadFile(database);
    // 400 values of 200 characters are 80000 bytes of text, well above the four pages of 4096
    // asked for here. A failed ASSERT leaves only this helper, so the calling test has to check
    // for it.
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Overwrite everything after the first page: the header is intact, the tables are not.
    for(size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    WriteFile(database, bytes);
}

// The file is a sound SQLite database, but its settings table has foreign columns: being readable
// by SQLite is not enough to be accepted.
void ForeignTables(const fs::path& database)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('a', x'01');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
}

class SqliteUnreadableFile : public testing::TestWithParam<UnreadableCase> {};

TEST_P(SqliteUnreadableFile, IsMovedAsideAndAFreshStoreStarts)
{
    TempDir dir;
    const fs::path database = dir.path / "settings.db";
    GetParam().spoil(database);
    // An ASSERT that failed inside the spoiling function returned only from that function. Without
    // this check the test would go on with a half-prepared file.
    if(testing::Test::HasFatalFailure())
        return;
    // Both files are read before Open, which moves them away, so that the moved copies can be
    // compared byte for byte.
    const std::string spoiled = ReadFile(database);
    const bool hadJournal = fs::exists(database.string() + "-wal");
    const std::string journal = hadJournal ? ReadFile(database.string() + "-wal") : std::string();

    LogCapture log;
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    const fs::path aside = dir.path / "settings.db.unreadable-20240305-060708";
    EXPECT_EQ(store->MovedAsidePath(), aside);
    // The comparison stands inside EXPECT_TRUE so that a mismatch prints the short message and not
    // the content of both files.
    EXPECT_TRUE(ReadFile(aside) == spoiled) << "the moved file was changed";
    if(hadJournal)
    {
        // The journal takes the new name plus "-wal", so it still lies beside the database it
        // belongs to.
        EXPECT_TRUE(ReadFile(aside.string() + "-wal") == journal) << "the moved journal was changed";
    }
    EXPECT_TRUE(log.Contains(database.string())) << log.All();
    EXPECT_TRUE(log.Contains(aside.string())) << log.All();

    EXPECT_TRUE(store->Healthy());
    // "key1" was written by the CorruptPages case; the fresh store must not bring back anything
    // from the spoiled file.
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetString("money", "10");
    EXPECT_TRUE(store->Save());
    // The reset is needed because an assignment runs Open before it destroys the old store, and
    // the old one would still hold the folder.
    store.reset();
    store = SqliteSettingsStore::Open(dir.path, stamp);
    EXPECT_EQ(store->GetString("money"), "10");
    EXPECT_TRUE(store->MovedAsidePath().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SqliteUnreadableFile,
                         testing::Values(UnreadableCase{"NotADatabase", WriteGarbage},
                                         UnreadableCase{"CorruptPages", CorruptPages},
                                         UnreadableCase{"ForeignTables", ForeignTables}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(SqliteSettingsStore, SecondUnreadableFileOfTheSameSecondGetsItsOwnName)
{
    TempDir dir;
    LogCapture log;
    WriteFile(dir.path / "settings.db", std::string(5000, 'x'));
    // Closing this store at once lets the next line replace its fresh database with a second bad
    // file.
    SqliteSettingsStore::Open(dir.path, stamp).reset();
    WriteFile(dir.path / "settings.db", std::string(5000, 'y'));
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    // Both files are moved with the same time stamp, so the second gets "-2". The reads below show
    // that the first was not overwritten.
    EXPECT_EQ(store->MovedAsidePath(), dir.path / "settings.db.unreadable-20240305-060708-2");
    EXPECT_EQ(ReadFile(dir.path / "settings.db.unreadable-20240305-060708"), std::string(5000, 'x'));
    EXPECT_EQ(ReadFile(dir.path / "settings.db.unreadable-20240305-060708-2"), std::string(5000, 'y'));
}

TEST(SqliteSettingsStore, FullDiskKeepsTheLastSaveAndReportsIt)
{
    TempDir dir;
    LogCapture log;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        ASSERT_TRUE(store->Save());
        // The file may not grow any more, as on a full disk.
        store->LimitDatabasePages(1);

        // 200000 bytes do not fit into the free space of the few pages in use, so this write needs
        // the file to grow.
        const std::string big(200000, 'z');
        store->SetString("big", big);
        EXPECT_FALSE(store->Healthy());
        EXPECT_NE(store->LastError().find("full"), std::string::npos) << store->LastError();
        // The log names the key whose write was refused.
        EXPECT_TRUE(log.Contains("big")) << log.All();
        // The game goes on with what it set.
        EXPECT_EQ(store->GetString("big"), big);
        EXPECT_FALSE(store->Save());
        EXPECT_NE(store->LastError().find("last successful save is still intact"), std::string::npos);
        store->DeleteKey("big");
        EXPECT_FALSE(store->HasKey("big"));
        // Set again so that the store is closed with a refused write still waiting; the reopened
        // file must not contain it.
        store->SetString("big", big);
    }
    // The refused write never reached the file; the save before it is intact.
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_TRUE(store->Healthy());
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(store->GetString("money"), "100");
    EXPECT_FALSE(store->HasKey("big"));
}

// Follows a set, a delete and a quarantine made while the file cannot grow. They stay visible in
// memory, and the first save that finds space must bring all three into the file.
TEST(SqliteSettingsStore, RefusedWritesAreWrittenByTheNextSaveThatSucceeds)
{
    TempDir dir;
    LogCapture log;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        ASSERT_TRUE(store->Save());
        store->LimitDatabasePages(1);
        store->SetString("big", std::string(200000, 'z'));
        store->DeleteKey("money");
        store->Quarantine("auto_sale", std::string(100000, '{'), "not JSON");
        EXPECT_FALSE(store->Save());
        EXPECT_FALSE(store->HasKey("money"));
        EXPECT_EQ(store->QuarantinedTexts("auto_sale").size(), 1u);

        // About a million pages are allowed again, so the following save can write what was held
        // back.
        store->LimitDatabasePages(1 << 20);  // space again
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->Healthy());
        // A successful save also clears the error text, not only the unhealthy state.
        EXPECT_EQ(store->LastError(), "");
    }
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("big"), std::string(200000, 'z'));
    EXPECT_FALSE(store->HasKey("money"));
    EXPECT_EQ(store->QuarantinedTexts("auto_sale"), std::vector<std::string>{std::string(100000, '{')});
}

TEST(SqliteSettingsStore, FileSizeLimitIsReportedAndTheFileStaysGood)
{
    TempDir dir;
    LogCapture log;
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ kills the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the store can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        ASSERT_TRUE(store->Save());

        // The limit holds for each file by itself, so it is set 8192 bytes above the larger of
        // database and journal. The 1 MiB value below cannot fit under it.
        uintmax_t largest = std::max(fs::file_size(store->DatabasePath()),
                                     fs::file_size(store->DatabasePath().string() + "-wal"));
        rlimit limited = previous;
        // Only the soft limit is lowered. An ordinary process may raise it back up to the hard
        // limit, but could not raise a lowered hard limit.
        limited.rlim_cur = static_cast<rlim_t>(largest + 8192);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        store->SetString("big", std::string(1 << 20, 'q'));
        // The results are kept and checked only after the limit is lifted, because it binds the
        // whole process, including any file the test run itself writes to.
        bool refused = !store->Healthy();
        bool saved = store->Save();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
        EXPECT_TRUE(refused);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(store->LastError().empty());

        // With the limit gone, the save writes the value that was refused, without a new call to
        // SetString.
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->Healthy());
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(store->GetString("money"), "100");
    EXPECT_EQ(store->GetString("big").size(), size_t{1} << 20);
}

TEST(SqliteSettingsStore, StorageThatCannotBeOpenedIsLeftAloneAndTheRunGoesOnInMemory)
{
    TempDir dir;
    // The data folder's name is taken by a file.
    WriteFile(dir.path / "data", "a file");
    LogCapture log;
    // Open still returns a usable store when the folder cannot be made. It keeps values and
    // quarantined texts in memory, and its saves answer false.
    auto store = SqliteSettingsStore::Open(dir.path / "data");
    EXPECT_FALSE(store->Healthy());
    EXPECT_NE(store->LastError().find("data folder"), std::string::npos) << store->LastError();
    EXPECT_TRUE(log.Contains((dir.path / "data").string()));
    store->SetInt("a", 1);
    store->Quarantine("b", "x", "bad");
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->QuarantinedTexts("b"), std::vector<std::string>{"x"});
    EXPECT_FALSE(store->Save());
    // The file that stands in the folder's place must be neither replaced nor changed.
    EXPECT_EQ(ReadFile(dir.path / "data"), "a file");

    // The database's name is taken by a folder: it cannot be opened, but nothing is wrong with its content,
    // so it is not moved.
    fs::create_directories(dir.path / "other" / "settings.db");
    // The store replaced here belongs to a different path, so it needs no reset before this Open.
    store = SqliteSettingsStore::Open(dir.path / "other", stamp);
    EXPECT_FALSE(store->Healthy());
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_TRUE(fs::is_directory(dir.path / "other" / "settings.db"));
    EXPECT_FALSE(fs::exists(dir.path / "other" / "settings.db.unreadable-20240305-060708"));
}

TEST(SqliteSettingsStore, ReadOnlyFolderIsReportedNotMovedAside)
{
    // The superuser can write in spite of the permission bits, so the failure this test waits for
    // would not come.
    if(geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetInt("a", 1);
        store->Save();
    }
    // Without write permission on the folder no file in it can be created or renamed, so neither a
    // journal nor a move aside is possible.
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    auto store = SqliteSettingsStore::Open(dir.path, stamp);
    EXPECT_TRUE(store->MovedAsidePath().empty());
    store->SetInt("a", 2);
    // The check waits until after a write, so it does not matter whether the trouble shows at Open
    // or at the first set.
    EXPECT_FALSE(store->Healthy());
    // Write permission is given back because the folder's entries cannot be removed without it.
    // The checks above use EXPECT, so a failed one still reaches this line.
    fs::permissions(dir.path, fs::perms::owner_all);
}
}
