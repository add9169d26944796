// The home's crypta list and the crypta information popup, through the objects of the home scene.

#include "tests/market/MarketFixture.h"

#include "engine/SettingsStore.h"
#include "i18n/LocalizationManager.h"
#include "i18n/StringParameter.h"
#include "market/CryptaInfoPopupController.h"
#include "market/LessThenTenController.h"
#include "market/PriceMarks.h"
#include "state/Util.h"

using namespace crypta;

namespace {
// Checks the home's crypta rows and the popup they open, then two smaller pieces in engines of
// their own. Mining and selling go through the mining engine, which refreshes the counters of the
// list now shown, while the popup and the flat rows read their crypta again on each frame. That is
// why some checks follow a call at once and others wait for a frame. The popup is one shared
// object, moved into the overlay when a row is pressed and put back on closing, so anything one
// crypta hides must be restored for the next.
class CryptaListTest : public MarketFixture {
protected:
    CryptaListTest() { Load(SceneNames::home); }

    std::vector<int> ListedIndexes() { return MarketFixture::ListedIndexes<CryptaController>("CryptaList"); }
    std::string CounterOf(int cryptaId) { return TextOf(HomeRow(cryptaId)->FindChild("Counter")); }
};

class CryptaInfoTest : public CryptaListTest {
protected:
    GameObject* Popup() { return engine->FindIncludingInactive("CryptaInfoPopup"); }
    // Builds the expected text from the current translation, replacing its named parameter by the
    // value, so the tests hold in whatever language is loaded.
    static std::string Expected(std::string_view key, const char* parameter, const std::string& value)
    {
        return StringParameter::ReplaceByStringParameters(LocalizationManager::GetTranslationText(key),
                                                          {{parameter, value}});
    }
};
}

TEST_F(CryptaListTest, ListsEveryCryptaInPlayAscendingWithBitcoin)
{
    // A new player's home item mines Everex and Shift; Bitcoin is always in play.
    EXPECT_EQ(ListedIndexes(), (std::vector<int>{1, 2, 3}));
    for(int index : ListedIndexes())
    {
        GameObject* row = HomeRow(index);
        EXPECT_EQ(TextOf(row->FindChild("Title")), Coin(index).GetName());
        EXPECT_EQ(PictureOf(row->FindChild("Icon")), "Images/Crypta/coin_" + Coin(index).GetCode());
        EXPECT_EQ(TextOf(row->FindChild("Counter")), "0") << "never held";
    }
}

TEST_F(CryptaListTest, TappingTheRoomAddsToTheRowsCounter)
{
    // Which crypta a tap mines is drawn by chance, so the loop stops at the first Everex. At about
    // one in two per tap, sixty misses in a row are practically impossible.
    for(int tap = 0; tap < 60 && Coin(2).GetAmount() == 0.; ++tap)
        Press("TapArea");
    ASSERT_GT(Coin(2).GetAmount(), 0.) << "the home's item mines Everex about every other tap";
    EXPECT_EQ(CounterOf(2), Util::FormatNumber(Coin(2).GetAmount()));
    double before = Coin(2).GetAmount();
    Miner().UpdateCryptaAmount(2, 0);
    EXPECT_GT(Coin(2).GetAmount(), before);
    EXPECT_EQ(CounterOf(2), Util::FormatNumber(Coin(2).GetAmount())) << "refreshed at once, not on the next draw";
}

TEST_F(CryptaListTest, ASoldCryptaShowsTheAutoSaleNoteUntilItIsMinedAgain)
{
    // Mined first, so there is something to sell and the counter visibly changes from an amount to
    // the note.
    Miner().UpdateCryptaAmount(2, 0);
    EXPECT_EQ(CounterOf(2), Util::FormatNumber(Coin(2).GetAmount()));
    Miner().SellCryptaById(2);
    EXPECT_EQ(CounterOf(2), LocalizationManager::GetTranslationText("AUTOSALE"));
    // Several frames pass to show that no regular redraw replaces the note with the amount now
    // held.
    Frames(5);
    EXPECT_EQ(CounterOf(2), LocalizationManager::GetTranslationText("AUTOSALE")) << "the note stays";
    Miner().UpdateCryptaAmount(2, 0);
    EXPECT_EQ(CounterOf(2), Util::FormatNumber(Coin(2).GetAmount()));
}

TEST_F(CryptaListTest, AHeldAmountSavedBeforeTheSceneIsShownAtOnce)
{
    // The home from the constructor was built before this amount, so the scene is opened again; no
    // mining follows that could refresh the row.
    Coin(3).SetAmount(1234.);
    Load(SceneNames::home);
    EXPECT_EQ(CounterOf(3), "1.2K");
}

TEST_F(CryptaListTest, TheEngineRefreshesOnlyTheListShownNow)
{
    // Going away and back replaces the list the constructor's home had. If the mining engine still
    // held the old one, the new counter would stay as it was.
    Load(SceneNames::bank);
    Load(SceneNames::home);
    Miner().UpdateCryptaAmount(3, 0);
    EXPECT_EQ(CounterOf(3), Util::FormatNumber(Coin(3).GetAmount())) << "the new home's list took over";
}

TEST_F(CryptaInfoTest, PressingARowOpensThePopupOverTheOverlay)
{
    Coin(2).SetAmount(1500.);
    ASSERT_TRUE(Press(HomeRow(2)));
    GameObject* popup = Popup();
    ASSERT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(popup->GetParent()->GetName(), "Overlay");
    // Later children are drawn over earlier ones, so the last place in the overlay is the front.
    EXPECT_EQ(popup->GetParent()->GetChild(popup->GetParent()->ChildCount() - 1), popup) << "in front";
    EXPECT_TRUE(Object("Canvas/Overlay/Membrane")->ActiveSelf());
    Frames(1);
    EXPECT_EQ(TextOf(popup->FindChild("Name")), Expected("CRYPTA_INFO_NAME", "cryptaname", "Everex"));
    EXPECT_EQ(TextOf(popup->FindChild("Mined")), Expected("CRYPTA_INFO_MINED", "homeminedamount", "1.5K"));
    EXPECT_EQ(PictureOf(popup->FindChild("Logo")), "Images/Crypta/coin_evx");
    EXPECT_EQ(TextOf(popup->FindChild("Price")), Util::FormatNumber(Coin(2).GetCryptaPrice().GetNewPrice()) + "$");

    // Changed behind the popup's back while it is open: neither mining nor a new press tells it,
    // so it must read the amount itself.
    Coin(2).SetAmount(2e6);
    Frames(1);
    EXPECT_EQ(TextOf(popup->FindChild("Mined")), Expected("CRYPTA_INFO_MINED", "homeminedamount", "2M"))
        << "the amount follows every frame";

    ASSERT_TRUE(Press(popup->FindChild("CloseBtn")));
    EXPECT_FALSE(popup->ActiveSelf());
    // Closing undoes the move: the popup goes back under its own parent and the membrane is
    // hidden, which would otherwise keep covering the room.
    EXPECT_EQ(popup->GetParent()->GetName(), "CryptaInfo");
    EXPECT_FALSE(Object("Canvas/Overlay/Membrane")->ActiveSelf());
}

TEST_F(CryptaInfoTest, BitcoinHasNoSellPrice)
{
    // Bitcoin goes first because it hides the arrow; the second crypta then shows whether the
    // shared popup brings it back.
    ASSERT_TRUE(Press(HomeRow(1)));
    Frames(1);
    EXPECT_EQ(TextOf(Popup()->FindChild("Price")), " --- ");
    EXPECT_FALSE(Popup()->FindChild("PriceArrow")->ActiveSelf());
    ASSERT_TRUE(Press(Popup()->FindChild("CloseBtn")));
    ASSERT_TRUE(Press(HomeRow(2)));
    EXPECT_TRUE(Popup()->FindChild("PriceArrow")->ActiveSelf()) << "other cryptas show their arrow again";
}

TEST_F(CryptaInfoTest, AnotherRowPressedWhileItIsOpenShowsThatCrypta)
{
    // Starting from Bitcoin makes this the harder switch: the arrow must return with no closing in
    // between.
    ASSERT_TRUE(Press(HomeRow(1)));
    ASSERT_TRUE(Press(HomeRow(3)));   // a script's press reaches the row through the membrane
    EXPECT_EQ(TextOf(Popup()->FindChild("Name")), Expected("CRYPTA_INFO_NAME", "cryptaname", Coin(3).GetName()));
    EXPECT_TRUE(Popup()->FindChild("PriceArrow")->ActiveSelf());
    EXPECT_EQ(PictureOf(Popup()->FindChild("Logo")), "Images/Crypta/coin_" + Coin(3).GetCode());
}

TEST_F(CryptaInfoTest, ArrowAndColourChangeOnlyTogether)
{
    struct Case {
        const char* name;
        std::string_view startArrow;
        double oldPrice;
        double newPrice;
        std::string_view arrow;
        bool colourChanges;
        Color colour;
    };
    // Put on the text before each case, so finding it afterwards means the popup didn't repaint.
    const Color untouched = Color::FromHex(0x123456);
    // The outcome depends on the arrow already shown. An up arrow turns only when the price is
    // strictly lower, and a down arrow stays only when it is strictly lower. An unchanged 10
    // therefore keeps an up arrow but turns a down arrow up, and the colour is written only when
    // the arrow turns.
    const Case cases[] = {
        {"up, unchanged price: stays up", PriceMarks::upPicture, 10., 10., PriceMarks::upPicture, false, untouched},
        {"up, lower price: turns down", PriceMarks::upPicture, 10., 9., PriceMarks::downPicture, true, PriceMarks::down},
        {"up, higher price: stays up", PriceMarks::upPicture, 9., 10., PriceMarks::upPicture, false, untouched},
        {"down, unchanged price: turns up", PriceMarks::downPicture, 10., 10., PriceMarks::upPicture, true, PriceMarks::up},
        {"down, higher price: turns up", PriceMarks::downPicture, 9., 10., PriceMarks::upPicture, true, PriceMarks::up},
        {"down, lower price: stays down", PriceMarks::downPicture, 10., 9., PriceMarks::downPicture, false, untouched},
    };
    ASSERT_TRUE(Press(HomeRow(3)));
    auto* controller = Popup()->GetComponent<CryptaInfoPopupController>();
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case forces its own starting arrow, since the one before leaves whatever it ended
        // on.
        controller->priceArrow->SetPicture(std::string(c.startArrow));
        controller->priceText->color = untouched;
        Coin(3).GetCryptaPrice().SetOldPrice(c.oldPrice);
        Coin(3).GetCryptaPrice().SetNewPrice(c.newPrice);
        Frames(1);
        EXPECT_EQ(controller->priceArrow->GetPicturePath(), c.arrow);
        EXPECT_EQ(controller->priceText->color, c.colour);
        // The price text is rewritten even in the cases where arrow and colour stay.
        EXPECT_EQ(controller->priceText->text, Util::FormatNumber(c.newPrice) + "$");
    }
}

TEST_F(CryptaInfoTest, ARowInASceneWithoutThePopupPlaysTheSoundAndOpensNothing)
{
    // The frame after this lets the removal finish, so the press really meets a scene without the
    // popup.
    engine->Destroy(Popup());
    Frames(1);
    // The cast to a reference throws if the engine runs with another audio device, so the test
    // can't go on with a wrong one.
    auto& audio = dynamic_cast<SilentAudioDevice&>(engine->Audio());
    size_t played = audio.played.size();
    Press(HomeRow(2));
    // Stops the test here if no sound was added, which also guarantees that the list read next
    // isn't empty.
    ASSERT_EQ(audio.played.size(), played + 1);
    EXPECT_EQ(audio.played.back().path, "Audio/btn_click_success");
    // A membrane shown without a popup would cover the room with nothing there to close it.
    EXPECT_FALSE(Object("Canvas/Overlay/Membrane")->ActiveSelf());
}

TEST(LessThenTen, ComesToTheFrontWhenShownAndHidesOnClose)
{
    Engine engine;
    InstallGameState(engine);
    GameObject* parent = engine.CreateObject("Popups");
    GameObject* notice = parent->AddChild("LessThenTen");
    // Added after the notice, which therefore starts at 0 and has to move to 1 to be in front.
    parent->AddChild("Other");
    auto* controller = notice->AddComponent<LessThenTenController>();
    // Hidden first, so that showing it is a real change from inactive to active.
    notice->SetActive(false);
    notice->SetActive(true);
    EXPECT_EQ(notice->GetSiblingIndex(), 1);
    controller->ClosePopup();
    EXPECT_FALSE(notice->ActiveSelf());
}

TEST(CryptaRowVariants, FlatRowsShowTheFlatCoinAndFollowTheAmountEveryFrame)
{
    LogCapture quiet;   // the catalogue is built without a keeper here and says so
    Engine engine;
    InstallGameState(engine);
    Crypta& everex = CryptaData::GetCoinData(2);
    GameObject* row = engine.CreateObject("Row");
    auto* flat = row->AddComponent<CryptaListItemController>();
    // No scene wires this row, so its image, texts and crypta are handed over by hand before the
    // first frame fills them.
    flat->iconImage = row->AddChild("Icon")->AddComponent<Image>();
    flat->amountText = row->AddChild("Amount")->AddComponent<Text>();
    flat->cryptaName = row->AddChild("Name")->AddComponent<Text>();
    flat->crypta = &everex;
    everex.SetAmount(5.);
    engine.Frame(1. / 60);
    EXPECT_EQ(flat->iconImage->GetPicturePath(), "Images/CryptaFlat/coin_evx");
    EXPECT_EQ(flat->cryptaName->text, everex.GetName());
    EXPECT_EQ(flat->amountText->text, "5");
    // Set on the crypta directly, with no mining call, so just the row's own reading on the frame
    // can bring in 7.5.
    everex.SetAmount(7.5);
    engine.Frame(1. / 60);
    EXPECT_EQ(flat->amountText->text, "7.5") << "without the engine asking";

    GameObject* bankRow = engine.CreateObject("BankRow");
    auto* bankFlat = bankRow->AddComponent<BankCryptaControllerNew>();
    // Unlike the row above, this one is given no pointer to its image: the picture has to reach
    // the child by itself.
    GameObject* icon = bankRow->AddChild("Icon");
    icon->AddComponent<Image>();
    bankFlat->crypta = &everex;
    engine.Frame(1. / 60);
    EXPECT_EQ(icon->GetComponent<Image>()->GetPicturePath(), "Images/CryptaFlat/coin_evx");
    // Both rows are removed and given a frame while the engine and the crypta they point to are
    // still there.
    engine.Destroy(row);
    engine.Destroy(bankRow);
    engine.Frame(1. / 60);
}
