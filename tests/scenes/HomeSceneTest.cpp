// The home and bank scenes as built: the objects other parts find by name, the balances, the navigation and its
// notices, the room's items, the mining buttons and the back key.

#include "tests/market/MarketFixture.h"

#include "engine/InputEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"
#include "i18n/LocalizationManager.h"
#include "i18n/StringParameter.h"
#include "scenes/HomeRoom.h"
#include "staff/ItemPurchase.h"
#include "state/Scenes.h"
#include "state/Util.h"

#include <optional>
#include <string>

using namespace crypta;

namespace {
// Every test begins with the home scene loaded by the constructor; tests that need another scene,
// or a home built from changed data, call Load again. The helpers drive the scene through the
// engine and look objects up by name, so those names are part of what is tested.
class HomeSceneTest : public MarketFixture {
protected:
    HomeSceneTest() { Load(SceneNames::home); }

    // The key is queued, not invoked here, so its handlers run inside the next frame as real input
    // would. Only that one frame is run: a test that expects a scene change adds another.
    void Back()
    {
        engine->QueueInput([] { InputEvents::Get().onBack.Invoke(); });
        engine->Frame(frame);
    }
    // Builds the expected text from the same key and parameter as the game, so a changed wording
    // in the translations does not break the tests.
    std::string Translated(std::string_view key, const char* parameter, const std::string& value)
    {
        return StringParameter::ReplaceByStringParameters(LocalizationManager::GetTranslationText(key),
                                                          {{parameter, value}});
    }
    // False for a missing object as well as for a hidden one, so a negative check alone does not
    // prove that the object exists.
    bool Shown(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        return object && object->ActiveInHierarchy();
    }
};

// Item numbers start at 1 and the flags at index 0: Owning({2, 9}) sets indexes 1 and 8 of the 52.
// Numbers must stay within 1 to 52, as the index is not checked.
std::vector<bool> Owning(std::initializer_list<int> items)
{
    std::vector<bool> owned(52, false);
    for(int item : items)
        owned[item - 1] = true;
    return owned;
}
}

TEST_F(HomeSceneTest, EveryObjectOtherPartsLookUpCarriesItsName)
{
    const char* home[] = {"Overlay", "Membrane", "Adv", "Tutorial", "Emitter", "CryptaInfo", "CryptaInfoPopup",
                          "TapArea", "MiningBtnLeft", "MiningBtnRight", "BankBtn", "MoneyAmount", "CrystalAmount",
                          "AvatarLevel", "CryptaList"};
    for(const char* name : home)
        EXPECT_NE(engine->FindIncludingInactive(name), nullptr) << "Home: " << name;
    for(const char* child : {"Title", "Counter", "Icon"})
        EXPECT_NE(HomeRow(2)->FindChild(child), nullptr) << "home row: " << child;

    Load(SceneNames::bank);
    const char* bank[] = {"Overlay", "Membrane", "Adv", "Tutorial", "BankPanel", "SellingBtns", "SellAllBtn",
                          "BankPanelCloseBtn", "PriceReg", "PriceBoost", "SellGoodPrice", "SellAnyPrice",
                          "DontSellAtAll", "MoneyAmount"};
    for(const char* name : bank)
        EXPECT_NE(engine->FindIncludingInactive(name), nullptr) << "Bank: " << name;
    for(const char* child : {"Title", "Counter", "Icon", "SellBtn"})
        EXPECT_NE(BankRow(2)->FindChild(child), nullptr) << "bank row: " << child;
}

TEST_F(HomeSceneTest, TheBarShowsMoneyEnergyAndTheHomeLevel)
{
    // UpdatePlayerMoneyBy takes a change, not a total; adding the difference brings the balance to
    // 1500 whatever a new player starts with.
    Keeper().UpdatePlayerMoneyBy(1500. - Keeper().GetPlayerMoney());
    EXPECT_EQ(TextOf("MoneyAmount"), "1.5K $") << "every change of money shows at once";
    Keeper().UpdatePlayerActiveCrystalsBy(2.5e6);
    // The money text was read without a reload, but the crystals are read only after the home is
    // loaded again, so this test pins an immediate update for money alone.
    Load(SceneNames::home);
    EXPECT_EQ(TextOf("CrystalAmount"), "2.5M");
    EXPECT_EQ(TextOf("AvatarLevel"), Translated("HOME_LEVEL", "homelevel", "1"));
    EXPECT_EQ(TextOf(Object("UpgradeBtn")->FindChild("Level")), Translated("HOME_NEXT_LEVEL", "homenextlevel", "2"));
}

TEST_F(HomeSceneTest, EveryNavigationButtonOpensItsScreen)
{
    // No screen of the home's bars is still to come: each button leads to its scene (the lab has its own test).
    const std::pair<const char*, std::string_view> buttons[] = {
        {"ShopBtn", SceneNames::shop}, {"WorkersBtn", SceneNames::workers}, {"UpgradeBtn", SceneNames::upgrade}};
    for(const auto& [button, scene] : buttons)
    {
        SCOPED_TRACE(button);
        // The previous round ended in another scene, so each button needs a new home to be pressed
        // in.
        Load(SceneNames::home);
        ASSERT_TRUE(Press(button));
        Frames(2);
        EXPECT_EQ(engine->ActiveSceneName(), scene);
        EXPECT_FALSE(Shown("ComingSoonPopup"));
    }
}

TEST_F(HomeSceneTest, TheUpgradeButtonOpensTheUpgradeShop)
{
    ASSERT_TRUE(Press("UpgradeBtn"));
    Frames(2);
    // The name is written out, unlike the constants in the test above, so a change of the scene's
    // own name shows up here.
    EXPECT_EQ(engine->ActiveSceneName(), "Upgrade");
}

TEST_F(HomeSceneTest, TheLabSaysWhenItIsClosedAndOpensFromHomeLevelNine)
{
    auto& audio = dynamic_cast<SilentAudioDevice&>(engine->Audio());
    ASSERT_TRUE(Press("LabBtn"));
    EXPECT_TRUE(Shown("LabClosedPopup"));
    EXPECT_FALSE(Shown("ComingSoonPopup"));
    // Counted after the lab button's press, so any sound of that press is left out and equality
    // means that closing the notice added none.
    size_t sounds = audio.played.size();
    ASSERT_TRUE(Press("LabClosedOkBtn"));
    EXPECT_FALSE(Shown("LabClosedPopup"));
    EXPECT_EQ(audio.played.size(), sounds) << "the lab-closed notice closes without a sound";
    // Marks item 9 as owned without a purchase. The home is not loaded again before the next
    // press, so the button must take the new level into account at once.
    Keeper().UpdatePurchasedItemList(0, 9, true);
    ASSERT_TRUE(Press("LabBtn"));
    EXPECT_FALSE(Shown("LabClosedPopup"));
    EXPECT_FALSE(Shown("ComingSoonPopup"));
    Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Lab");
}

TEST_F(HomeSceneTest, AClickOnTheRoomMinesEvenThroughAFallingCoinAndTheBarsTakeTheirOwn)
{
    auto hit = [this](Vector2 at) {
        Button* button = UiRaycast::TopmostButtonAt(*engine, at);
        return button ? button->GetGameObject()->GetName() : std::string("nothing");
    };
    EXPECT_EQ(hit({200.f, -50.f}), "TapArea");
    // Puts the finger on the very point tested above, so the coin falls there. The source is set
    // on the class, not on this engine, and would outlast the test if it were not emptied after
    // the press.
    InterfaceController::SetTouchSource([] { return std::optional<Vector2>(Vector2{200.f, -50.f}); });
    Press("TapArea");
    InterfaceController::SetTouchSource({});
    EXPECT_EQ(hit({200.f, -50.f}), "TapArea") << "the coin there lets the next tap through";
    // The button's own position is used, so this check follows the layout, while the fixed points
    // below must be moved by hand if the panels move.
    Vector3 bank = Object("BankBtn")->GetWorldPosition();
    EXPECT_EQ(hit({bank.x, bank.y}), "BankBtn");
    EXPECT_EQ(hit({-468.f, -300.f}), "nothing") << "the crypta panel's empty part neither mines nor opens";
    EXPECT_EQ(hit({0.f, 330.f}), "nothing") << "nor does the top bar";
}

TEST_F(HomeSceneTest, TheBankButtonLeadsToTheBank)
{
    ASSERT_TRUE(Press("BankBtn"));
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::bank);
}

TEST_F(HomeSceneTest, BothMiningButtonsMineLikeTheRoom)
{
    auto& audio = dynamic_cast<SilentAudioDevice&>(engine->Audio());
    for(const char* button : {"MiningBtnLeft", "MiningBtnRight"})
    {
        SCOPED_TRACE(button);
        // Counted anew for each button, because the first button's coin may still be under the
        // emitter when the second is pressed.
        size_t coins = Object("Emitter")->ChildCount();
        ASSERT_TRUE(Press(button));
        EXPECT_EQ(audio.played.back().path, "Audio/btn_click_mining");
        EXPECT_EQ(Object("Emitter")->ChildCount(), coins + 1) << "one tap, one coin";
    }
}

TEST_F(HomeSceneTest, TheBackKeyClosesTheTopmostPopupOnly)
{
    // The two presses leave three popups open, from the bottom up: crypta info, reset, review.
    // Each back key must take exactly the top one, so the checks after it look at the closed popup
    // and at the one beneath.
    ASSERT_TRUE(Press(HomeRow(2)));
    ASSERT_TRUE(Press("ResetBtn"));
    ASSERT_TRUE(Shown("CryptaInfoPopup"));
    ASSERT_TRUE(Shown("PopupResetGame"));
    // A fresh player may still be asked for a review: the request comes over the reset popup and goes first.
    ASSERT_TRUE(Shown("ReviewPopup"));
    Back();
    EXPECT_FALSE(Shown("ReviewPopup"));
    EXPECT_TRUE(Shown("PopupResetGame"));
    Back();
    EXPECT_FALSE(Shown("PopupResetGame"));
    EXPECT_TRUE(Shown("CryptaInfoPopup"));
    Back();
    EXPECT_FALSE(Shown("CryptaInfoPopup"));
    Back();   // nothing open: nothing happens
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
}

TEST_F(HomeSceneTest, TheBackKeyInTheBankGoesHome)
{
    Load(SceneNames::bank);
    Back();
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
}

TEST_F(HomeSceneTest, AnItemBoughtForTheHomeOpensTheRoomToShowIt)
{
    // Bought on another screen (the bank's interface is the one shown): the room opens once the frame ends.
    Load(SceneNames::bank);
    // Enough money for item 3, so the purchase does not fail on its price.
    Keeper().UpdatePlayerMoneyBy(1e6);
    ItemPurchase::BuyItem(0, 3);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::bank);
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
    EXPECT_TRUE(Shown("Item_3"));
    EXPECT_EQ(Object("RoomItems")->GetComponent<RoomItemsView>()->FadingItem(), 3);
    EXPECT_EQ(Scenes::getParam("showItem"), -1) << "shown once; the next visit shows it plainly";
}

TEST_F(HomeSceneTest, TheRoomShowsTheHomesItemsBestOfEachFamily)
{
    EXPECT_TRUE(Shown("Item_1")) << "a new player's starting item";
    EXPECT_FALSE(Shown("Item_2"));
    // Item 6 comes after 14 on purpose: a lesser speaker added later must not replace the better
    // one. Of the owned items, 2 gives way to 9 and 6 to 14, while 1 and 3 stay; item 4 is not
    // owned at all.
    for(int item : {2, 3, 9, 14, 6})
        Keeper().UpdatePurchasedItemList(0, item, true);
    Load(SceneNames::home);
    for(auto [item, shown] : {std::pair{1, true}, {2, false}, {9, true}, {3, true}, {6, false}, {14, true}, {4, false}})
        EXPECT_EQ(Shown("Item_" + std::to_string(item)), shown) << "item " << item;
    EXPECT_EQ(PictureOf(Object("Item_9")), "Images/Room/item_9");
}

TEST(RoomItems, OfEachFamilyOnlyTheBestOwnedMemberIsShown)
{
    struct Case {
        const char* name;
        // Indexed by item number minus one, while `shown` holds the item numbers themselves in
        // ascending order.
        std::vector<bool> owned;
        std::vector<int> shown;
    };
    // The flags keep no order of purchase, so Owning({28, 16}) equals Owning({16, 28}) and the
    // winner must come from the family's ranking, not from the latest purchase. With one of every
    // family, 6, 9, 15 and 17 give way and five of nine items remain. In the last case the list
    // ends after item 3, and the items beyond its end count as not owned.
    const Case cases[] = {
        {"computers 2 and 9", Owning({2, 9}), {9}},
        {"a lower computer bought after a better one", Owning({28, 16}), {28}},
        {"speaker 14 replaces speaker 6", Owning({6, 14}), {14}},
        {"items outside the families always show", Owning({1, 3, 5}), {1, 3, 5}},
        {"one of every family", Owning({9, 16, 6, 42, 17, 39, 15, 45, 3}), {3, 16, 39, 42, 45}},
        {"nothing owned", Owning({}), {}},
        {"a saved list shorter than the catalogue", {true, false, true}, {1, 3}},
    };
    for(const Case& c : cases)
        EXPECT_EQ(RoomItemsShown(c.owned), c.shown) << c.name;
}
