// The notices of a saved game that is not being kept: the banner of every game scene while the store cannot
// save, and the store's start notice on the title screen.

#include "tests/market/MarketFixture.h"

#include "engine/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"
#include "i18n/LocalizationManager.h"

#include <memory>
#include <string>

using namespace crypta;

namespace {
// A store that has something to tell about its start, as one whose database was unreadable has.
class StoreWithStartNotice : public MemorySettingsStore {
public:
    explicit StoreWithStartNotice(std::string notice) : notice(std::move(notice)) {}
    std::string StartNotice() override { return notice; }

private:
    std::string notice;
};

class SaveNoticeTest : public MarketFixture {
protected:
    // The keeper's last save, when the engine goes, succeeds.
    ~SaveNoticeTest() override { Store().SimulateStorageFailure(""); }

    MemorySettingsStore& Store() { return dynamic_cast<MemorySettingsStore&>(engine->Settings()); }
    bool Shown(std::string_view name) { return engine->FindIncludingInactive(name)->ActiveInHierarchy(); }
    void UseStartNotice(std::string notice)
    {
        engine->SetSettings(std::make_unique<StoreWithStartNotice>(std::move(notice)));
    }

    LogCapture quiet;   // the failing saves are logged
};
}

TEST_F(SaveNoticeTest, EveryGameSceneShowsTheBannerWhileTheStoreCannotSaveUntilASaveSucceeds)
{
    const std::string full = "cannot save to settings.db: database or disk is full";
    const std::string locked = "cannot save to settings.db: database is locked";
    for(const char* scene : {"Start", "Home", "Bank"})
    {
        SCOPED_TRACE(scene);
        Load(scene);
        EXPECT_FALSE(Shown("SaveFailedBanner"));

        Store().SimulateStorageFailure(full);
        EXPECT_FALSE(Store().Save());
        Frames(1);
        ASSERT_TRUE(Shown("SaveFailedBanner"));
        EXPECT_EQ(TextOf("SaveFailedReason"), full);
        EXPECT_EQ(TextOf("SaveFailedTitle"), LocalizationManager::GetTranslationText("SAVE_FAILED_TITLE"));
        EXPECT_EQ(TextOf("SaveFailedHint"), LocalizationManager::GetTranslationText("SAVE_FAILED_HINT"));

        // A new reason while the failure lasts shows within a second.
        Store().SimulateStorageFailure(locked);
        Advance(1.1);
        EXPECT_EQ(TextOf("SaveFailedReason"), locked);

        Store().SimulateStorageFailure("");
        Keeper().LocalSaveGame();
        Frames(1);
        EXPECT_FALSE(Shown("SaveFailedBanner"));
    }
}

TEST_F(SaveNoticeTest, TheBannerTakesNoTaps)
{
    Load("Home");
    Store().SimulateStorageFailure("cannot save to settings.db: disk I/O error");
    Frames(1);
    GameObject* banner = Object("SaveFailedBanner");
    ASSERT_TRUE(banner->ActiveInHierarchy());
    Vector2 centre{banner->rect.localPosition.x, banner->rect.localPosition.y};
    Button* hit = UiRaycast::TopmostButtonAt(*engine, centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetGameObject()->GetName(), "TapArea") << "a tap on the banner still mines";
}

TEST_F(SaveNoticeTest, TheTitleScreenShowsTheStoresStartNoticeUntilDismissed)
{
    const std::string notice = "The saved game was unreadable; it was kept as settings.db.unreadable-20261229-120000.";
    UseStartNotice(notice);
    Load("Start");
    ASSERT_TRUE(Shown("StartNotice"));
    EXPECT_EQ(TextOf("StartNoticeText"), notice);
    auto& audio = dynamic_cast<SilentAudioDevice&>(engine->Audio());
    size_t sounds = audio.played.size();
    ASSERT_TRUE(Press("StartNoticeOkBtn"));
    EXPECT_FALSE(Shown("StartNotice"));
    ASSERT_EQ(audio.played.size(), sounds + 1);
    EXPECT_EQ(audio.played.back().path, "Audio/btn_click_success");
    EXPECT_TRUE(Press("StartButton")) << "the game goes on";
    Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Home");
    EXPECT_EQ(engine->FindIncludingInactive("StartNotice"), nullptr) << "the notice belongs to the title screen";

    // A store with nothing to tell shows nothing.
    UseStartNotice("");
    Load("Start");
    EXPECT_FALSE(Shown("StartNotice"));
}
