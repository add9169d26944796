#include "state/GameDataController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "i18n/LocalizationManager.h"
#include "services/GameServices.h"
#include "state/DateTimeText.h"
#include "state/GameParams.h"
#include "state/JsonHelper.h"
#include "state/NumberText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

namespace crypta {

namespace {
using namespace std::chrono_literals;

// ---- how a key is kept ----

// A double kept as number text.
struct NumberKey {
    std::string_view key;
    double defaultValue;
};
struct IntKey {
    std::string_view key;
    int32_t defaultValue;
};
struct FloatKey {
    std::string_view key;
    float defaultValue;
};
struct TextKey {
    std::string_view key;
    std::string_view defaultValue;
};
// An instant kept as date-time text. Its default is now + offsetFromNow, a fixed text, or the empty text
// (getters of such keys hand the text itself to their callers, who test for empty before parsing).
struct DateKey {
    enum class Default { Now, Fixed, Empty };
    std::string_view key;
    Default kind;
    std::chrono::seconds offsetFromNow{0};
    std::string_view fixedText{};
};
// An array kept as array wrapper text. The default array has `length` elements, all `fill` except the first
// when `first` is given; element accessors accept numbers 1 to `length` (lists indexed by worker have no
// fixed length and accept any worker number).
template<class T>
struct ListKey {
    std::string_view key;
    size_t length;
    T fill;
    std::optional<T> first{};

    T DefaultElement(size_t index) const { return index == 0 && first ? *first : fill; }
    std::vector<T> Default() const
    {
        std::vector<T> list(length, fill);
        if(first && length > 0)
            list[0] = *first;
        return list;
    }
};

// ---- every saved key of the game, with its kind and default ----

// Balances
constexpr NumberKey kMoney{"money", 0.};
constexpr NumberKey kActiveCrystals{"activecrystals", 0.};
constexpr NumberKey kPassiveCrystals{"passivecrystals", 0.};
const ListKey<double> kCrystalEarningData{"crystalearningdata", 2, 10000000.};
// Mining and statistics
const ListKey<double> kMinedCryptaAmountList{"minedcryptaamountlist", 54, 0.};
const ListKey<double> kBonusMiningLevelList{"bonusmininglevelList", 54, 0.};
const ListKey<double> kWorkerMiningDataList{"workerminingdatalist", 0, 0.};
constexpr NumberKey kTotalMiningAmount{"totalminingamount", 0.};
constexpr DateKey kLastPlayedTime{"lastplayedtime", DateKey::Default::Now};
// Items and workers ("purchaseditemlist" is followed by the worker number: "purchaseditemlist0" is the home)
const ListKey<bool> kPurchasedItemList{"purchaseditemlist", 52, false, true};
const ListKey<int> kItemSelectedByWorkersList{"itemselectedbyworkerslist", 1, 1};
const ListKey<int> kInsertedItemList{"inserteditemlist", 52, 0};
const ListKey<std::string> kItemRemoveList{"itemremovelist", 52, ""};
constexpr IntKey kIsWorkerMaxUpgradeEnabled{"isworkermaxupgradeenabled", 0};
constexpr IntKey kBuyPreviousItemsEnabled{"buypreviousitemsenabled", 0};
// Batteries and upgrades
const ListKey<int> kBatteryItemList{"batteryitemlist", 9, 0};
const ListKey<std::string> kBatteryUpgradeList{"batteryupgradelist", 9, ""};
const ListKey<int> kCoolerUpgradeLevelList{"coolerupgradelevellist", 9, 1};
const ListKey<int> kGameUpgradeLevelList{"gameupgradelevellist", 9, 1};
// Selling (the default of "auto_sale" is the text of a fresh record)
constexpr std::string_view kAutoSale = "auto_sale";
constexpr IntKey kIsSellingAtGoodPrice{"issellingatgoodprice", 0};
// Rewards, gifts and boost
constexpr IntKey kAdWatchPoints{"ad_watch_points", 0};
constexpr TextKey kAdGiftList{"ad_gift_list", ""};
constexpr DateKey kGiftZoneUpdateTime{"gift_zone_update_time", DateKey::Default::Empty};
constexpr DateKey kFreeGiftLastRequestTime{"freegiftlastrequesttime", DateKey::Default::Now, -45000s};
constexpr DateKey kGiftDroppingTime{"gift_dropping_time", DateKey::Default::Empty};
constexpr IntKey kDropGiftRepeatInterval{"drop_gift_repeat_interval", 60};
constexpr IntKey kIsSkyhubFetch{"is_skyhub_fetch", 0};
constexpr DateKey kBoostEndTime{"boostendtime", DateKey::Default::Fixed, 0s, "5/8/2019 08:45:04 AM"};
// Profile, settings and tutorial (the default of "userlanguage" is DetectUserLocale())
constexpr TextKey kPlayerName{"playername", "Player"};
// The game services server's base address ("https://host[:port]"); empty: the online services stay off.
constexpr TextKey kServerAddress{"serveraddress", ""};
// The game's page in the store the rate buttons open; empty: nothing to open.
constexpr TextKey kStorePageAddress{"storepageaddress", ""};
constexpr DateKey kTopListLastRequestTime{"toplistlastrequesttime", DateKey::Default::Fixed, 0s, "5/8/2019 08:45:04 AM"};
constexpr std::string_view kUserLanguage = "userlanguage";
constexpr FloatKey kSound{"sound", 0.3f};
constexpr FloatKey kMusic{"music", 0.3f};
constexpr IntKey kReviewStatus{"reviewstatus", 1};
constexpr IntKey kOfflineMiningReminder{"offlineminingreminder", 1};
constexpr IntKey kMorningReminder{"morningreminder", 1};
constexpr IntKey kAfternoonReminder{"afternoonreminder", 1};
constexpr IntKey kEveningReminder{"eveningreminder", 1};
constexpr IntKey kNotificationTutorial{"notificatointutorial", 1};
constexpr IntKey kTutorialDialogId{"tutorialdialogid", 1};
// The step that marks the tutorial as over; an unreadable step reads as this.
constexpr int32_t kTutorialFinished = 9999999;
constexpr IntKey kIsFirstLaunch{"is_first_launch", 1};
constexpr IntKey kFrameRateCap{"frame_rate_cap", 0};
// The caps a player can choose; 0 is the display's own rate.
constexpr int kFrameRateCaps[] = {0, 30, 60};
// When the last daily copy of the saved game was taken (a key of this game's own: no rule reads it).
constexpr DateKey kLastBackupTime{"lastbackuptime", DateKey::Default::Now};
constexpr auto kBackupPeriod = std::chrono::hours{24};
// Keys that only the game reset touches: it deletes them, nothing else reads or writes them.
constexpr std::string_view kBitcoins = "bitcoins";
constexpr std::string_view kWorkerMiningData = "workerminingdata";
constexpr std::string_view kMiningCryptaList = "miningcryptalist";

// Remote configuration values the keeper reads.
constexpr std::string_view kRemoteNotificationAmount = "notification_amount";
constexpr std::string_view kRemoteEnergyCalculationReset = "energy_calculation_reset";

// The reminder switches each "notification_amount" value sets; any other value leaves them as they are.
struct ReminderChoice {
    std::string_view value;
    int offlineMining, morning, afternoon, evening;
};
constexpr ReminderChoice kReminderChoices[] = {
    {"0", 0, 0, 0, 0},
    {"1", 1, 0, 0, 0},
    {"2", 1, 0, 1, 0},
    {"3", 1, 1, 1, 1},
};

// Offline earnings are offered after at least this long away.
constexpr auto kOfflineThreshold = 60s;

// ---- reading stored values defensively ----

GameDataController::State& Self()
{
    return CurrentSession().Get<GameDataController::State>();
}

std::string KindName(SettingKind kind)
{
    switch(kind)
    {
    case SettingKind::Int: return "an integer";
    case SettingKind::Float: return "a float";
    case SettingKind::Text: return "a text";
    }
    return "a value";
}

std::string AsText(const SettingValue& value)
{
    switch(value.kind)
    {
    case SettingKind::Int: return std::to_string(value.intValue);
    case SettingKind::Float: return NumberText::Format(static_cast<double>(value.floatValue));
    case SettingKind::Text: return value.textValue;
    }
    return {};
}

// A stored value that cannot be used: logged with its key, and kept aside in the store's quarantine before
// anything can overwrite it. The caller goes on with the key's default.
void ReportBad(SettingsStore& store, std::string_view key, const std::string& text, const std::string& reason)
{
    if(!Self().reportedBadTexts.emplace(std::string(key), text).second)
        return;
    // The log shows the start of the text; the quarantine keeps all of it.
    constexpr size_t shown = 200;
    std::string excerpt = text.size() <= shown ? text : text.substr(0, shown) + "…";
    Log::Error("GameDataController: the saved \"" + std::string(key) + "\" cannot be read (" + reason +
               "); using its default. The unreadable value \"" + excerpt + "\" is kept aside in the quarantine.");
    std::vector<std::string> kept = store.QuarantinedTexts(key);
    if(std::find(kept.begin(), kept.end(), text) == kept.end())
        store.Quarantine(key, text, reason);
}

// The stored value if it is of the expected kind; nothing when absent or reported as bad.
std::optional<SettingValue> ReadKind(SettingsStore& store, std::string_view key, SettingKind kind)
{
    std::optional<SettingValue> value = store.Get(key);
    if(!value)
        return std::nullopt;
    if(value->kind != kind)
    {
        ReportBad(store, key, AsText(*value), "it holds " + KindName(value->kind) + ", not " + KindName(kind));
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ReadText(SettingsStore& store, std::string_view key)
{
    std::optional<SettingValue> value = ReadKind(store, key, SettingKind::Text);
    if(!value)
        return std::nullopt;
    return std::move(value->textValue);
}

int32_t ReadInt(SettingsStore& store, const IntKey& key)
{
    std::optional<SettingValue> value = ReadKind(store, key.key, SettingKind::Int);
    return value ? value->intValue : key.defaultValue;
}

float ReadFloat(SettingsStore& store, const FloatKey& key)
{
    std::optional<SettingValue> value = ReadKind(store, key.key, SettingKind::Float);
    if(!value)
        return key.defaultValue;
    if(!std::isfinite(value->floatValue))
    {
        ReportBad(store, key.key, AsText(*value), "it is not a finite number");
        return key.defaultValue;
    }
    return value->floatValue;
}

double ReadNumber(SettingsStore& store, const NumberKey& key)
{
    std::optional<std::string> text = ReadText(store, key.key);
    if(!text)
        return key.defaultValue;
    if(std::optional<double> number = NumberText::Parse(*text))
        return *number;
    ReportBad(store, key.key, *text, "not a number text");
    return key.defaultValue;
}

template<class T>
std::vector<T> ReadList(SettingsStore& store, std::string_view key, const ListKey<T>& list)
{
    std::optional<std::string> text = ReadText(store, key);
    if(!text)
        return list.Default();
    if(std::optional<std::vector<T>> items = JsonHelper::FromJson<T>(*text))
        return std::move(*items);
    ReportBad(store, key, *text, "not an array wrapper text of the expected element kind");
    return list.Default();
}

// The list saved under its own key.
template<class T>
std::vector<T> ReadList(SettingsStore& store, const ListKey<T>& list)
{
    return ReadList(store, list.key, list);
}

// A list of date-time texts (empty for none): an element that is not a date-time text reads as empty, so one
// broken timer does not cost the others.
std::vector<std::string> ReadDateTextList(SettingsStore& store, const ListKey<std::string>& list)
{
    std::vector<std::string> items = ReadList(store, list);
    std::optional<std::string> original;
    for(size_t i = 0; i < items.size(); ++i)
        if(!items[i].empty() && !DateTimeText::Parse(items[i]))
        {
            if(!original)
                original = store.GetString(list.key);
            ReportBad(store, list.key, *original,
                      "element " + std::to_string(i) + " \"" + items[i] + "\" is not a date-time text");
            items[i].clear();
        }
    return items;
}

DateTime DefaultInstant(const DateKey& key, DateTime now)
{
    if(key.kind == DateKey::Default::Fixed)
        if(std::optional<DateTime> fixed = DateTimeText::Parse(key.fixedText))
            return *fixed;
    return now + std::chrono::duration_cast<DateTime::duration>(key.offsetFromNow);
}

DateTime ReadDate(SettingsStore& store, const DateKey& key, DateTime now)
{
    std::optional<std::string> text = ReadText(store, key.key);
    if(!text)
        return DefaultInstant(key, now);
    if(std::optional<DateTime> instant = DateTimeText::Parse(*text))
        return *instant;
    ReportBad(store, key.key, *text, "not a date-time text");
    return DefaultInstant(key, now);
}

// The stored text of a key whose default is empty: the empty text, or a text that reads as an instant.
std::string ReadOptionalDateText(SettingsStore& store, const DateKey& key)
{
    std::optional<std::string> text = ReadText(store, key.key);
    if(!text || text->empty())
        return {};
    if(!DateTimeText::Parse(*text))
    {
        ReportBad(store, key.key, *text, "not a date-time text");
        return {};
    }
    return std::move(*text);
}

// ---- writing ----

// NaN and infinities never reach the store: the update is refused and the saved value stays.
bool WriteNumber(SettingsStore& store, std::string_view key, double value)
{
    if(!std::isfinite(value))
    {
        Log::Error("GameDataController: refused to save \"" + std::string(key) + "\" = " + NumberText::Format(value) +
                   "; the saved value is kept");
        return false;
    }
    store.SetString(key, NumberText::Format(value));
    return true;
}

template<class T>
void WriteList(SettingsStore& store, std::string_view key, const std::vector<T>& list)
{
    store.SetString(key, JsonHelper::ToJson(list));
}

// A list of doubles about to be saved, with every NaN or infinite element replaced by the element saved
// before (or the default), so one broken counter does not wipe the rest of the list.
std::vector<double> KeepFinite(SettingsStore& store, std::vector<double> list, const ListKey<double>& listKey)
{
    std::optional<std::vector<double>> saved;
    for(size_t i = 0; i < list.size(); ++i)
        if(!std::isfinite(list[i]))
        {
            if(!saved)
                saved = ReadList(store, listKey);
            double kept = i < saved->size() && std::isfinite((*saved)[i]) ? (*saved)[i] : listKey.DefaultElement(i);
            Log::Error("GameDataController: refused to save element " + std::to_string(i) + " of \"" +
                       std::string(listKey.key) + "\" = " + NumberText::Format(list[i]) + "; keeping " +
                       NumberText::Format(kept));
            list[i] = kept;
        }
    return list;
}

// ---- elements ----

// Whether a 1-based number names an element of the list's catalogue; logs the caller's mistake when not.
template<class T>
bool InCatalogue(const ListKey<T>& list, int number, std::string_view operation)
{
    if(number >= 1 && static_cast<size_t>(number) <= list.length)
        return true;
    Log::Error("GameDataController: " + std::string(operation) + " got number " + std::to_string(number) +
               ", outside 1.." + std::to_string(list.length) + " of \"" + std::string(list.key) + "\"; ignored");
    return false;
}

bool ValidWorker(int workerId, std::string_view operation)
{
    if(workerId >= 0)
        return true;
    Log::Error("GameDataController: " + std::string(operation) + " got worker " + std::to_string(workerId) +
               "; ignored");
    return false;
}

// Element index of a stored list; a list shorter than its catalogue reads its missing elements as defaults.
template<class T>
T ElementOr(const std::vector<T>& items, size_t index, const ListKey<T>& list)
{
    return index < items.size() ? T(items[index]) : list.DefaultElement(index);
}

// Sets element index, first padding a short list with default elements up to its catalogue length.
template<class T>
void SetElement(std::vector<T>& items, size_t index, T value, const ListKey<T>& list)
{
    size_t length = std::max(list.length, index + 1);
    while(items.size() < length)
        items.push_back(list.DefaultElement(items.size()));
    items[index] = std::move(value);
}

// A catalogue list as its getter reads it: the keeper's text lists all hold date-time texts.
template<class T>
std::vector<T> ReadCatalogue(SettingsStore& store, const ListKey<T>& list)
{
    if constexpr(std::is_same_v<T, std::string>)
        return ReadDateTextList(store, list);
    else
        return ReadList(store, list);
}

// Element `number` (1-based) of a catalogue list; the empty value, logged, for a number outside the catalogue.
template<class T>
T CatalogueElement(SettingsStore& store, const ListKey<T>& list, int number, std::string_view operation)
{
    if(!InCatalogue(list, number, operation))
        return T{};
    return ElementOr(ReadCatalogue(store, list), static_cast<size_t>(number - 1), list);
}

// Sets element `number` (1-based) of a catalogue list and saves the list; a number outside the catalogue is
// logged and changes nothing.
template<class T>
void SaveCatalogueElement(SettingsStore& store, const ListKey<T>& list, int number, std::type_identity_t<T> value,
                          std::string_view operation)
{
    if(!InCatalogue(list, number, operation))
        return;
    std::vector<T> items = ReadCatalogue(store, list);
    SetElement(items, static_cast<size_t>(number - 1), std::move(value), list);
    WriteList(store, list.key, items);
}

std::string PurchasedItemKey(int workerId)
{
    return std::string(kPurchasedItemList.key) + std::to_string(workerId);
}

int32_t ClampToInt(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}

// ---- lifecycle ----

const RemoteConfig* GameDataController::GetRemoteValues() const
{
    return &GameServices::Remote();
}

bool GameDataController::IsRemoteConfigReady() const
{
    return GameServices::Remote().IsRemoteConfigReady();
}

SettingsStore& GameDataController::Store()
{
    return GetEngine().Settings();
}

void GameDataController::OnCreate()
{
    State& state = Self();
    if(state.created)
    {
        // A later scene brought another keeper: the first one stays the only one.
        GetEngine().Destroy(GetGameObject());
        return;
    }
    state.engine = this;
    isTheInstance = true;
    state.created = true;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    // Before any timer of this run can save: whatever cannot be read goes to the quarantine now, and the time
    // away is taken from the last played time as the previous run left it.
    CheckSavedState();
    lastPlayedTimeAtStart = GetLastPlayedTime();
}

void GameDataController::Start()
{
    IsOfflineMiningVisible();
    SwitchLanguage();
}

void GameDataController::OnDisable()
{
    if(isTheInstance)
        LocalSaveGame();
}

void GameDataController::OnDestroy()
{
    if(!isTheInstance)
        return;
    LocalSaveGame();
    // The instance is gone: `engine` reads as absent from here on (no dangling pointer for objects torn down
    // after it), while `created` stays set, so no second keeper takes over in this game.
    isTheInstance = false;
    if(State& state = Self(); state.engine == this)
        state.engine = nullptr;
}

void GameDataController::OnApplicationFocus(bool hasFocus)
{
    if(isTheInstance && !hasFocus)
        LocalSaveGame();
}

void GameDataController::OnApplicationQuit()
{
    if(!isTheInstance)
        return;
    // A copy a day, taken at quit, is what a database found unreadable at the next start is restored from. The
    // copy's time is written before the save, so the quit still syncs once.
    bool backupDue = MarkDailyBackupDue();
    if(LocalSaveGame() && backupDue)
        Store().KeepBackup("daily");
}

bool GameDataController::MarkDailyBackupDue()
{
    SettingsStore& store = Store();
    DateTime now = GetEngine().GetClock().UtcNow();
    DateTime last = ReadDate(store, kLastBackupTime, now);
    if(store.HasKey(kLastBackupTime.key) && now - last < kBackupPeriod && now >= last)
        return false;
    store.SetString(kLastBackupTime.key, DateTimeText::Format(now));
    return true;
}

// ---- balances ----

double GameDataController::GetPlayerMoney()
{
    return ReadNumber(Store(), kMoney);
}

void GameDataController::UpdatePlayerMoneyBy(double num)
{
    if(!WriteNumber(Store(), kMoney.key, GetPlayerMoney() + num))
        return;
    onMoneyChanged.Invoke();
}

double GameDataController::GetPlayerActiveCrystals()
{
    return ReadNumber(Store(), kActiveCrystals);
}

void GameDataController::UpdatePlayerActiveCrystalsBy(double num)
{
    WriteNumber(Store(), kActiveCrystals.key, GetPlayerActiveCrystals() + num);
}

double GameDataController::GetPlayerPassiveCrystals()
{
    return ReadNumber(Store(), kPassiveCrystals);
}

void GameDataController::UpdatePlayerPassiveCrystalsBy(double num)
{
    WriteNumber(Store(), kPassiveCrystals.key, GetPlayerPassiveCrystals() + num);
}

std::vector<double> GameDataController::GetCrystalEarningData()
{
    return ReadList(Store(), kCrystalEarningData);
}

void GameDataController::SaveCrystalEarningData()
{
    if(!economy)
        return;
    SettingsStore& store = Store();
    WriteList(store, kCrystalEarningData.key,
              KeepFinite(store, economy->GetCrystalEarningData(), kCrystalEarningData));
}

// ---- mining and statistics ----

std::vector<double> GameDataController::GetMinedCryptaAmountList()
{
    return ReadList(Store(), kMinedCryptaAmountList);
}

void GameDataController::SaveMinedCryptaAmountList(const std::vector<double>& list)
{
    SettingsStore& store = Store();
    WriteList(store, kMinedCryptaAmountList.key,
              KeepFinite(store, list, kMinedCryptaAmountList));
}

std::vector<double> GameDataController::GetBonusMiningLevelList()
{
    return ReadList(Store(), kBonusMiningLevelList);
}

void GameDataController::UpdateBonusMiningLevelList(int cryptaIndex, double newLevel)
{
    if(!InCatalogue(kBonusMiningLevelList, cryptaIndex, "UpdateBonusMiningLevelList"))
        return;
    if(!std::isfinite(newLevel))
    {
        Log::Error("GameDataController: refused to save a bonus mining level of " + NumberText::Format(newLevel) +
                   " for crypta " + std::to_string(cryptaIndex) + "; the saved level is kept");
        return;
    }
    std::vector<double> list = GetBonusMiningLevelList();
    SetElement(list, static_cast<size_t>(cryptaIndex - 1), newLevel, kBonusMiningLevelList);
    WriteList(Store(), kBonusMiningLevelList.key, list);
}

std::vector<double> GameDataController::GetWorkerMiningDataList()
{
    return ReadList(Store(), kWorkerMiningDataList);
}

void GameDataController::SaveWorkerMiningDataList()
{
    if(!economy)
        return;
    SettingsStore& store = Store();
    WriteList(store, kWorkerMiningDataList.key,
              KeepFinite(store, economy->GetWorkerMiningDataList(), kWorkerMiningDataList));
}

double GameDataController::GetTotalMiningAmount()
{
    return ReadNumber(Store(), kTotalMiningAmount);
}

void GameDataController::SaveTotalMiningAmount()
{
    if(economy)
        WriteNumber(Store(), kTotalMiningAmount.key, economy->GetTotalMiningAmount());
}

DateTime GameDataController::GetLastPlayedTime()
{
    return ReadDate(Store(), kLastPlayedTime, GetEngine().GetClock().UtcNow());
}

void GameDataController::SetLastPlayedTime()
{
    Store().SetString(kLastPlayedTime.key, DateTimeText::Format(GetEngine().GetClock().UtcNow()));
}

// ---- items and workers ----

std::vector<bool> GameDataController::GetPurchasedItemList(int workerId)
{
    if(!ValidWorker(workerId, "GetPurchasedItemList"))
        return kPurchasedItemList.Default();
    return ReadList(Store(), PurchasedItemKey(workerId), kPurchasedItemList);
}

void GameDataController::UpdatePurchasedItemList(int workerId, int itemId, bool purchaseStatus)
{
    if(!ValidWorker(workerId, "UpdatePurchasedItemList") ||
       !InCatalogue(kPurchasedItemList, itemId, "UpdatePurchasedItemList"))
        return;
    std::vector<bool> list = GetPurchasedItemList(workerId);
    SetElement(list, static_cast<size_t>(itemId - 1), purchaseStatus, kPurchasedItemList);
    WriteList(Store(), PurchasedItemKey(workerId), list);
}

bool GameDataController::IsItemPurchased(int workerId, int itemId)
{
    if(!ValidWorker(workerId, "IsItemPurchased") || !InCatalogue(kPurchasedItemList, itemId, "IsItemPurchased"))
        return false;
    return ElementOr(GetPurchasedItemList(workerId), static_cast<size_t>(itemId - 1), kPurchasedItemList);
}

int GameDataController::GetWorkerLevel(int workerId)
{
    std::vector<bool> list = GetPurchasedItemList(workerId);
    for(size_t item = std::min(list.size(), kPurchasedItemList.length); item >= 1; --item)
        if(list[item - 1])
            return static_cast<int>(item);
    return 1;
}

std::vector<int> GameDataController::GetItemSelectedByWorkersList()
{
    return ReadList(Store(), kItemSelectedByWorkersList);
}

void GameDataController::UpdateItemSelectedByWorker(int workerId, int itemLevel)
{
    if(!ValidWorker(workerId, "UpdateItemSelectedByWorker"))
        return;
    std::vector<int> list = GetItemSelectedByWorkersList();
    if(static_cast<size_t>(workerId) < list.size())
    {
        // A worker never goes back to a lower item.
        if(list[static_cast<size_t>(workerId)] >= itemLevel)
            return;
        list[static_cast<size_t>(workerId)] = itemLevel;
    }
    else
    {
        // Workers are hired one at a time, so the list grows by one, whatever number the caller gave.
        list.push_back(itemLevel);
    }
    WriteList(Store(), kItemSelectedByWorkersList.key, list);
}

std::vector<int> GameDataController::GetInsertedItemList()
{
    return ReadList(Store(), kInsertedItemList);
}

void GameDataController::UpdateInsertedItemList(int itemId, int batteryLevel)
{
    SaveCatalogueElement(Store(), kInsertedItemList, itemId, batteryLevel, "UpdateInsertedItemList");
}

std::vector<std::string> GameDataController::GetRemoveList()
{
    return ReadDateTextList(Store(), kItemRemoveList);
}

void GameDataController::UpdateRemoveList(int itemLevel, std::string_view removeEndTime)
{
    SaveCatalogueElement(Store(), kItemRemoveList, itemLevel, std::string(removeEndTime), "UpdateRemoveList");
}

std::string GameDataController::RemoveEndTime(int itemLevel)
{
    return CatalogueElement(Store(), kItemRemoveList, itemLevel, "RemoveEndTime");
}

int GameDataController::GetIsWorkerMaxUpgradeEnabled()
{
    return ReadInt(Store(), kIsWorkerMaxUpgradeEnabled);
}

void GameDataController::SetIsWorkerMaxUpgradeEnabled(int status)
{
    Store().SetInt(kIsWorkerMaxUpgradeEnabled.key, status);
}

bool GameDataController::IsBuyPreviousItemsEnabled()
{
    return ReadInt(Store(), kBuyPreviousItemsEnabled) == 1;
}

void GameDataController::SetBuyPreviousItem(int newStatus)
{
    Store().SetInt(kBuyPreviousItemsEnabled.key, newStatus);
}

int GameDataController::GetWorkersAmount()
{
    // Before the roster exists, the saved mined list is what it will be built from.
    if(economy)
        return economy->GetWorkersAmount();
    return static_cast<int>(GetWorkerMiningDataList().size());
}

// ---- batteries and upgrades ----

std::vector<int> GameDataController::GetBatteryList()
{
    return ReadList(Store(), kBatteryItemList);
}

int GameDataController::GetBatteryAmount(int level)
{
    return CatalogueElement(Store(), kBatteryItemList, level, "GetBatteryAmount");
}

void GameDataController::UpdateBatteryList(int level, int amount)
{
    if(!InCatalogue(kBatteryItemList, level, "UpdateBatteryList"))
        return;
    std::vector<int> list = GetBatteryList();
    size_t index = static_cast<size_t>(level - 1);
    int64_t stock = static_cast<int64_t>(ElementOr(list, index, kBatteryItemList)) + amount;
    SetElement(list, index, ClampToInt(std::max<int64_t>(stock, 0)), kBatteryItemList);
    WriteList(Store(), kBatteryItemList.key, list);
}

std::vector<std::string> GameDataController::GetUpgradeList()
{
    return ReadDateTextList(Store(), kBatteryUpgradeList);
}

void GameDataController::UpdateUpgradeList(int level, std::string_view upgradeEndTime)
{
    SaveCatalogueElement(Store(), kBatteryUpgradeList, level, std::string(upgradeEndTime), "UpdateUpgradeList");
}

std::string GameDataController::UpgradeBatteryEndTime(int level)
{
    return CatalogueElement(Store(), kBatteryUpgradeList, level, "UpgradeBatteryEndTime");
}

std::vector<int> GameDataController::GetCoolerUpgradeLevelList()
{
    return ReadList(Store(), kCoolerUpgradeLevelList);
}

void GameDataController::SetCoolerUpgradeLevel(int coolerUpgradeId, int coolerUpgradeLevel)
{
    SaveCatalogueElement(Store(), kCoolerUpgradeLevelList, coolerUpgradeId, coolerUpgradeLevel,
                         "SetCoolerUpgradeLevel");
}

std::vector<int> GameDataController::GetGameUpgradeLevelList()
{
    return ReadList(Store(), kGameUpgradeLevelList);
}

void GameDataController::SetGameUpgradeLevel(int gameUpgradeId, int gameUpgradeLevel)
{
    SaveCatalogueElement(Store(), kGameUpgradeLevelList, gameUpgradeId, gameUpgradeLevel, "SetGameUpgradeLevel");
}

// ---- selling ----

AutoSale GameDataController::GetAutoSale()
{
    SettingsStore& store = Store();
    std::optional<std::string> text = ReadText(store, kAutoSale);
    if(!text)
        return AutoSale{};
    if(std::optional<AutoSale> autoSale = AutoSale::FromJson(*text))
        return *autoSale;
    ReportBad(store, kAutoSale, *text, "not an auto-sale record text");
    return AutoSale{};
}

void GameDataController::SetAutoSale(const AutoSale& autoSale)
{
    Store().SetString(kAutoSale, autoSale.ToJson());
}

void GameDataController::SetIsSellingAtGoodPrice(int sellType)
{
    Store().SetInt(kIsSellingAtGoodPrice.key, sellType);
}

int GameDataController::GetIsSellingAtGoodPrice()
{
    return ReadInt(Store(), kIsSellingAtGoodPrice);
}

// ---- rewards, gifts and boost ----

int GameDataController::GetAdWatchPoints()
{
    return ReadInt(Store(), kAdWatchPoints);
}

void GameDataController::IncreaseAdWatchPointsBy(int amount)
{
    Store().SetInt(kAdWatchPoints.key, ClampToInt(static_cast<int64_t>(GetAdWatchPoints()) + amount));
}

void GameDataController::DecreaseAdWatchPointsBy(int amount)
{
    Store().SetInt(kAdWatchPoints.key, ClampToInt(static_cast<int64_t>(GetAdWatchPoints()) - amount));
}

std::string GameDataController::GetAdGiftList()
{
    SettingsStore& store = Store();
    std::optional<std::string> text = ReadText(store, kAdGiftList.key);
    if(!text || text->empty())
        return std::string(kAdGiftList.defaultValue);
    if(!AdGifts::FromJson(*text))
    {
        ReportBad(store, kAdGiftList.key, *text, "not an ad gift record text");
        return std::string(kAdGiftList.defaultValue);
    }
    return std::move(*text);
}

void GameDataController::SaveAdGiftList(const AdGifts& adGiflist)
{
    Store().SetString(kAdGiftList.key, adGiflist.ToJson());
}

std::string GameDataController::GetGiftZoneUpdateTime()
{
    return ReadOptionalDateText(Store(), kGiftZoneUpdateTime);
}

void GameDataController::SetNewGiftZoneUpdateTime(bool isReset)
{
    // A reset puts the refresh an hour in the past, so the offer counts as expired at once.
    auto period = std::chrono::hours(isReset ? -1 : GameParams::giftZoneUpdatePeriod);
    Store().SetString(kGiftZoneUpdateTime.key, DateTimeText::Format(GetEngine().GetClock().UtcNow() + period));
}

DateTime GameDataController::GetFreeGiftLastRequestTime()
{
    return ReadDate(Store(), kFreeGiftLastRequestTime, GetEngine().GetClock().UtcNow());
}

void GameDataController::SetFreeGiftLastRequstTime(DateTime newTime)
{
    Store().SetString(kFreeGiftLastRequestTime.key, DateTimeText::Format(newTime));
}

std::string GameDataController::GetGiftDropLastTime()
{
    return ReadOptionalDateText(Store(), kGiftDroppingTime);
}

void GameDataController::SetGiftDropLastTimeAsNow()
{
    Store().SetString(kGiftDroppingTime.key, DateTimeText::Format(GetEngine().GetClock().UtcNow()));
}

int GameDataController::GetDropGiftRepeatInterval()
{
    return ReadInt(Store(), kDropGiftRepeatInterval);
}

void GameDataController::SetDropGiftRepeatInterval(int interval)
{
    Store().SetInt(kDropGiftRepeatInterval.key, interval);
}

int GameDataController::GetSkyhubFetch()
{
    return ReadInt(Store(), kIsSkyhubFetch);
}

void GameDataController::SetSkyhubFetch(int isFetch)
{
    Store().SetInt(kIsSkyhubFetch.key, isFetch);
}

DateTime GameDataController::GetBoostEndTime()
{
    return ReadDate(Store(), kBoostEndTime, GetEngine().GetClock().UtcNow());
}

void GameDataController::SetBoostEndTime(DateTime newTime)
{
    Store().SetString(kBoostEndTime.key, DateTimeText::Format(newTime));
}

// ---- profile, settings and tutorial ----

std::string GameDataController::GetPlayerName()
{
    return ReadText(Store(), kPlayerName.key).value_or(std::string(kPlayerName.defaultValue));
}

void GameDataController::SetPlayerName(std::string_view newName)
{
    Store().SetString(kPlayerName.key, newName);
}

std::string GameDataController::GetServerAddress()
{
    return ReadText(Store(), kServerAddress.key).value_or(std::string(kServerAddress.defaultValue));
}

std::string GameDataController::GetStorePageAddress()
{
    return ReadText(Store(), kStorePageAddress.key).value_or(std::string(kStorePageAddress.defaultValue));
}

DateTime GameDataController::GetTopListLastRequestTime()
{
    return ReadDate(Store(), kTopListLastRequestTime, GetEngine().GetClock().UtcNow());
}

void GameDataController::SetTopListLastRequstTime(DateTime newTime)
{
    Store().SetString(kTopListLastRequestTime.key, DateTimeText::Format(newTime));
}

std::string GameDataController::GetUserLanguage()
{
    SettingsStore& store = Store();
    std::optional<std::string> code = ReadText(store, kUserLanguage);
    if(!code)
        return DetectUserLocale();
    if(!GameParams::HasLanguage(*code))
    {
        ReportBad(store, kUserLanguage, *code, "not a language code of the game");
        return DetectUserLocale();
    }
    return std::move(*code);
}

void GameDataController::SetUserLanguage(std::string_view language)
{
    Store().SetString(kUserLanguage, language);
}

float GameDataController::GetSoundVolume()
{
    return ReadFloat(Store(), kSound);
}

void GameDataController::UpdateSoundVolume(float newVolume)
{
    Store().SetFloat(kSound.key, newVolume);
}

float GameDataController::GetMusicVolume()
{
    return ReadFloat(Store(), kMusic);
}

void GameDataController::UpdateMusicVolume(float newVolume)
{
    Store().SetFloat(kMusic.key, newVolume);
}

bool GameDataController::AskPlayerForReview()
{
    return ReadInt(Store(), kReviewStatus) == 1;
}

void GameDataController::SetReviewStatus(bool reviewStatus)
{
    Store().SetInt(kReviewStatus.key, reviewStatus ? 1 : 0);
}

bool GameDataController::IsOfflineMiningReminderOn()
{
    return ReadInt(Store(), kOfflineMiningReminder) == 1;
}

bool GameDataController::IsMorningReminderOn()
{
    return ReadInt(Store(), kMorningReminder) == 1;
}

bool GameDataController::IsAfternoonReminderOn()
{
    return ReadInt(Store(), kAfternoonReminder) == 1;
}

bool GameDataController::IsEveningReminderOn()
{
    return ReadInt(Store(), kEveningReminder) == 1;
}

void GameDataController::SetOfflineMiningReminder(int status)
{
    Store().SetInt(kOfflineMiningReminder.key, status);
}

void GameDataController::SetMorningReminder(int status)
{
    Store().SetInt(kMorningReminder.key, status);
}

void GameDataController::SetAfternoonReminder(int status)
{
    Store().SetInt(kAfternoonReminder.key, status);
}

void GameDataController::SetEveningReminder(int status)
{
    Store().SetInt(kEveningReminder.key, status);
}

bool GameDataController::IsNotificationTutorialVisible()
{
    return ReadInt(Store(), kNotificationTutorial) == 1;
}

void GameDataController::SetNotificationTutorialVisibility(int status)
{
    Store().SetInt(kNotificationTutorial.key, status);
}

int GameDataController::GetTutorialDialogId()
{
    SettingsStore& store = Store();
    std::optional<SettingValue> value = store.Get(kTutorialDialogId.key);
    if(value && value->kind == SettingKind::Int)
        return value->intValue;
    if(!value && !store.HoldsUnreadable(kTutorialDialogId.key))
        return kTutorialDialogId.defaultValue;
    if(value)
        ReportBad(store, kTutorialDialogId.key, AsText(*value),
                  "it holds " + KindName(value->kind) + ", not " + KindName(SettingKind::Int));
    return kTutorialFinished;
}

void GameDataController::SetTutorialDialogId(int newId)
{
    Store().SetInt(kTutorialDialogId.key, newId);
}

int GameDataController::GetFrameRateCap()
{
    SettingsStore& store = Store();
    int32_t cap = ReadInt(store, kFrameRateCap);
    if(std::find(std::begin(kFrameRateCaps), std::end(kFrameRateCaps), cap) != std::end(kFrameRateCaps))
        return cap;
    ReportBad(store, kFrameRateCap.key, std::to_string(cap), "it is not 30, 60 or 0 (the display's rate)");
    return kFrameRateCap.defaultValue;
}

void GameDataController::SetFrameRateCap(int framesPerSecond)
{
    if(std::find(std::begin(kFrameRateCaps), std::end(kFrameRateCaps), framesPerSecond) == std::end(kFrameRateCaps))
    {
        Log::Error("SetFrameRateCap: " + std::to_string(framesPerSecond) + " is not 30, 60 or 0; the cap stays");
        return;
    }
    Store().SetInt(kFrameRateCap.key, framesPerSecond);
}

int GameDataController::IsFirstLaunch()
{
    return ReadInt(Store(), kIsFirstLaunch);
}

void GameDataController::GameAlreadyLaunched()
{
    Store().SetInt(kIsFirstLaunch.key, 0);
}

// ---- operations ----

void GameDataController::SwitchLanguage()
{
    LocalizationManager::ChangeLanguage(GetUserLanguage());
}

std::string GameDataController::DetectUserLocale()
{
    return GetEngine().GetPlatform().SystemLanguage() == "Russian" ? "ru" : "en";
}

bool GameDataController::LocalSaveGame()
{
    // One consistent picture of the counters: the group lands whole before the synced save.
    SettingsTransaction group(Store());
    // Without an economy there are no in-memory counters yet: only the keeper's own keys are saved.
    if(economy)
    {
        economy->SaveCryptaMiningData();
        SaveWorkerMiningDataList();
        SaveTotalMiningAmount();
    }
    if(isOfflineMiningCollected)
        SetLastPlayedTime();
    if(economy)
        SaveCrystalEarningData();
    group.Commit();
    return Store().Save();
}

void GameDataController::IsOfflineMiningVisible()
{
    DateTime now = GetEngine().GetClock().UtcNow();
    DateTime lastPlayed = lastPlayedTimeAtStart;
    auto away = now - lastPlayed;
    if(away < DateTime::duration::zero())
    {
        // The device clock went back (or the saved time was written by a clock set ahead): no time away.
        Log::Warning("GameDataController: the last played time " + DateTimeText::Format(lastPlayed) +
                     " lies after now " + DateTimeText::Format(now) + "; counting no time away");
        away = DateTime::duration::zero();
    }
    if(away >= kOfflineThreshold && GetWorkersAmount() >= 1)
        isOfflineMiningCollected = false;
}

void GameDataController::TempNotificationAmount()
{
    if(!IsRemoteConfigReady())
        return;
    std::string value = GameServices::Remote().GetValueText(kRemoteNotificationAmount);
    for(const ReminderChoice& choice : kReminderChoices)
        if(choice.value == value)
        {
            SetOfflineMiningReminder(choice.offlineMining);
            SetMorningReminder(choice.morning);
            SetAfternoonReminder(choice.afternoon);
            SetEveningReminder(choice.evening);
            return;
        }
}

void GameDataController::ResetGame()
{
    SettingsStore& store = Store();
    // A reset deletes progress: a copy of everything comes first (it logs its own failure; the reset the player
    // asked for still happens). A caller that groups the reset with more writes takes the copy before its group.
    if(!store.InTransaction())
        store.KeepBackup("reset");
    SettingsTransaction group(store);
    store.DeleteKey(kMoney.key);
    store.DeleteKey(kBitcoins);
    store.DeleteKey(PurchasedItemKey(0));
    int workers = GetWorkersAmount();
    for(int worker = 1; worker <= workers; ++worker)
        store.DeleteKey(PurchasedItemKey(worker));
    for(std::string_view key : {kItemSelectedByWorkersList.key, kItemRemoveList.key, kWorkerMiningData,
                                kMiningCryptaList, kMinedCryptaAmountList.key, kBonusMiningLevelList.key,
                                kIsSellingAtGoodPrice.key, kWorkerMiningDataList.key, kTotalMiningAmount.key,
                                kAutoSale})
        store.DeleteKey(key);
    if(economy)
        economy->ResetInMemoryCounters();
    if(IsRemoteConfigReady() && GameServices::Remote().GetValueText(kRemoteEnergyCalculationReset) == "1")
    {
        store.DeleteKey(kCrystalEarningData.key);
        if(economy)
            economy->ReloadCrystalEarningData();
    }
}

void GameDataController::CheckSavedState()
{
    // Each getter quarantines what it cannot read; the results themselves are not needed here.
    GetPlayerMoney();
    GetPlayerActiveCrystals();
    GetPlayerPassiveCrystals();
    GetCrystalEarningData();
    GetMinedCryptaAmountList();
    GetBonusMiningLevelList();
    GetWorkerMiningDataList();
    GetTotalMiningAmount();
    GetLastPlayedTime();
    GetItemSelectedByWorkersList();
    GetInsertedItemList();
    GetRemoveList();
    GetIsWorkerMaxUpgradeEnabled();
    IsBuyPreviousItemsEnabled();
    GetBatteryList();
    GetUpgradeList();
    GetCoolerUpgradeLevelList();
    GetGameUpgradeLevelList();
    GetAutoSale();
    GetIsSellingAtGoodPrice();
    GetAdWatchPoints();
    GetAdGiftList();
    GetGiftZoneUpdateTime();
    GetFreeGiftLastRequestTime();
    GetGiftDropLastTime();
    GetDropGiftRepeatInterval();
    GetSkyhubFetch();
    GetBoostEndTime();
    GetFrameRateCap();
    GetPlayerName();
    GetServerAddress();
    GetStorePageAddress();
    GetTopListLastRequestTime();
    GetUserLanguage();
    GetSoundVolume();
    GetMusicVolume();
    AskPlayerForReview();
    IsOfflineMiningReminderOn();
    IsMorningReminderOn();
    IsAfternoonReminderOn();
    IsEveningReminderOn();
    IsNotificationTutorialVisible();
    GetTutorialDialogId();
    IsFirstLaunch();
    // One purchased-item list per worker that ever owned something, hired now or not.
    const std::string prefix(kPurchasedItemList.key);
    for(const auto& [key, value] : Store().AllValues())
    {
        if(key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string_view number = std::string_view(key).substr(prefix.size());
        if(std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ReadList(Store(), key, kPurchasedItemList);
    }
}

} // namespace crypta
