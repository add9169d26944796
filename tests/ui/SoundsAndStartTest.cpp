// The sound player with its volume sliders, the overlay, and the start screen's way into the game.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"
#include "tests/ui/UiGameFixture.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"
#include "ui/SliderController.h"
#include "ui/StartSceneController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

using namespace crypta;

namespace {
using namespace std::chrono;

// The interface tests' game, with sliders as the settings screen has them.
class GameFixture : public UiGameFixture {
protected:
    // A slider with its bar and buttons, as the settings screen has it.
    SliderController* MakeSlider(std::string name)
    {
        // Builds the slider in parts and then runs one frame, in which it starts. The name is used
        // here before the move two lines down takes it away.
        GameObject* object = engine->CreateObject("Slider" + name);
        auto* slider = object->AddComponent<SliderController>();
        // Must be known by the first frame, as the name decides which volume the slider changes:
        // Music and Sound each have a channel, while Voice moves neither.
        slider->sliderName = std::move(name);
        slider->progressImage = object->AddChild("Bar")->AddComponent<Image>();
        slider->minButton = object->AddChild("Min")->AddComponent<Button>();
        slider->maxButton = object->AddChild("Max")->AddComponent<Button>();
        engine->Frame(1. / 60);
        return slider;
    }
};

using SoundTest = GameFixture;
using StartTest = GameFixture;
using OverlayTest = GameFixture;
}

// Five raises of a tenth lead from 0.3 to 0.8. The sixth would give 0.9 but goes straight to 1, so
// six raises fill the bar where even steps would need seven.
TEST_F(SoundTest, RaisingFromTheDefaultSkipsNineTenths)
{
    SliderController* slider = MakeSlider("Music");
    EXPECT_FLOAT_EQ(slider->progress(), 0.3f);
    std::vector<float> seen;
    for(int i = 0; i < 6; ++i)
    {
        slider->Increase();
        seen.push_back(slider->progress());
    }
    std::vector<float> expected{0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.f};
    for(size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-6) << "raise " << i + 1;
    EXPECT_FLOAT_EQ(Keeper().GetMusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(GameSoundsController::sounds->GetMusicVolume(), 1.f);
    EXPECT_NEAR(Keeper().GetSoundVolume(), 0.3f, 1e-6) << "the other channel is untouched";
}

TEST_F(SoundTest, LoweringNearZeroGivesSilenceAndButtonsAreWired)
{
    SliderController* slider = MakeSlider("Sound");
    // Writing the fill moves the slider itself, as its progress follows the bar. Lowering 0.05 by
    // a tenth must stop at 0 and not reach -0.05.
    slider->progressImage->SetFillAmount(0.05f);
    slider->Decrease();
    EXPECT_FLOAT_EQ(slider->progress(), 0.f);
    EXPECT_FLOAT_EQ(Keeper().GetSoundVolume(), 0.f);
    slider->maxButton->Press();
    EXPECT_FLOAT_EQ(slider->progress(), 0.1f) << "a tenth is not below a tenth";
    slider->progressImage->SetFillAmount(0.5f);
    slider->minButton->Press();
    EXPECT_NEAR(slider->progress(), 0.4f, 1e-6);
}

// Both volumes stay at their default of 0.3 while the bar moves from 0.5 to 0.6, so a name without
// a channel is neither an error nor taken for one of the two.
TEST_F(SoundTest, ASliderOfAnotherNameMovesOnlyItsBar)
{
    SliderController* slider = MakeSlider("Voice");
    slider->progressImage->SetFillAmount(0.5f);
    slider->Increase();
    EXPECT_NEAR(slider->progress(), 0.6f, 1e-6);
    EXPECT_NEAR(Keeper().GetSoundVolume(), 0.3f, 1e-6);
    EXPECT_NEAR(Keeper().GetMusicVolume(), 0.3f, 1e-6);
}

TEST_F(SoundTest, EffectsPlayOnceOnTheEffectsChannelAndMissingOnesPlayNothing)
{
    size_t before = Audio().played.size();
    GameSoundsController::sounds->PlayBtnClickSuccess();
    ASSERT_EQ(Audio().played.size(), before + 1);
    EXPECT_EQ(Audio().played.back().path, "Audio/btn_click_success");
    EXPECT_TRUE(Audio().played.back().oneShot);

    // Points the resources at a folder without assets, so the reward clip cannot be loaded. The
    // count is taken anew afterwards because the click sound has already raised it.
    engine->GetResources() = Resources("/nonexistent-assets");
    before = Audio().played.size();
    GameSoundsController::sounds->PlayRewardSound();
    EXPECT_EQ(Audio().played.size(), before);
}

TEST_F(SoundTest, ASecondSoundPlayerDestroysItself)
{
    GameSoundsController* first = GameSoundsController::sounds;
    GameObject* second = engine->CreateObject("MoreSounds");
    // A handle turns empty when its object is destroyed, while the raw pointer would still hold
    // the old address. The check follows AddComponent with no frame between, so the second player
    // must be gone at once.
    Handle<GameObject> handle(second);
    second->AddComponent<GameSoundsController>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameSoundsController::sounds, first);
}

TEST_F(StartTest, TheTutorialRuleMeasuresTheRealTimeAwayAndNeverResetsWithoutATutorial)
{
    // Each case is a new launch on a saved game with 500 money; the step is stored as `step` (an int) or as
    // `badStep` (a value of the wrong kind).
    struct Case {
        const char* what;
        bool tutorialPlayable;
        int step;
        seconds away;
        bool expectReset;
        int expectedStep;
        std::optional<SettingValue> badStep = std::nullopt;
    };
    const SettingValue textStep{SettingKind::Text, 0, 0.f, "five"};
    const SettingValue floatStep{SettingKind::Float, 0, 5.f, ""};
    // Reset and final step are separate outcomes. Step 5 left 30 s ago resets the game and goes to
    // 1; left 2 h ago it also resets, but goes to 9999999, the step that counts as finished. Where
    // no tutorial can be played, the same step ends at 9999999 with the money kept.
    const Case cases[] = {
        {"left the tutorial a moment ago: start it over, cleanly", true, 5, 30s, true, 1},
        {"left it long ago: clean state, tutorial counted as finished", true, 5, 2h, true, 9999999},
        {"finished: keep everything", true, 9999999, 2h, false, 9999999},
        {"a new player", true, 1, 0s, true, 1},
        {"an unreadable step counts as finished (text)", true, 0, 30s, false, 9999999, textStep},
        {"an unreadable step counts as finished (float)", true, 0, 30s, false, 9999999, floatStep},
        {"no tutorial in this build: a step below finished keeps the game", false, 1, 30s, false, 9999999},
        {"no tutorial in this build, long away", false, 5, 2h, false, 9999999},
    };
    for(const Case& c : cases)
    {
        // Every case starts from a new launch whose store is filled by this callback, so each row
        // has its own money, time and step. The values must be in place before the game reads
        // them.
        Relaunch(testNow, [&](SettingsStore& store) {
            store.SetString("money", "500");
            // Stores the moment the player left: with 2 h away this is testNow minus two hours,
            // while the launch itself happens at testNow.
            store.SetString("lastplayedtime", DateTimeText::Format(testNow - c.away));
            if(c.badStep)
            {
                if(c.badStep->kind == SettingKind::Text)
                    store.SetString("tutorialdialogid", c.badStep->textValue);
                else
                    store.SetFloat("tutorialdialogid", c.badStep->floatValue);
            }
            else
                store.SetInt("tutorialdialogid", c.step);
        });
        // The first frames of a run save the last played time as now; the rule must still see the time away.
        Run(1.);
        auto* controller = engine->CreateObject("StartScene")->AddComponent<StartSceneController>();
        controller->tutorialPlayable = c.tutorialPlayable;
        controller->StartGame();
        EXPECT_EQ(Keeper().GetTutorialDialogId(), c.expectedStep) << c.what;
        EXPECT_EQ(Keeper().GetPlayerMoney(), c.expectReset ? 0. : 500.) << c.what;
        if(c.badStep)
        {
            // The step has been overwritten by now, so the value of the wrong kind must be found
            // in quarantine instead of being lost.
            EXPECT_FALSE(engine->Settings().QuarantinedTexts("tutorialdialogid").empty()) << c.what;
        }
        // The scene change asked for by StartGame takes effect in a frame, so the name is compared
        // only after one.
        engine->Frame(1. / 60);
        EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home) << c.what;
    }
}

TEST_F(OverlayTest, ClosingAPopupReturnsItHomeAndShowPopupOnlyKeepsTheMembrane)
{
    GameObject* canvas = engine->CreateObject("Canvas");
    GameObject* overlayObject = canvas->AddChild("Overlay");
    auto* overlay = overlayObject->AddComponent<OverlayController>();
    GameObject* membrane = overlayObject->AddChild("Membrane");
    membrane->SetActive(false);
    overlay->membrane = membrane;
    GameObject* home = canvas->AddChild("Shop");
    GameObject* popup = home->AddChild("Popup");
    popup->SetActive(false);

    overlay->ShowPopup(popup);
    EXPECT_EQ(popup->GetParent(), overlayObject);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_TRUE(membrane->ActiveSelf());
    EXPECT_FLOAT_EQ(*popup->groupOpacity, 0.75f);
    for(int i = 0; i < 30; ++i)
        engine->Frame(1. / 60);
    EXPECT_FLOAT_EQ(*popup->groupOpacity, 1.f) << "faded in within 0.3 s";

    GameObject* notice = home->AddChild("Notice");
    notice->SetActive(false);
    // Opened while the popup still keeps the membrane on, so the test can tell that closing the
    // notice does not switch it off.
    overlay->ShowPopupOnly(notice);
    overlay->ClosePopupOnly(notice);
    EXPECT_TRUE(membrane->ActiveSelf()) << "the notice leaves the membrane as it was";
    EXPECT_EQ(notice->GetParent(), home);

    overlay->ClosePopup(popup);
    EXPECT_EQ(popup->GetParent(), home);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FALSE(membrane->ActiveSelf());
}

TEST_F(OverlayTest, StackedPopupsEachReturnHomeAndTheMembraneGoesWithTheLastDimmedOne)
{
    // A shop panel, a purchase popup over it, a reward popup over both: each from a home of its own.
    GameObject* canvas = engine->CreateObject("Canvas");
    GameObject* overlayObject = canvas->AddChild("Overlay");
    auto* overlay = overlayObject->AddComponent<OverlayController>();
    GameObject* membrane = overlayObject->AddChild("Membrane");
    membrane->SetActive(false);
    overlay->membrane = membrane;
    GameObject* shopHome = canvas->AddChild("ShopHome");
    GameObject* purchaseHome = canvas->AddChild("PurchaseHome");
    GameObject* rewardHome = canvas->AddChild("RewardHome");
    GameObject* shop = shopHome->AddChild("Shop");
    GameObject* purchase = purchaseHome->AddChild("Purchase");
    GameObject* reward = rewardHome->AddChild("Reward");
    for(GameObject* popup : {shop, purchase, reward})
        popup->SetActive(false);

    // The panel and the purchase popup each need the membrane, the reward popup does not. After
    // the purchase closes, one dimmed entry is left and the membrane stays; it goes when the shop
    // closes.
    overlay->ShowPanel(shop);
    overlay->ShowPopup(purchase);
    overlay->ShowPopupOnly(reward);
    // The reward popup counts as open although it asks for no membrane, so the open count and the
    // need for the membrane are separate.
    EXPECT_EQ(overlay->OpenCount(), 3u);

    overlay->ClosePopupOnly(reward);
    EXPECT_EQ(reward->GetParent(), rewardHome);
    EXPECT_TRUE(membrane->ActiveSelf());
    overlay->ClosePopup(purchase);
    EXPECT_EQ(purchase->GetParent(), purchaseHome) << "not the reward popup's home";
    EXPECT_TRUE(membrane->ActiveSelf()) << "the shop panel is still open behind it";
    overlay->ClosePanel(shop);
    EXPECT_EQ(shop->GetParent(), shopHome);
    EXPECT_FALSE(membrane->ActiveSelf());
    EXPECT_EQ(overlay->OpenCount(), 0u);
}
