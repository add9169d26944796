/*
 * Checks that saved settings survive export to a JSON text and import into another store, in
 * memory or in SQLite, and that a bad text or a failing store leaves the old settings in place.
 * One list of awkward values, built by small helpers, is filled into a store, exported, imported
 * elsewhere and compared entry by entry. A table of damages spoils a good export in one way per
 * row and names the words the refusal must contain. The last tests cover storage failures and
 * files on disk.
 */
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SaveArchive.h"
#include "engine/SqliteSettingsStore.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using namespace crypta;

namespace {
namespace fs = std::filesystem;
using Values = SaveArchive::Values;

SettingValue Int(int32_t number)
{
    SettingValue value;
    value.kind = SettingKind::Int;
    value.intValue = number;
    return value;
}

// Copies the bit pattern into the float, since a NaN with a chosen payload cannot be given
// reliably as a number.
SettingValue FloatBits(uint32_t bits)
{
    SettingValue value;
    value.kind = SettingKind::Float;
    std::memcpy(&value.floatValue, &bits, sizeof bits);
    return value;
}

SettingValue Float(float number)
{
    SettingValue value;
    value.kind = SettingKind::Float;
    value.floatValue = number;
    return value;
}

// Leaves kind at its default, which Fill() and SameBits() rely on being SettingKind::Text.
SettingValue Text(std::string text)
{
    SettingValue value;
    value.textValue = std::move(text);
    return value;
}

// Every kind with its awkward values; in key order, as AllValues() gives them.
Values EveryKind()
{
    // ExpectSame() compares by position, so a new entry must go in at its sorted place. Strings
    // compare as unsigned bytes, which puts the key starting with 0xff last. The text under "nul"
    // gives its length, 6, because it would otherwise end after the a.
    return {
        {"ad_watch_points", Int(-12)},
        {"empty", Text("")},
        {"intmax", Int(std::numeric_limits<int32_t>::max())},
        {"intmin", Int(std::numeric_limits<int32_t>::min())},
        {"minedcryptaamountlist", Text("{\"Items\":[0,1.5,1.23456789012346E+17]}")},
        {"money", Text("250000")},
        {"music", FloatBits(0x7fc00001)},  // a NaN with a payload
        {"nan", FloatBits(0x7fc00000)},
        {"negativezero", Float(-0.f)},
        {"nul", Text(std::string("a\0b\n\"\\", 6))},
        {"sound", Float(0.3f)},
        {"tiny", Float(std::numeric_limits<float>::denorm_min())},
        {"toinfinity", Float(-std::numeric_limits<float>::infinity())},
        {"userlanguage", Text("Русский 日本語 عربى 🙂")},
        {"zero", Int(0)},
        {std::string("\xff\xfe key"), Text("\xc0\xaf not UTF-8 \xed\xa0\x80")},
    };
}

// Floats are compared by their bytes: with == a NaN would differ from itself, and zero and
// negative zero would pass as equal.
bool SameBits(const SettingValue& a, const SettingValue& b)
{
    if(a.kind != b.kind)
        return false;
    switch(a.kind)
    {
    case SettingKind::Int: return a.intValue == b.intValue;
    case SettingKind::Float: return std::memcmp(&a.floatValue, &b.floatValue, sizeof(float)) == 0;
    case SettingKind::Text: return a.textValue == b.textValue;
    }
    return false;
}

// The same numbers, where SQLite keeps floats: it stores a NaN as NULL (the payload goes) and a whole REAL as
// an integer (the sign of zero goes).
bool SameNumber(const SettingValue& a, const SettingValue& b)
{
    // The == lets the two zeros match and the second half lets any NaN match any other. Infinities
    // and the smallest denormal still have to be equal.
    if(a.kind == SettingKind::Float && b.kind == SettingKind::Float)
        return a.floatValue == b.floatValue || (std::isnan(a.floatValue) && std::isnan(b.floatValue));
    return SameBits(a, b);
}

void ExpectSame(const Values& actual, const Values& expected,
                bool (*same)(const SettingValue&, const SettingValue&) = SameBits)
{
    // Must come before the loop, which indexes both lists with one counter. ASSERT_EQ leaves only
    // this function, so the calling test goes on after a mismatch.
    ASSERT_EQ(actual.size(), expected.size());
    for(size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_EQ(actual[i].first, expected[i].first);
        EXPECT_TRUE(same(actual[i].second, expected[i].second)) << expected[i].first;
    }
}

void Fill(SettingsStore& store, const Values& values)
{
    for(const auto& [key, value] : values)
        switch(value.kind)
        {
        case SettingKind::Int: store.SetInt(key, value.intValue); break;
        case SettingKind::Float: store.SetFloat(key, value.floatValue); break;
        case SettingKind::Text: store.SetString(key, value.textValue); break;
        }
}

TEST(SaveArchive, EveryKindTravelsExactlyBetweenStores)
{
    TempDir dir;
    LogCapture log;
    MemorySettingsStore source;
    Fill(source, EveryKind());
    const std::string text = SaveArchive::Export(source);
    // Readable where it can be: the float written as the player would write it, beside its bits.
    EXPECT_NE(text.find("{\"key\":\"sound\",\"kind\":\"float\",\"bits\":\"3e99999a\",\"value\":0.3}"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("{\"key\":\"money\",\"kind\":\"text\",\"value\":\"250000\"}"), std::string::npos);
    // The key begins with the bytes ff fe, which are not valid UTF-8 and cannot stand in JSON
    // text, so it is written in hex: ff fe, 20 for the space, then 6b 65 79 for "key".
    EXPECT_NE(text.find("\"keyHex\":\"fffe206b6579\""), std::string::npos);
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(text.rfind("{\n\"format\": \"crypta-miner-saved-game\",\n\"version\": 1,\n", 0), 0u);

    MemorySettingsStore memory;
    // Values that are already there show that an import replaces the whole set: "money" must
    // change and "other" must disappear.
    memory.SetString("money", "1");
    memory.SetInt("other", 5);
    SaveArchive::Result imported = SaveArchive::Import(memory, text);
    ASSERT_TRUE(imported.ok) << imported.message;
    ExpectSame(memory.AllValues(), EveryKind());
    EXPECT_EQ(memory.BackupReasons(), std::vector<std::string>{"import"});
    // And back into a SQLite store, across a reopen.
    auto target = SqliteSettingsStore::Open(dir.path / "target");
    target->SetString("stale", "x");
    ASSERT_TRUE(SaveArchive::Import(*target, SaveArchive::Export(memory)).ok);
    // Closes the store before it is opened again, so the values compared below come from disk.
    target.reset();
    target = SqliteSettingsStore::Open(dir.path / "target");
    ExpectSame(target->AllValues(), EveryKind(), SameNumber);
    EXPECT_EQ(SaveArchive::Export(memory), text) << "the export of the same values is the same text";
    // What a SQLite store holds comes back from its own export unchanged.
    const std::string again = SaveArchive::Export(*target);
    MemorySettingsStore copy;
    ASSERT_TRUE(SaveArchive::Import(copy, again).ok);
    // Compared with what the SQLite store holds and not with EveryKind(), because the NaN payload
    // and the sign of zero were lost on the way in. From there on the match must be exact to the
    // bit.
    ExpectSame(copy.AllValues(), target->AllValues());
}

struct Damage {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Turns a good export into the refused text.
    std::string (*spoil)(std::string text);
    // The message names what is wrong with these words.
    const char* named;
};

// Changes the first match only. A missing pattern fails the test, so a row whose text no longer
// occurs in the export cannot pass as a damage that did nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Plain edits that leave each value well formed are caught by the checksum. Rows such as
// IntBeyond32Bits change the content too but expect a message about the value, so a malformed
// value must be reported ahead of the checksum. 4294967296 is 2 to the power of 32, one more than
// 32 bits can hold. It lands in "ad_watch_points", value 1, because that key sorts first. KeyTwice
// exports a plain list, since a store cannot hold one key twice.
const Damage damages[] = {
    {"EditedValue", [](std::string t) { return Replaced(t, "250000", "950000"); }, "checksum does not match"},
    {"EditedKey", [](std::string t) { return Replaced(t, "\"money\"", "\"monex\""); }, "checksum does not match"},
    {"EditedBits", [](std::string t) { return Replaced(t, "7fc00001", "7fc00002"); }, "checksum does not match"},
    {"EditedChecksum", [](std::string t) { return Replaced(t, "fnv1a64:", "fnv1a64:0"); }, "checksum does not match"},
    {"RemovedValue",
     [](std::string t) { return Replaced(t, "{\"key\":\"zero\",\"kind\":\"int\",\"value\":0},\n", ""); },
     "checksum does not match"},
    {"CutShort", [](std::string t) { return t.substr(0, t.size() / 2); }, "cut short"},
    {"CutAtTheEnd", [](std::string t) { return t.substr(0, t.size() - 3); }, "cut short"},
    {"Empty", [](std::string) { return std::string(); }, "empty"},
    {"NotJson", [](std::string) { return std::string("money=250000\n"); }, "not JSON"},
    {"OtherJson", [](std::string) { return std::string("{\"Items\":[1,2,3]}"); }, "no \"format\""},
    {"JsonArray", [](std::string) { return std::string("[1,2]"); }, "no \"format\""},
    {"OtherFormat", [](std::string t) { return Replaced(t, "crypta-miner-saved-game", "other-game"); },
     "its format is \"other-game\""},
    {"NewerVersion", [](std::string t) { return Replaced(t, "\"version\": 1", "\"version\": 2"); },
     "newer version of the game (format version 2"},
    {"NoVersion", [](std::string t) { return Replaced(t, "\"version\": 1", "\"versions\": 1"); }, "\"version\""},
    {"NoChecksum", [](std::string t) { return Replaced(t, "\"checksum\"", "\"checksun\""); }, "no \"checksum\""},
    {"IntBeyond32Bits", [](std::string t) { return Replaced(t, "\"value\":-12", "\"value\":4294967296"); },
     "value 1 (\"ad_watch_points\") is damaged: its \"value\" does not fit into 32 bits"},
    {"IntAsFraction", [](std::string t) { return Replaced(t, "\"value\":-12", "\"value\":-12.5"); },
     "not a whole number"},
    {"FloatValueDisagrees", [](std::string t) { return Replaced(t, "\"value\":0.3", "\"value\":0.4"); },
     "(\"sound\") is damaged: its \"value\" does not agree with its \"bits\""},
    {"BadBits", [](std::string t) { return Replaced(t, "3e99999a", "3e9999zz"); }, "8 hex digits"},
    {"UnknownKind", [](std::string t) { return Replaced(t, "\"kind\":\"int\"", "\"kind\":\"long\""); },
     "its kind \"long\" is unknown"},
    {"TextAsNumber", [](std::string t) { return Replaced(t, "\"value\":\"250000\"", "\"value\":250000"); },
     "(\"money\") is damaged: its \"value\" is not a text"},
    {"KeyTwice",
     [](std::string) { return SaveArchive::Export(Values{{"money", Text("1")}, {"money", Text("2")}}); },
     "the key \"money\" is in it twice"},
};

class SaveArchiveRefuses : public testing::TestWithParam<Damage> {};

TEST_P(SaveArchiveRefuses, WithAMessageAndChangesNothing)
{
    MemorySettingsStore store;
    Fill(store, EveryKind());
    const std::string good = SaveArchive::Export(store);
    // Changed after the export, so that the store and the text differ: a refused import that still
    // wrote something would bring back 250000.
    store.SetString("money", "7");
    const Values before = store.AllValues();
    LogCapture log;
    SaveArchive::Result result = SaveArchive::Import(store, GetParam().spoil(good));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(GetParam().named), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("Nothing was changed."), std::string::npos) << result.message;
    ExpectSame(store.AllValues(), before);
    EXPECT_TRUE(store.BackupReasons().empty()) << "nothing to back up for a refused file";
}

// Names each case after its row instead of its index, so a failure shows which damage was let
// through.
INSTANTIATE_TEST_SUITE_P(Table, SaveArchiveRefuses, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(SaveArchive, SpacingAndNumberSpellingDoNotMatter)
{
    LogCapture log;
    MemorySettingsStore store;
    store.SetInt("a", 10);
    store.SetFloat("b", 1.f);
    std::string text = SaveArchive::Export(store);
    // The closing brace in the pattern matters: "a" comes first with the value 10, and without the
    // brace its 1 would be matched instead of the float's.
    text = Replaced(text, "\"value\":1}", "\"value\" : 1.0e0}");
    // Only the first line break is changed. The import still has to succeed, so the checksum
    // cannot depend on the raw bytes of the file.
    text = Replaced(text, "\n", "\r\n  ");
    MemorySettingsStore target;
    SaveArchive::Result result = SaveArchive::Import(target, text);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(target.GetInt("a"), 10);
    EXPECT_EQ(target.GetFloat("b"), 1.f);
}

TEST(SaveArchive, ImportUnderAStorageFailureChangesNothing)
{
    LogCapture log;
    // "big" sorts before "money" and is the value that cannot fit, so an import that is not undone
    // as a whole would show in either key.
    Values big = {{"big", Text(std::string(300000, 'b'))}, {"money", Text("999")}};
    const std::string text = SaveArchive::Export(big);

    MemorySettingsStore memory;
    memory.SetString("money", "100");
    memory.SimulateStorageFailure("the disk is full");
    SaveArchive::Result result = SaveArchive::Import(memory, text);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("Nothing was changed."), std::string::npos) << result.message;
    EXPECT_EQ(memory.GetString("money"), "100");
    EXPECT_FALSE(memory.HasKey("big"));

    TempDir dir;
    {
        auto store = SqliteSettingsStore::Open(dir.path);
        store->SetString("money", "100");
        store->SetInt("points", 3);
        // Puts the old values on disk before the shortage begins, so there is a known state to
        // come back to.
        ASSERT_TRUE(store->Save());
        // Leaves the database no room to grow, so the text of 300000 characters cannot be stored.
        store->LimitDatabasePages(1);
        result = SaveArchive::Import(*store, text);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("could not be written"), std::string::npos) << result.message;
        EXPECT_EQ(store->GetString("money"), "100");
        EXPECT_EQ(store->GetInt("points"), 3);
        EXPECT_FALSE(store->HasKey("big"));
        // Lifts the limit to 1048576 pages while the store is still open, so it is not closed
        // under the shortage.
        store->LimitDatabasePages(1 << 20);
    }
    // Opened again after the block closed the first store, to check what is on disk and not just
    // what was in memory.
    auto store = SqliteSettingsStore::Open(dir.path);
    EXPECT_EQ(store->GetString("money"), "100");
    EXPECT_EQ(store->GetInt("points"), 3);
    EXPECT_FALSE(store->HasKey("big"));
    // The backup of the game before the import attempt is there to go back to.
    ASSERT_EQ(store->Backups().size(), 1u);
    EXPECT_NE(store->Backups()[0].filename().string().find("-import"), std::string::npos);
}

TEST(SaveArchive, FilesAreWrittenWholeAndReadBack)
{
    TempDir dir;
    LogCapture log;
    auto store = SqliteSettingsStore::Open(dir.path / "game");
    Fill(*store, EveryKind());
    const fs::path file = dir.path / "my game.json";
    // An older file of the same name must be replaced completely, with none of its text left over.
    WriteFile(file, "an older export");
    SaveArchive::Result result = SaveArchive::ExportToFile(*store, file);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadFile(file), SaveArchive::Export(*store));
    // The export is meant to be read by other users too, so the file must not end up with
    // owner-only permissions.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);

    store->SetString("money", "1");
    result = SaveArchive::ImportFromFile(*store, file);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(store->GetString("money"), "250000");
    EXPECT_TRUE(store->Healthy());

    // Only the export itself is left in the folder: no temporary files.
    int files = 0;
    // The iterator does not go down into subfolders, so the store's own files in "game" are not
    // counted.
    for(const auto& entry : fs::directory_iterator(dir.path))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);

    // The parent folder does not exist, so the export must fail, with the path in its message.
    result = SaveArchive::ExportToFile(*store, dir.path / "no such folder" / "game.json");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("no such folder"), std::string::npos) << result.message;
    result = SaveArchive::ImportFromFile(*store, dir.path / "missing.json");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("missing.json"), std::string::npos) << result.message;
    // The failed import of a missing file must leave the value from the successful one untouched.
    EXPECT_EQ(store->GetString("money"), "250000");
}
}
