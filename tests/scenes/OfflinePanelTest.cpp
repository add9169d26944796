// The offline earnings panel as a player meets it: runs of the game on one data folder (the SQLite store), from
// the title screen into the home, with workers hired through the roster, time spent with the game closed or in
// the background, and the panel's buttons.

#include "economy/CryptaData.h"
#include "economy/OfflineMiningController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "market/CryptaController.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "state/SceneNames.h"
#include "staff/WorkerHire.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

using namespace crypta;

namespace {
using namespace std::chrono;

constexpr double frame = 1. / 60.;
constexpr DateTime firstStart = sys_days{2026y / 12 / 29} + 9h;
constexpr int everex = 2, shift = 3;
// What one worker with the starting item mines per step: weight 50 of Everex, 3 of Shift, 1.3 of each a step.
constexpr double everexPerStep = 50. / 100. * 1.3, shiftPerStep = 3. / 100. * 1.3;

class OfflinePanelWalk : public ::testing::Test {
protected:
    ~OfflinePanelWalk() override { EndRun(); }

    // Starts the game on the data folder at `now` and walks from the title screen into the home, as a player
    // does: the language is confirmed on the very first start, then the start button.
    void StartRun(DateTime now)
    {
        EndRun();
        EngineServices services;
        services.clock = std::make_unique<ManualClock>(now);
        services.settings = SqliteSettingsStore::Open(data.path, now);
        engine = std::make_unique<Engine>(std::move(services));
        StartGameSession(*engine);
        engine->LoadScene(SceneNames::preload);
        Frames(12);   // the preload scene moves on after 0.1 s
        ASSERT_EQ(engine->ActiveSceneName(), "Start");
        if(engine->FindIncludingInactive("TranslatePopup")->ActiveInHierarchy())
        {
            ASSERT_TRUE(Press("ConfirmBtn"));
        }
        ASSERT_TRUE(Press("StartButton"));
        Frames(2);
        ASSERT_EQ(engine->ActiveSceneName(), "Home");
    }
    // Quits as the player does (the game saves) and ends the process.
    void EndRun()
    {
        if(!engine)
            return;
        engine->Quit();
        engine.reset();
    }

    // Hires workers through the roster as the hiring screen will, with the money given to the player first.
    static void HireWorkers(int count)
    {
        for(int i = 0; i < count; ++i)
        {
            double price = WorkerHire::GetNewWorkerPrice();
            GameDataController::engine->UpdatePlayerMoneyBy(price);
            WorkerHire::HireWorkerForPrice(price);
        }
    }

    void Frames(int count)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(frame);
    }
    void Background(double seconds)
    {
        engine->SetApplicationFocus(false);
        ManualClock& clock = *engine->GetManualClock();
        clock.SetUtcNow(clock.UtcNow() + duration_cast<microseconds>(duration<double>(seconds)));
        engine->SetApplicationFocus(true);
        Frames(2);
    }
    void Load(std::string_view scene)
    {
        engine->LoadScene(scene);
        Frames(3);
    }
    // A click on the object's control in the next frame; refused (false) when it is hidden, as the driver does.
    bool Press(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        EXPECT_NE(object, nullptr) << name;
        Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
        if(!control || !object->ActiveInHierarchy())
            return false;
        bool taken = false;
        Handle<Selectable> target(control);
        engine->QueueInput([target, &taken] {
            if(Selectable* c = target.Get())
                taken = c->Press();
        });
        Frames(1);
        return taken;
    }

    bool PanelShown() { return engine->FindIncludingInactive("OfflinePanel")->ActiveInHierarchy(); }
    OfflineHaul Offered()
    {
        auto* controller = engine->FindIncludingInactive("OfflineMining")->GetComponent<OfflineMiningController>();
        return controller->offlineMinedCryptaList;
    }
    // The amount texts of the panel's rows, top to bottom.
    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> texts;
        for(GameObject* row : engine->FindIncludingInactive("MinedList")->GetChildren())
            texts.push_back(row->FindChild("AmountText")->GetComponent<Text>()->text);
        return texts;
    }
    // The amount the home's crypta list shows for a crypta.
    std::string HomeCounter(int cryptaId)
    {
        for(CryptaController* row : engine->ActiveScene()->Root().GetComponentsInChildren<CryptaController>(true))
            if(row->crypta && row->crypta->GetIndex() == cryptaId)
                return row->GetGameObject()->FindChild("Counter")->GetComponent<Text>()->text;
        return "<no row>";
    }
    std::string StoredLastPlayedTime() { return engine->Settings().GetString("lastplayedtime"); }
    std::string NowText() { return DateTimeText::Format(engine->GetClock().UtcNow()); }

    // The first run on a fresh folder: two workers with the starting item, quit at once.
    void PlayFirstRunWithTwoWorkers()
    {
        StartRun(firstStart);
        HireWorkers(2);
        EXPECT_FALSE(PanelShown()) << "nothing to offer on a first start";
    }

    TempDir data{"crypta-offline"};
    LogCapture quiet;   // the shipped translations lack keys of screens still to come
    std::unique_ptr<Engine> engine;
};
}

TEST_F(OfflinePanelWalk, ThreeHoursAwayIsOfferedOnceFollowsTheScenesAndIsKeptAfterCollecting)
{
    PlayFirstRunWithTwoWorkers();
    // Back 3 h 1.6 s after the quit's save, plus the walk to the home: 3600.6 steps of 3 s, rounded to 3601.
    StartRun(firstStart + 3h + 1600ms);
    ASSERT_TRUE(PanelShown());
    const OfflineHaul expected = {{everex, 2 * 3601 * everexPerStep}, {shift, 2 * 3601 * shiftPerStep}};
    ASSERT_EQ(Offered().size(), 2u);
    for(size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(Offered()[i].first, expected[i].first);
        EXPECT_DOUBLE_EQ(Offered()[i].second, expected[i].second) << "both workers, 3601 steps each";
    }
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"4.7K", "280.9"}));
    EXPECT_EQ(engine->FindIncludingInactive("OfflineCollectBtn")->ActiveInHierarchy(), true);
    EXPECT_TRUE(engine->FindIncludingInactive("OfflineDoubleBtn")->ActiveInHierarchy())
        << "the scene's reward dispatcher pays the doubled haul";

    // Leaving the scene with the panel open: the next scene offers the same haul, nothing has been added.
    const OfflineHaul atHome = Offered();
    Load("Bank");
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Offered(), atHome);
    EXPECT_EQ(CryptaData::GetCryptaAmount(everex), 0.);

    ASSERT_TRUE(Press("OfflineCollectBtn"));
    EXPECT_FALSE(PanelShown());
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(everex), expected[0].second);
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(shift), expected[1].second);
    EXPECT_TRUE(GameDataController::IsOfflineMiningCollected());
    EXPECT_EQ(StoredLastPlayedTime(), NowText()) << "the next haul counts from the collection";
    EXPECT_FALSE(Press("OfflineCollectBtn")) << "the hidden panel takes no second collection";
    Load("Home");
    EXPECT_FALSE(PanelShown());
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(everex), expected[0].second);

    // The next run half a minute later: the collected haul was kept, and nothing is offered again.
    StartRun(firstStart + 3h + 30s);
    EXPECT_FALSE(PanelShown());
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(everex), expected[0].second);
}

TEST_F(OfflinePanelWalk, TimeInTheBackgroundIsOfferedAndClosingKeepsItForLater)
{
    PlayFirstRunWithTwoWorkers();
    StartRun(firstStart + 20s);   // under a minute away: nothing pending
    ASSERT_FALSE(PanelShown());

    Background(5.);
    EXPECT_FALSE(PanelShown()) << "five seconds in the background are no offline time";
    Background(300.);   // 100 steps
    ASSERT_TRUE(PanelShown());
    ASSERT_FALSE(Offered().empty());
    EXPECT_EQ(Offered()[0].first, everex);
    EXPECT_DOUBLE_EQ(Offered()[0].second, 2 * 100 * everexPerStep);
    EXPECT_EQ(RowTexts().front(), "130");

    auto& audio = dynamic_cast<SilentAudioDevice&>(engine->Audio());
    size_t sounds = audio.played.size();
    ASSERT_TRUE(Press("OfflineCloseBtn"));
    EXPECT_FALSE(PanelShown());
    ASSERT_EQ(audio.played.size(), sounds + 1);
    EXPECT_EQ(audio.played.back().path, "Audio/btn_click_success");
    EXPECT_EQ(CryptaData::GetCryptaAmount(everex), 0.) << "closing collects nothing";
    // Closed, not collected: the time away stays counted (a save moves nothing) and the next scene offers it.
    GameDataController::engine->LocalSaveGame();
    Load("Bank");
    ASSERT_TRUE(PanelShown());
    EXPECT_DOUBLE_EQ(Offered()[0].second, 2 * 100 * everexPerStep);

    // Collected in the home, the list of held coins shows it at once.
    Load("Home");
    ASSERT_TRUE(Press("OfflineCollectBtn"));
    EXPECT_EQ(HomeCounter(everex), "130");
}

TEST_F(OfflinePanelWalk, AFocusRegainBeforeTheSceneStartsIsCalculatedOnce)
{
    PlayFirstRunWithTwoWorkers();
    StartRun(firstStart + 2h);
    ASSERT_TRUE(PanelShown());
    // Count the rows built: each calculation builds one row per crypta of the haul.
    const TemplateBuilder original = *engine->GetResources().FindTemplate("prefabs/MinedCoin");
    int rowsBuilt = 0;
    engine->GetResources().RegisterTemplate("prefabs/MinedCoin", [&rowsBuilt, original](GameObject* parent) {
        ++rowsBuilt;
        return original(parent);
    });
    engine->LoadScene("Bank");
    Frames(1);                              // the bank is built at the end of this frame, not started
    engine->SetApplicationFocus(true);      // and the focus comes back before its first frame
    Frames(2);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(rowsBuilt, 2) << "one calculation for the focus regain and the start";
}
