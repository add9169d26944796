#include "tests/staff/StaffFixture.h"

#include "i18n/LocalizationManager.h"
#include "tests/common/TempDir.h"

#include <filesystem>

using namespace crypta;

// Names come from the translation asset: a small one, written for the test, with two languages.
class StaffNamesTest : public StaffTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(assets.path / "Glossa");
        WriteFile(assets.path / "Glossa" / "LocalizationManager.json", R"({
          "startWithDeviceLanguage": false,
          "defaultLanguage": "en",
          "languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}],
          "keys": [
            {"name": "Annie_Navarro", "type": "text", "translations": {"en": "Annie Navarro", "ru": "Энни Наварро"}},
            {"name": "Computer_chair", "type": "text", "translations": {"en": "Computer chair", "ru": "Кресло"}}
          ]})");
        // A default engine on this asset; the names need neither the roster's seed, remote values nor counters.
        setup = {.assetRoot = assets.path};
        HeadlessGame::SetUp();
        LocalizationManager::ChangeLanguage("en");
    }

    TempDir assets;
};

TEST_F(StaffNamesTest, WorkerNamesAreTranslatedOnceAndItemTitlesFollowTheLanguage)
{
    BuildCatalogues();
    EXPECT_EQ(WorkerData::GetWorkerList().at(1).GetName(), "Annie Navarro");
    EXPECT_EQ(ItemData::GetItem(3)->GetTitle(), "Computer chair");

    LocalizationManager::ChangeLanguage("ru");
    ItemData::TranslateItemsList();
    EXPECT_EQ(ItemData::GetItem(3)->GetTitle(), "Кресло");
    // The roster keeps the names of its build until it is asked to translate them.
    EXPECT_EQ(WorkerData::GetWorkerList().at(1).GetName(), "Annie Navarro");
    WorkerData::TranslateWorkerList();
    EXPECT_EQ(WorkerData::GetWorkerList().at(1).GetName(), "Энни Наварро");
}
