#pragma once
// The game on one data folder (the SQLite store) for the walks through the lab and the upgrade shop: runs from the
// title screen into the home, presses as a player does, the game's clock moving on, and the rows of the lists.

#include "batteries/BatteryStock.h"
#include "catalogues/ItemData.h"
#include "catalogues/CoolerData.h"
#include "economy/CryptaData.h"
#include "upgrades/CoolerUpgrade.h"
#include "engine/Engine.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/AudioDevice.h"
#include "lab/BatteryController.h"
#include "lab/CoolerController.h"
#include "lab/CountdownController.h"
#include "lab/InsertedBatteryController.h"
#include "lab/InsertedItemController.h"
#include "lab/LabShopController.h"
#include "app/GameServicesInstall.h"
#include "scenes/GameSession.h"
#include "tests/common/FakePlatform.h"
#include "staff/ItemPurchase.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

using namespace crypta;

namespace labwalk {
using namespace std::chrono;

constexpr double frame = 1. / 60.;
constexpr DateTime firstStart = sys_days{2026y / 12 / 30} + 9h;
constexpr int eightHours = 8 * 3600;

class LabWalk : public ::testing::Test {
protected:
    ~LabWalk() override { EndRun(); }

    // Starts the game on the data folder and walks from the title screen into the home.
    void StartRun(DateTime now)
    {
        EndRun();
        EngineServices services;
        services.clock = std::make_unique<ManualClock>(now);
        services.settings = SqliteSettingsStore::Open(data.path, now);
        services.seed = 11;
        if(desktopServices)
            services.platform = std::make_unique<FakePlatform>();   // online, not a development build
        engine = std::make_unique<Engine>(std::move(services));
        if(desktopServices)
        {
            // The services the desktop build installs: placeholder ads and the scenes' reward dispatchers.
            InstallGameState(*engine);
            InstallGameServices(*engine, GameOptions{});
            StartGame(*engine);
        }
        else
            StartGameSession(*engine);
        engine->LoadScene(SceneNames::preload);
        Frames(12);
        ASSERT_EQ(engine->ActiveSceneName(), "Start");
        if(Shown("TranslatePopup"))
        {
            ASSERT_TRUE(Press("ConfirmBtn"));
        }
        ASSERT_TRUE(Press("StartButton"));
        Frames(2);
        ASSERT_EQ(engine->ActiveSceneName(), "Home");
    }
    void EndRun()
    {
        if(!engine)
            return;
        engine->Quit();
        engine.reset();
    }

    void Frames(int count)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(frame);
    }
    // The game's clock moves on while the game is shown.
    void Wait(int seconds)
    {
        ManualClock& clock = *engine->GetManualClock();
        clock.SetUtcNow(clock.UtcNow() + std::chrono::seconds(seconds));
        Frames(2);
    }
    GameObject* Object(std::string_view nameOrPath)
    {
        GameObject* object = engine->FindByNameOrPath(nameOrPath);
        EXPECT_NE(object, nullptr) << nameOrPath;
        return object;
    }
    bool Shown(std::string_view nameOrPath)
    {
        GameObject* object = engine->FindByNameOrPath(nameOrPath);
        return object && object->ActiveInHierarchy();
    }
    // A click on the object's control in the next frame; refused when it is hidden, as the driver does.
    bool Press(GameObject* object, int times = 1)
    {
        Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
        EXPECT_NE(control, nullptr);
        if(!control || !object->ActiveInHierarchy())
            return false;
        bool taken = false;
        Handle<Selectable> target(control);
        for(int i = 0; i < times; ++i)
            engine->QueueInput([target, &taken] {
                if(Selectable* c = target.Get())
                    taken = c->Press() || taken;
            });
        Frames(1);
        return taken;
    }
    bool Press(std::string_view nameOrPath) { return Press(Object(nameOrPath)); }

    static std::string TextOf(GameObject* object)
    {
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    static std::string PictureOf(GameObject* object)
    {
        Image* image = object ? object->GetComponent<Image>() : nullptr;
        return image ? image->GetPicturePath() : "<no picture>";
    }

    // The row of the battery list for a level, nothing when the list shows none.
    GameObject* BatteryRow(int level)
    {
        for(BatteryController* row : engine->ActiveScene()->Root().GetComponentsInChildren<BatteryController>())
            if(row->batteryLevel == level && !row->GetGameObject()->IsDestroyed())
                return row->GetGameObject();
        return nullptr;
    }
    GameObject* ItemRow(int item)
    {
        for(InsertedItemController* row : engine->ActiveScene()->Root().GetComponentsInChildren<InsertedItemController>())
            if(row->itemLevel == item && !row->GetGameObject()->IsDestroyed())
                return row->GetGameObject();
        return nullptr;
    }
    GameObject* InsertRow(int level)
    {
        for(InsertedBatteryController* row :
            engine->ActiveScene()->Root().GetComponentsInChildren<InsertedBatteryController>())
            if(row->batteryLevel == level && !row->GetGameObject()->IsDestroyed())
                return row->GetGameObject();
        return nullptr;
    }
    // Which of a row's action parts shows.
    static std::string ShownPart(GameObject* parent, std::initializer_list<const char*> parts)
    {
        std::string shown;
        for(const char* part : parts)
            if(GameObject* object = parent->FindChild(part); object && object->ActiveSelf())
                shown += shown.empty() ? part : std::string("+") + part;
        return shown.empty() ? "none" : shown;
    }
    static std::string UpgradePart(GameObject* row)
    {
        return ShownPart(row, {"UpgradeAvailBtn", "UpgradeNotAvailBtn", "UpgradeProcess"});
    }
    static std::string SlotPart(GameObject* row)
    {
        return ShownPart(row->FindChild("Bg"), {"AddBatteryBtn", "NoBatteryAvailBtn", "RemoveBatteryBtn",
                                                "RemoveProcess"});
    }

    bool TabOpen(int tab) { return Object("Tab" + std::to_string(tab))->FindChild("Panel")->ActiveSelf(); }
    // What a countdown should show: the time left on the game's clock to the stored end, as the rules read it.
    static std::string TimeLeftTo(const std::optional<DateTime>& end)
    {
        return end ? CountdownController::FormatTimeLeft(BatteryStock::GetRemainingSeconds(*end)) : "<no end>";
    }

    GameDataController& Keeper() { return *GameDataController::engine; }
    // Runs frames of the game for that long: the placeholder ads count down on the game's clock.
    void Play(double seconds)
    {
        Frames(static_cast<int>(seconds / frame + 0.5));
    }

    bool desktopServices = false;   // StartRun installs the executable's services (ads) instead of none

    // Setup, the one step that is not the player's own: reaching home level 9 by mining and selling takes hours,
    // and the shop's screens are not part of these walks, so the player is given the money of items 2 to 9 and
    // buys them through the shop's purchase rule. Then the player opens the lab from the home.
    void BuyItemsUpToNineAndOpenTheLab()
    {
        for(int item = 2; item <= 9; ++item)
        {
            Keeper().UpdatePlayerMoneyBy(ItemData::GetItem(item)->GetPrice());
            ItemPurchase::BuyItem(0, item);
        }
        Frames(2);
        ASSERT_EQ(Keeper().GetWorkerLevel(0), 9);
        engine->LoadScene(SceneNames::home);
        Frames(3);
        ASSERT_TRUE(Press("LabBtn"));
        Frames(2);
        ASSERT_EQ(engine->ActiveSceneName(), "Lab");
    }
    GameObject* CoolerCard(int cooler)
    {
        for(CoolerController* card : engine->ActiveScene()->Root().GetComponentsInChildren<CoolerController>())
            if(card->coolerId == cooler && !card->GetGameObject()->IsDestroyed())
                return card->GetGameObject();
        return nullptr;
    }
    std::string LastSound()
    {
        auto& audio = dynamic_cast<SilentAudioDevice&>(engine->Audio());
        return audio.played.empty() ? std::string() : audio.played.back().path;
    }

    TempDir data{"crypta-lab"};
    std::unique_ptr<Engine> engine;
};
}

using labwalk::LabWalk;
using labwalk::firstStart;
using labwalk::eightHours;
using labwalk::frame;
