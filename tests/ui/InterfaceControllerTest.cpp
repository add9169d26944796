// The main interface: displays, navigation with the lab rule, tap mining with and without a touch, the dropping
// gift's popup, the reward seams and the reset.

#include "catalogues/CoolerData.h"
#include "economy/MiningEngineController.h"
#include "engine/InputEvents.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "staff/ItemPurchase.h"
#include "state/SceneNames.h"
#include "state/Scenes.h"
#include "tests/ui/UiGameFixture.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

#include <optional>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// Builds a whole interface on a canvas for each test and records the coins the player mines. The
// members describe the newest interface: a second MakeInterface overwrites canvas and overlay.
class InterfaceTest : public UiGameFixture {
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        // Empty scenes are enough here, as the tests look at the name of the active scene and not
        // at its contents.
        for(std::string_view scene : {SceneNames::lab, SceneNames::upgrade})
            engine->RegisterScene(std::string(scene), [](Engine&, Scene&) {});
        dropListener = MiningEngineController::onCoinDrop.AddListener(
            [this](int coinId, double, bool worker, float) {
                // Workers' coins come through the same event and would spoil the counts of the
                // taps.
                if(!worker)
                    playerDrops.push_back(coinId);
            });
    }
    void TearDown() override
    {
        // The event is static and its listener captures this fixture, so it is disconnected before
        // the rest is taken down.
        dropListener.Reset();
        UiGameFixture::TearDown();
    }

    // The interface of a scene, with every field it shows or opens, started.
    InterfaceController* MakeInterface()
    {
        canvas = engine->CreateObject("Canvas");
        GameObject* overlayObject = canvas->AddChild("Overlay");
        overlay = overlayObject->AddComponent<OverlayController>();
        overlay->membrane = overlayObject->AddChild("Membrane");
        overlay->membrane->SetActive(false);

        GameObject* object = canvas->AddChild("Interface");
        auto* ui = object->AddComponent<InterfaceController>();
        ui->moneyAmount = canvas->AddChild("Money")->AddComponent<Text>();
        ui->crystalAmount = canvas->AddChild("Crystals")->AddComponent<Text>();
        GameObject* avatar = canvas->AddChild("AvatarLevel");
        avatar->AddComponent<Text>();
        // The question marks stand until the interface writes the real levels, so a refresh that
        // did not happen shows up as "?".
        Localize::Bind(avatar, "UPGRADE_LEVEL", {{"homelevel", "?"}});
        GameObject* next = canvas->AddChild("Level");
        next->AddComponent<Text>();
        Localize::Bind(next, "UPGRADE_LEVEL", {{"homenextlevel", "?"}});
        ui->avatarLevel = avatar;
        ui->level = next;
        GameObject* gift = canvas->AddChild("GiftBtn");
        ui->giftPopupBtn = gift;
        ui->giftPopupBtnIcon = gift->AddChild("Icon");
        GameObject* labClosed = canvas->AddChild("LabNotAvail");
        labClosed->SetActive(false);
        ui->popupLabNotAvail = labClosed;
        ui->droppingGift = canvas->AddChild("DroppingGift");
        GameObject* giftReward = canvas->AddChild("GiftReward");
        giftReward->SetActive(false);
        ui->popupGiftReward = giftReward;
        ui->overlayController = overlay;
        // The fields have to be filled before this frame, in which the interface starts and shows
        // the first balances.
        engine->Frame(frame);
        return ui;
    }
    // A missing parameter gives "(none)", so a test fails on the comparison rather than on a null
    // pointer.
    static std::string Parameter(Handle<GameObject> object, const char* name)
    {
        const StringParameter* parameter = object->GetComponent<Localize>()->GetStringParameter(name);
        return parameter ? parameter->value : "(none)";
    }
    // Place 0 is the home, and its items are counted from 1.
    void OwnHomeItemsUpTo(int highest)
    {
        for(int item = 1; item <= highest; ++item)
            Keeper().UpdatePurchasedItemList(0, item, true);
    }

    GameObject* canvas = nullptr;
    OverlayController* overlay = nullptr;
    std::vector<int> playerDrops;
    Connection dropListener;
};

TEST_F(InterfaceTest, StartShowsTheBalancesAndTheLevelAndFollowsEveryMoneyChange)
{
    // The balances are set before the interface exists, so its start has to read them; no later
    // change would bring them in.
    Keeper().UpdatePlayerMoneyBy(1500.);
    Keeper().UpdatePlayerActiveCrystalsBy(12.34);
    OwnHomeItemsUpTo(3);
    InterfaceController* ui = MakeInterface();
    EXPECT_EQ(ui->moneyAmount->text, "1.5K $");
    EXPECT_EQ(ui->crystalAmount->text, "12.3");
    EXPECT_EQ(Parameter(ui->avatarLevel, "homelevel"), "3");
    EXPECT_EQ(Parameter(ui->level, "homenextlevel"), "4");

    // The total is 2,501,500, shown as 2.5M. No frame runs before the check: the refresh happens
    // inside the keeper's call.
    Keeper().UpdatePlayerMoneyBy(2'500'000.);
    EXPECT_EQ(ui->moneyAmount->text, "2.5M $") << "the keeper refreshes the registered interface";

    // A new scene's interface takes over; the old one going does not unregister it.
    Handle<Text> oldMoney = ui->moneyAmount;
    InterfaceController* second = MakeInterface();
    // The order matters: the new interface is registered before the old one goes, so an
    // unconditional unregister on destruction would cut off the new one. The money texts hang on
    // the canvas and not on the interface's object, so they stay readable afterwards.
    engine->Destroy(ui->GetGameObject());
    // 3,001,500 rounds to 3M, while the old text stays at its last value.
    Keeper().UpdatePlayerMoneyBy(500'000.);
    EXPECT_EQ(second->moneyAmount->text, "3M $");
    EXPECT_EQ(oldMoney->text, "2.5M $") << "the interface that went no longer writes";
    Handle<Text> secondMoney = second->moneyAmount;
    engine->Destroy(second->GetGameObject());
    engine->Frame(frame);
    Keeper().UpdatePlayerMoneyBy(1.);   // nothing registered any more: no refresh, no crash
    EXPECT_EQ(secondMoney->text, "3M $");
}

TEST_F(InterfaceTest, TheGiftIconPulsesForever)
{
    InterfaceController* ui = MakeInterface();
    GameObject* icon = ui->giftPopupBtnIcon.Get();
    Run(0.5);
    EXPECT_NEAR(icon->rect.localScale.x, 1.2f, 0.01f);
    // The depth scale stays 1 here, while the animated buttons rest at 0.
    EXPECT_EQ(icon->rect.localScale.z, 1.f);
    Run(0.5);
    EXPECT_NEAR(icon->rect.localScale.x, 1.f, 0.01f);
    // 21.25 s in all: 21 whole loops of one second and then a quarter, halfway up from 1 to 1.2.
    Run(20.25);
    EXPECT_NEAR(icon->rect.localScale.y, 1.1f, 0.01f);
}

TEST_F(InterfaceTest, TheLabOpensFromHomeLevelNine)
{
    InterfaceController* ui = MakeInterface();
    OwnHomeItemsUpTo(8);
    EXPECT_FALSE(ui->IsLabAccessable());
    long clicks = Played(clickSound);
    ui->MoveToRoom(SceneNames::lab);
    GameObject* labClosed = ui->popupLabNotAvail.Get();
    EXPECT_TRUE(labClosed->ActiveSelf());
    // An open popup moves under the overlay, and closing it has to bring it back to the canvas it
    // came from.
    EXPECT_EQ(labClosed->GetParent(), overlay->GetGameObject());
    EXPECT_TRUE(overlay->membrane->ActiveSelf());
    EXPECT_EQ(Played(clickSound), clicks + 1);
    // A load would take effect in this frame, so the empty name proves that none was asked for.
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), "");
    ui->ClosePopup(labClosed);
    EXPECT_EQ(labClosed->GetParent(), canvas);
    EXPECT_FALSE(labClosed->ActiveSelf());
    // The rule holds for the lab's name in any letter case, as loading ignores the case.
    ui->MoveToRoom("LAB");
    EXPECT_TRUE(labClosed->ActiveSelf());
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), "");
    ui->ClosePopup(labClosed);

    // Only the item at position 9 or later counts, not the number of items owned.
    Keeper().UpdatePurchasedItemList(0, 12, true);
    EXPECT_TRUE(ui->IsLabAccessable());
    // Item 12 is taken away again, so that item 9 has to open the lab without it.
    Keeper().UpdatePurchasedItemList(0, 12, false);
    Keeper().UpdatePurchasedItemList(0, 9, true);
    EXPECT_TRUE(ui->IsLabAccessable());
    ui->MoveToRoom("lab");
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::lab);
}

TEST_F(InterfaceTest, NavigationPlaysTheClickAndLoadsTheScene)
{
    InterfaceController* ui = MakeInterface();
    long clicks = Played(clickSound);
    ui->UpgradePlayer();
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::upgrade);
    EXPECT_EQ(Played(clickSound), clicks + 1);

    ui = MakeInterface();
    ui->MoveToRoom("home");
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
}

TEST_F(InterfaceTest, AnItemBoughtForTheHomeOpensTheRoomAtTheEndOfTheFrameToShowIt)
{
    MakeInterface();
    Keeper().UpdatePlayerMoneyBy(1e6);
    // Place 1 has no worker yet. Had this purchase gone through, the parameter could not be
    // trusted to come from the next one.
    ItemPurchase::BuyItem(1, 2);   // no worker hired: refused, nothing moves
    ItemPurchase::BuyItem(0, 3);
    EXPECT_EQ(Scenes::getParam("showItem"), 3);
    EXPECT_EQ(engine->ActiveSceneName(), "") << "the load waits for the end of the frame";
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
    // -1 and not 0: the room removed the key, while the parameter map itself is still there.
    EXPECT_EQ(Scenes::getParam("showItem"), -1) << "the room took the item to fade in";
}

TEST_F(InterfaceTest, WithNoInterfaceShownAPurchaseOpensNothing)
{
    InterfaceController* ui = MakeInterface();
    // First hidden, then destroyed: in both states the purchase itself goes through, but nothing
    // asks for a scene.
    ui->GetGameObject()->SetActive(false);
    Keeper().UpdatePlayerMoneyBy(1e6);
    ItemPurchase::BuyItem(0, 2);
    engine->Destroy(ui->GetGameObject());
    ItemPurchase::BuyItem(0, 3);
    engine->Frame(frame);
    EXPECT_TRUE(Keeper().IsItemPurchased(0, 3));
    // 0 means that no parameter map was ever made, so not even a load that was later dropped took
    // place.
    EXPECT_EQ(Scenes::getParam("showItem"), 0);
    EXPECT_EQ(engine->ActiveSceneName(), "");
}

TEST_F(InterfaceTest, AFingerTapWithoutATouchPlaysTheSoundAndMinesNothing)
{
    InterfaceController* ui = MakeInterface();
    MiningEngineController* miner = MiningEngineController::miner;
    // A source that returns nothing stands for a finger tap whose touch can no longer be found.
    InterfaceController::SetTouchSource([] { return std::optional<Vector2>(); });
    ui->PlayerMines(true);
    EXPECT_EQ(Played(miningSound), 1);
    EXPECT_TRUE(playerDrops.empty());
    EXPECT_FALSE(miner->isFingerTouch);

    InterfaceController::SetTouchSource([] { return std::optional<Vector2>(Vector2{120.f, -40.f}); });
    ui->PlayerMines(true);
    EXPECT_EQ(Played(miningSound), 2);
    EXPECT_EQ(playerDrops.size(), 1u);
    EXPECT_TRUE(miner->isFingerTouch);
    // The position comes from the source unchanged and is left with the miner, which places the
    // coin.
    EXPECT_EQ(miner->touch.position, (Vector2{120.f, -40.f}));

    // The source still offers a touch, but it is not used for this kind of tap, and the flag from
    // the tap before has to be cleared.
    ui->PlayerMines(false);
    EXPECT_FALSE(miner->isFingerTouch) << "a tap that is not a finger's starts its coin anywhere along the top";
    EXPECT_EQ(playerDrops.size(), 2u);
}

TEST_F(InterfaceTest, TheDefaultTouchIsWhereThePointerLastWentDown)
{
    InputEvents::Get().Reset();
    // After a reset the position is the origin, but there is still a touch, so a tap made without
    // a pointer can mine.
    EXPECT_EQ(InterfaceController::CurrentTouch(), std::optional<Vector2>(Vector2{})) << "the driver's tap";
    InputEvents::Get().lastPointerDown = Vector2{-300.f, 200.f};
    EXPECT_EQ(InterfaceController::CurrentTouch(), std::optional<Vector2>(Vector2{-300.f, 200.f}));
    InterfaceController::SetTouchSource([] { return std::optional<Vector2>(); });
    EXPECT_FALSE(InterfaceController::CurrentTouch());
    // An empty function brings back the default source.
    InterfaceController::SetTouchSource({});
    EXPECT_TRUE(InterfaceController::CurrentTouch());
    // The input state is shared by the whole program, so the pointer position must not leak into
    // the next test.
    InputEvents::Get().Reset();
}

TEST_F(InterfaceTest, TheDroppingGiftOpensItsPopupAndTheRewardGoesToTheDispatcher)
{
    InterfaceController* ui = MakeInterface();
    long clicks = Played(clickSound);
    {
        LogCapture log;
        // Three calls without a dispatcher, and still a single line in the log.
        ui->PlayAdWatchPoint();
        ui->ShowGiftRewardPopup();
        ui->PlayDroppingGiftAdv();
        EXPECT_TRUE(log.Contains("rewarded ads are not available")) << "a build without a dispatcher says so";
        // The first and the last find agree only when there is one occurrence, or none, which the
        // check above rules out.
        EXPECT_EQ(log.All().find("rewarded ads are not available"), log.All().rfind("rewarded ads are not available"))
            << "once";
    }
    // The reward dispatcher as a test sees it: it records what it was asked for.
    struct AskedRewards : RewardDispatcherNotAvailable {
        std::vector<std::string> asked;
        void PlayRandomGiftAdv() override { asked.push_back("random gift"); }
        void PlayAdWatchPoint() override { asked.push_back("watch point"); }
    };
    // The test keeps a share of its own, so the list of requests stays valid whatever happens to
    // the services' copy.
    auto dispatcher = std::make_shared<AskedRewards>();
    GameServices::Current().rewards = dispatcher;
    std::vector<std::string>& asked = dispatcher->asked;

    // Switched on again because the popup call in the block above has already hidden it.
    ui->droppingGift->SetActive(true);
    ui->ShowGiftRewardPopup();
    EXPECT_FALSE(ui->droppingGift->ActiveSelf());
    EXPECT_TRUE(ui->popupGiftReward->ActiveSelf());
    ui->PlayDroppingGiftAdv();
    EXPECT_FALSE(ui->popupGiftReward->ActiveSelf());
    // Opened and closed without watching: this must not add a request, so "random gift" appears
    // once in the list.
    ui->ShowGiftRewardPopup();
    ui->CloseGiftRewardPopup();
    EXPECT_FALSE(ui->popupGiftReward->ActiveSelf());
    ui->PlayAdWatchPoint();
    EXPECT_EQ(asked, (std::vector<std::string>{"random gift", "watch point"}));
    // Three clicks come from the calls without a dispatcher and five from those after it.
    EXPECT_EQ(Played(clickSound), clicks + 8) << "every one of these buttons clicks";
}

TEST_F(InterfaceTest, AResetTurnsPassiveCrystalsIntoActiveOnesAndGoesHome)
{
    InterfaceController* ui = MakeInterface();
    Keeper().SetCoolerUpgradeLevel(6, 2);
    // Brings the level just set in the keeper into the cooler list. The check below pins the bonus
    // of 10 percent that the reset is expected to add.
    CoolerData::UpdateCoolerUpgradeListLevel();
    ASSERT_EQ(CoolerData::GetCurrentUpgradeData(6), 10.);
    Keeper().UpdatePlayerPassiveCrystalsBy(200.);
    Keeper().UpdatePlayerMoneyBy(5000.);
    OwnHomeItemsUpTo(4);
    long clicks = Played(clickSound);

    ui->ResetGame();
    // 200 passive crystals plus 10 percent make 220, on top of none active before.
    EXPECT_EQ(Keeper().GetPlayerActiveCrystals(), 220.);
    EXPECT_EQ(Keeper().GetPlayerPassiveCrystals(), 0.);
    // Four items were owned before the reset, so level 1 shows that they are gone.
    EXPECT_EQ(Keeper().GetWorkerLevel(0), 1) << "the home's items went with the play-through";
    EXPECT_EQ(Played(clickSound), clicks + 1);
    engine->Frame(frame);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
}
}
