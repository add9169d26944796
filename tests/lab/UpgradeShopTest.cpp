// The upgrade shop as a player meets it: from the home's upgrade button to the game upgrade list, buying with
// active crystals (the counter follows), refusals, the maximum level, and the rows' texts.

#include "catalogues/GameUpgradeData.h"
#include "economy/MiningData.h"
#include "lab/GameUpgradeControllerNew.h"
#include "tests/lab/LabWalk.h"

using namespace std::chrono;

namespace {
class UpgradeShopWalk : public LabWalk {
protected:
    GameObject* UpgradeRow(int id)
    {
        for(GameUpgradeControllerNew* row :
            engine->ActiveScene()->Root().GetComponentsInChildren<GameUpgradeControllerNew>())
            if(row->upgradeId == id && !row->GetGameObject()->IsDestroyed())
                return row->GetGameObject();
        return nullptr;
    }
    std::string ButtonShown(int id)
    {
        return ShownPart(UpgradeRow(id), {"UpgradeBtn", "UpgradeNotAvailBtn", "MaxUpgradeBtn"});
    }
    void OpenTheShop()
    {
        ASSERT_TRUE(Press("UpgradeBtn"));
        Frames(2);
        ASSERT_EQ(engine->ActiveSceneName(), "Upgrade");
        ASSERT_TRUE(TabOpen(1));
    }
};
}

TEST_F(UpgradeShopWalk, GameUpgradesAreBoughtWithActiveCrystalsAndTheCounterFollows)
{
    StartRun(firstStart);
    // Setup: active crystals come from a game reset, whose screen is not part of this walk; the player is given
    // what a first reset with 30 passive crystals would bring.
    Keeper().UpdatePlayerActiveCrystalsBy(30);
    OpenTheShop();
    EXPECT_EQ(TextOf(Object("CrystalAmount")), "30");
    for(int id = 1; id <= 9; ++id)
        ASSERT_NE(UpgradeRow(id), nullptr) << id;

    GameObject* money = UpgradeRow(1);
    EXPECT_EQ(TextOf(money->FindChild("Level")), "Level 1");
    EXPECT_EQ(TextOf(money->FindChild("Scrollbar/CurProgress")), "0$ (no money)");
    EXPECT_EQ(TextOf(money->FindChild("PriceWrap/Price")), "1");
    EXPECT_EQ(PictureOf(money->FindChild("Icon")), "Images/upgrade_1_new");
    EXPECT_EQ(PictureOf(money->FindChild("PriceWrap/Price/EnergyIcon")), "Images/crystal_icon");
    EXPECT_EQ(ButtonShown(1), "UpgradeBtn");
    EXPECT_EQ(ButtonShown(9), "UpgradeBtn") << "25 crystals";
    EXPECT_EQ(ButtonShown(2), "UpgradeBtn") << "5 crystals";

    // Worker speed from level 1 (25 crystals): a double press buys one level.
    ASSERT_EQ(TextOf(UpgradeRow(4)->FindChild("PriceWrap/Price")), "25");
    ASSERT_TRUE(Press(UpgradeRow(4)->FindChild("UpgradeBtn"), 2));
    Frames(1);
    EXPECT_EQ(Keeper().GetGameUpgradeLevelList()[3], 2);
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerActiveCrystals(), 5.);
    EXPECT_EQ(TextOf(Object("CrystalAmount")), "5") << "the counter redraws after a purchase";
    EXPECT_EQ(TextOf(UpgradeRow(4)->FindChild("Level")), "Level 2");
    EXPECT_EQ(TextOf(UpgradeRow(4)->FindChild("Scrollbar/CurProgress")), "2.75 seconds");
    EXPECT_DOUBLE_EQ(MiningData::GetWorkerMiningTime(), 2.75);

    // Now 5 crystals: upgrade 9 (25) is refused with its popup and the disabled icon.
    EXPECT_EQ(ButtonShown(9), "UpgradeNotAvailBtn");
    EXPECT_EQ(PictureOf(UpgradeRow(9)->FindChild("PriceWrap/Price/EnergyIcon")), "Images/crystal_icon_disabled");
    ASSERT_TRUE(Press(UpgradeRow(9)->FindChild("UpgradeNotAvailBtn")));
    EXPECT_TRUE(Shown("NotEnoughCrystalsPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
    ASSERT_TRUE(Press("NotEnoughCrystalsOkBtn"));
    EXPECT_EQ(Keeper().GetGameUpgradeLevelList()[8], 1);

    // Exactly the price: starting money (1) and starting item (5 needs what is left after it: 4, refused).
    ASSERT_TRUE(Press(UpgradeRow(1)->FindChild("UpgradeBtn")));
    EXPECT_EQ(TextOf(UpgradeRow(1)->FindChild("Scrollbar/CurProgress")), "2.5K$");
    EXPECT_EQ(ButtonShown(2), "UpgradeNotAvailBtn");
    EXPECT_EQ(TextOf(Object("CrystalAmount")), "4");

    // Quit and relaunch: the levels and the crystals are saved.
    EndRun();
    StartRun(firstStart + 1h);
    EXPECT_EQ(Keeper().GetGameUpgradeLevelList(), (std::vector<int>{2, 1, 1, 2, 1, 1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerActiveCrystals(), 4.);
    OpenTheShop();
    EXPECT_EQ(TextOf(UpgradeRow(4)->FindChild("Level")), "Level 2");
    ASSERT_TRUE(Press("UpgradePanelCloseBtn"));
    Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Home");
}

TEST_F(UpgradeShopWalk, AtTheHighestLevelOnlyTheMaximumButtonShows)
{
    StartRun(firstStart);
    // Setup: 44 purchases are beyond a walk; the saved level is what a player who made them has.
    Keeper().SetGameUpgradeLevel(7, 45);
    GameUpgradeData::UpdateGameUpgradeListLevel();
    Keeper().UpdatePlayerActiveCrystalsBy(1e40);
    OpenTheShop();
    GameObject* row = UpgradeRow(7);
    EXPECT_EQ(ButtonShown(7), "MaxUpgradeBtn");
    EXPECT_FALSE(row->FindChild("Scrollbar/Progress")->ActiveSelf());
    EXPECT_FALSE(row->FindChild("Scrollbar/TongueGreen")->ActiveSelf());
    EXPECT_FALSE(row->FindChild("PriceWrap/Price")->ActiveSelf());
    EXPECT_FLOAT_EQ(row->FindChild("Scrollbar/TongueBlue")->GetComponent<Image>()->GetFillAmount(), 1.f);
    ASSERT_TRUE(Press(row->FindChild("MaxUpgradeBtn")));
    EXPECT_TRUE(Shown("MaxUpgradeReachedPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
    EXPECT_EQ(Keeper().GetGameUpgradeLevelList()[6], 45);
}

TEST_F(UpgradeShopWalk, TheRowsTellTheEffectAndTheGainOfEveryUpgrade)
{
    StartRun(firstStart);
    struct Case {
        int id;
        int level;
        const char* current;
        const char* gain;
    };
    const Case cases[] = {
        {1, 1, "0$ (no money)", "+ 2.5K$"},
        {2, 1, "Item level 1", "+ 1 item level"},
        {3, 1, "0 (no workers)", "+ 1 worker"},
        {3, 2, "1 worker", "+ 1 worker"},
        {3, 3, "2 workers", "+ 1 worker"},
        {4, 1, "3 seconds", "- 0.25 seconds"},
        {5, 1, "0% (no discount)", "+ 20% discount"},
        {6, 1, "0% increase", "+ 20%"},
        {7, 1, "0% chance", "+ 5%"},
        {9, 1, "0%", "+ 5%"},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
        EXPECT_EQ(GameUpgradeControllerNew::UpgradeCurProgressText(c.id, c.level), c.current);
        EXPECT_EQ(GameUpgradeControllerNew::UpgradeProgressText(c.id, c.level), c.gain);
    }
}

TEST_F(UpgradeShopWalk, TheBonusTabRaisesMiningAndTheResetTabAsksForAReviewThenResets)
{
    StartRun(firstStart);
    // Setup: the money of a while of mining and selling, which this walk does not repeat.
    Keeper().UpdatePlayerMoneyBy(5000.);
    Keeper().UpdatePlayerPassiveCrystalsBy(200.);
    OpenTheShop();
    EXPECT_EQ(engine->FindIncludingInactive("ComingSoon"), nullptr) << "every tab has its screen";

    ASSERT_TRUE(Press("Tab2Btn"));
    ASSERT_TRUE(TabOpen(2));
    EXPECT_FALSE(TabOpen(1));
    ASSERT_EQ(Object("BonusCryptaList")->ChildCount(), 2u) << "Everex and Shift; Bitcoin is never listed";
    EXPECT_TRUE(Shown("TickleStep1"));
    ASSERT_TRUE(Press(Object("BonusCrypta_evx")->FindChild("UpgradeAvailBtn"), 2));
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 0.) << "one level for a double press";
    EXPECT_EQ(CryptaData::FindCoinData(2)->GetBonusMining().GetLevel(), 1.);
    EXPECT_EQ(TextOf(Object("BonusCrypta_evx")->FindChild("CurProgress")), "2.6");
    ASSERT_TRUE(Press("Step10Btn"));
    EXPECT_TRUE(Shown("TickleStep10"));
    EXPECT_FALSE(Shown("TickleStep1"));

    // A new player may still be asked for a review: the request comes over the reset tab.
    ASSERT_TRUE(Press("Tab3Btn"));
    ASSERT_TRUE(TabOpen(3));
    Frames(1);
    ASSERT_TRUE(Shown("ReviewPopup"));
    ASSERT_TRUE(Press("LikeBtn"));
    ASSERT_TRUE(Press("LaterBtn"));
    EXPECT_FALSE(Shown("ReviewPopup"));
    EXPECT_FALSE(Keeper().AskPlayerForReview());
    EXPECT_TRUE(Shown("UpgradePanel")) << "the shop stays open under it";
    EXPECT_NE(TextOf(Object("PassiveCrystals")).find("200"), std::string::npos) << "the live crystal numbers";
    ASSERT_TRUE(Press("Tab1Btn"));
    ASSERT_TRUE(Press("Tab3Btn"));
    Frames(1);
    EXPECT_FALSE(Shown("ReviewPopup")) << "answered once: never asked again";

    ASSERT_TRUE(Press("ResetConfirmBtn"));
    Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerPassiveCrystals(), 0.);
    EXPECT_GE(Keeper().GetPlayerActiveCrystals(), 200.);
    EXPECT_EQ(CryptaData::FindCoinData(2)->GetBonusMining().GetLevel(), 0.) << "bonus mining is of one play-through";
}
