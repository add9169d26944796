// The lab's video offers as a player meets them, with the desktop build's placeholder ads: the cooler discount,
// the instant battery upgrade and the instant removal. Each pays only when its ad pays: an ad closed before its
// countdown ends changes nothing.

#include "tests/lab/LabWalk.h"
#include "rewards/AdFakeReward.h"
#include "ui/ButtonAnimated.h"

using namespace std::chrono;

namespace {

class LabAdsWalk : public LabWalk {
protected:
    LabAdsWalk() { desktopServices = true; }

    // The placeholder ad on show (each placement keeps a placeholder of its own, so the name alone is ambiguous).
    AdFakeReward* ShownAd()
    {
        for(AdFakeReward* ad : engine->ActiveScene()->Root().GetComponentsInChildren<AdFakeReward>(true))
            if(GameObject* panel = ad->container.Get(); panel && panel->ActiveInHierarchy())
                return ad;
        return nullptr;
    }
    // The press, the placeholder's load (3 s) and its countdown, watched to the end or closed after 2 s.
    void WatchAd(GameObject* button, bool toTheEnd)
    {
        ASSERT_TRUE(Press(button));
        Play(3.2);
        AdFakeReward* ad = ShownAd();
        ASSERT_NE(ad, nullptr) << "the placeholder ad shows once loaded";
        if(!toTheEnd)
            Play(2.);
        else
            Play(6.);
        ASSERT_TRUE(Press(ad->closeButton->GetGameObject()));
        Frames(2);
        EXPECT_EQ(ShownAd(), nullptr);
    }
    // Seconds left to a stored end time.
    long long SecondsTo(const std::optional<DateTime>& end)
    {
        return end ? duration_cast<seconds>(*end - engine->GetClock().UtcNow()).count() : -1;
    }
};

} // namespace

TEST_F(LabAdsWalk, TheCoolerDiscountIsPaidOnlyWhenItsVideoPays)
{
    StartRun(firstStart);
    BuyItemsUpToNineAndOpenTheLab();
    // Setup: exactly the discounted price of cooler 1's first raise (batteries and Bitcoin come from sets,
    // rewards and mining).
    const CoolerUpgradeOffer offer = CoolerUpgrade::MakeOffer(1);
    const CoolerPrice discounted = CoolerUpgrade::GetDiscountPrice(offer);
    Keeper().UpdateBatteryList(discounted.batteryLevel, discounted.batteryAmount);
    CryptaData::UpdateBitcoinAmount(discounted.bitcoinAmount);
    ASSERT_TRUE(Press("Tab3Btn"));
    EXPECT_EQ(TextOf(CoolerCard(1)->FindChild("NotEnoughMessage")), "") << "the card tells against the discount";
    ASSERT_TRUE(Press(CoolerCard(1)->FindChild("UpgradeBtn")));
    ASSERT_TRUE(Shown("PriceDiscountBg"));
    EXPECT_EQ(PictureOf(Object("RealPriceBtn")), "Images/payprice_grey");
    EXPECT_EQ(PictureOf(Object("DiscountPriceBtn")), "Images/btn_discount_ad_active");

    // Closed before the end: nothing is taken, nothing raised.
    WatchAd(Object("DiscountPriceBtn"), false);
    EXPECT_EQ(Keeper().GetCoolerUpgradeLevelList()[0], 1);
    EXPECT_EQ(Keeper().GetBatteryAmount(discounted.batteryLevel), discounted.batteryAmount);
    EXPECT_TRUE(Shown("UpgradeCoolerPopup"));

    // Watched: the discounted price is paid once, the popup closes and the card shows the new level.
    WatchAd(Object("DiscountPriceBtn"), true);
    EXPECT_FALSE(Shown("UpgradeCoolerPopup"));
    EXPECT_EQ(Keeper().GetCoolerUpgradeLevelList()[0], 2);
    EXPECT_EQ(Keeper().GetBatteryAmount(discounted.batteryLevel), 0);
    EXPECT_NEAR(CryptaData::GetBitcoinAmount(), 0., 1e-9);
    EXPECT_EQ(TextOf(CoolerCard(1)->FindChild("Level")), "Level 2");

    // Saved: a relaunch finds the raise and the price taken.
    EndRun();
    StartRun(firstStart + 1h);
    EXPECT_EQ(Keeper().GetCoolerUpgradeLevelList()[0], 2);
    EXPECT_EQ(Keeper().GetBatteryAmount(discounted.batteryLevel), 0);
}

TEST_F(LabAdsWalk, TheInstantButtonsHalveARunningUpgradeAndRemovalOnlyWhenTheVideoPays)
{
    StartRun(firstStart);
    BuyItemsUpToNineAndOpenTheLab();
    Keeper().UpdateBatteryList(1, 10);   // setup: batteries come from sets or rewards
    Keeper().UpdateBatteryList(3, 1);
    ASSERT_TRUE(Press("Tab2Btn"));
    ASSERT_TRUE(Press("Tab1Btn"));
    ASSERT_TRUE(Press(BatteryRow(1)->FindChild("UpgradeAvailBtn")));
    Frames(1);
    GameObject* instant = BatteryRow(1)->FindChild("UpgradeProcess/InstantBtn");
    ASSERT_TRUE(instant->ActiveInHierarchy());

    const long long fullUpgrade = SecondsTo(BatteryStock::GetUpgradeEndTime(1));
    WatchAd(instant, false);
    EXPECT_GT(SecondsTo(BatteryStock::GetUpgradeEndTime(1)), fullUpgrade - 20) << "closed early: no speed-up";
    WatchAd(BatteryRow(1)->FindChild("UpgradeProcess/InstantBtn"), true);
    const long long halved = SecondsTo(BatteryStock::GetUpgradeEndTime(1));
    EXPECT_GT(halved, fullUpgrade / 2 - 30);
    EXPECT_LT(halved, fullUpgrade / 2 + 30);
    EXPECT_EQ(TextOf(BatteryRow(1)->FindChild("UpgradeProcess/Clock/Countdown")),
              TimeLeftTo(BatteryStock::GetUpgradeEndTime(1)))
        << "the countdown shows the new end";

    // The removal from the home's highest item.
    ASSERT_TRUE(Press("Tab2Btn"));
    ASSERT_TRUE(Press(ItemRow(9)->FindChild("Bg/AddBatteryBtn")));
    ASSERT_TRUE(Press(InsertRow(3)->FindChild("SelectBtn")));
    Frames(1);
    ASSERT_TRUE(Press(ItemRow(9)->FindChild("Bg/RemoveBatteryBtn")));
    Frames(3);
    ASSERT_EQ(SlotPart(ItemRow(9)), "RemoveProcess");
    GameObject* instantRemove = ItemRow(9)->FindChild("Bg/RemoveProcess/InstantBtn");
    ASSERT_TRUE(instantRemove->ActiveInHierarchy());
    const long long fullRemoval = SecondsTo(BatteryStock::GetRemoveEndTime(9));
    WatchAd(instantRemove, true);
    const long long halvedRemoval = SecondsTo(BatteryStock::GetRemoveEndTime(9));
    EXPECT_GT(halvedRemoval, fullRemoval / 2 - 30);
    EXPECT_LT(halvedRemoval, fullRemoval / 2 + 30);

    // Saved: a relaunch finds both new ends.
    const DateTime upgradeEnd = *BatteryStock::GetUpgradeEndTime(1);
    const DateTime removalEnd = *BatteryStock::GetRemoveEndTime(9);
    EndRun();
    StartRun(firstStart + 1min);
    EXPECT_EQ(BatteryStock::GetUpgradeEndTime(1), upgradeEnd);
    EXPECT_EQ(BatteryStock::GetRemoveEndTime(9), removalEnd);
}
