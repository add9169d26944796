#pragma once
// The whole saved game as one text file: export for the player to keep or move, import that checks before it
// changes anything.

#include "engine/SettingsStore.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

// Writes every value of a settings store as a JSON document and reads such a document back into a store.
//
// The format ("crypta-miner-saved-game", version 1), one value per line:
//
//     {
//     "format": "crypta-miner-saved-game",
//     "version": 1,
//     "values": [
//     {"key":"money","kind":"text","value":"250000"},
//     {"key":"sound","kind":"float","bits":"3e99999a","value":0.3},
//     {"key":"tutorialdialogid","kind":"int","value":9999999}
//     ],
//     "checksum": "fnv1a64:0123456789abcdef"
//     }
//
// - values: in key order, each key once. kind "int": value is a 32-bit integer. kind "float": bits is the IEEE
//   754 bit pattern in 8 hex digits and decides the value (NaN payloads and -0 included); value is the shortest
//   decimal that reads back to the same float, written for people and omitted for NaN and infinities (when
//   present it must agree with bits). kind "text": value is the text; a text (or a key) that is not valid UTF-8
//   is written as hex (or keyHex) of its bytes instead.
// - checksum: FNV-1a 64 over the canonical form, independent of JSON spacing and number spelling:
//   "crypta-miner-saved-game\n1\n", then per value <key length>:<key><i|f|t><payload length>:<payload>\n, the
//   payload being the decimal integer, the 8 hex digits of the bits or the text's bytes.
// - Members other than these are ignored, so a later version 1 writer may add some.
// Unreadable rows and the quarantined texts of a store are not values and are not exported.
class SaveArchive {
public:
    static constexpr const char* formatName = "crypta-miner-saved-game";
    static constexpr int formatVersion = 1;
    // Files above this size are refused unread: a saved game is a few kilobytes.
    static constexpr size_t largestFile = 64u << 20;

    // What an import or a file operation did, with a message fit for the player (and the log) either way.
    struct Result {
        bool ok = false;
        std::string message;
    };
    using Values = std::vector<std::pair<std::string, SettingValue>>;

    static std::string Export(SettingsStore& store);
    static std::string Export(const Values& values);
    // Parses and checks a document completely; values are filled only when it is good. The message names what
    // is wrong: not JSON, cut short, another format, a newer version, a damaged entry, a checksum mismatch.
    static Result Read(std::string_view text, Values& values);
    // Read() first; then keeps a backup of the current game (KeepBackup("import")) and replaces the store's
    // values in one ReplaceAll, then saves. A refused document, backup or replacement leaves the store as it was.
    static Result Import(SettingsStore& store, std::string_view text);

    // Export() written to path atomically (a temporary file in the same folder, synced, then renamed over it):
    // an earlier file at path is replaced whole or not at all.
    static Result ExportToFile(SettingsStore& store, const std::filesystem::path& path);
    static Result ImportFromFile(SettingsStore& store, const std::filesystem::path& path);
};

} // namespace crypta
