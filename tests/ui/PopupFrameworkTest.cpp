// The popup framework: the overlay's one remembered home, singleton popups, and the small shell components.

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "i18n/DialogNpc.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiGameFixture.h"
#include "ui/ButtonAnimated.h"
#include "ui/Ghost.h"
#include "ui/HelpPopupController.h"
#include "ui/MaskScrollbarController.h"
#include "ui/OverlayController.h"
#include "ui/PopupManagerController.h"
#include "ui/PopupNextLevelNotEnoughMoneyController.h"
#include "i18n/Localize.h"
#include "ui/SingletonPopup.h"

#include <map>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// A popup type of the tests' own, made from the template "prefabs/TestPopup".
class TestPopup : public SingletonPopup<TestPopup> {
public:
    int shows = 0;
    void Show() override
    {
        ++shows;
        SingletonPopup<TestPopup>::Show();
    }
};

// Gives each test a canvas that holds an overlay with its membrane switched off, and a registered
// template for TestPopup. The popups' homes are added by the tests as siblings of the overlay, so
// a popup's parent tells whether it is open or back home.
class PopupTest : public UiGameFixture {
protected:
    void SetUp() override
    {
        UiGameFixture::SetUp();
        canvas = engine->CreateObject("Canvas");
        GameObject* overlayObject = canvas->AddChild("Overlay");
        overlay = overlayObject->AddComponent<OverlayController>();
        membrane = overlayObject->AddChild("Membrane");
        membrane->SetActive(false);
        overlay->membrane = membrane;
        // Registering only stores the recipe; the lambda builds the popup when CreateInstance asks
        // for the template, under the parent given there. Both buttons are set before the
        // component starts, because its start connects their presses.
        engine->GetResources().RegisterTemplate("prefabs/TestPopup", [](GameObject* parent) {
            GameObject* popup = parent->AddChild("TestPopup");
            auto* component = popup->AddComponent<TestPopup>();
            component->membraneButton = popup->AddChild("Membrane")->AddComponent<ButtonAnimated>();
            component->closeButton = popup->AddChild("CloseBtn")->AddComponent<ButtonAnimated>();
            return popup;
        });
    }
    // A hidden popup in its home place.
    GameObject* HiddenPopup(GameObject* home, std::string name)
    {
        GameObject* popup = home->AddChild(std::move(name));
        popup->SetActive(false);
        return popup;
    }

    GameObject* canvas = nullptr;
    OverlayController* overlay = nullptr;
    GameObject* membrane = nullptr;
};

// Closes the popups in the order they were opened. An overlay that kept just one home would send
// First to Bank, since Bank was the last home it stored.
TEST_F(PopupTest, TwoOpenPopupsEachReturnToTheirOwnHome)
{
    GameObject* shop = canvas->AddChild("Shop");
    GameObject* bank = canvas->AddChild("Bank");
    GameObject* first = HiddenPopup(shop, "First");
    GameObject* second = HiddenPopup(bank, "Second");

    overlay->ShowPopup(first);
    overlay->ShowPopup(second);
    // The overlay now holds Membrane, First and Second, so the count of 3 puts the newest popup at
    // index 2, in front of the others.
    EXPECT_EQ(second->GetSiblingIndex(), static_cast<int>(overlay->GetGameObject()->ChildCount()) - 1);
    overlay->ClosePopup(first);
    EXPECT_EQ(first->GetParent(), shop) << "not the last shown popup's home";
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(membrane->ActiveSelf()) << "the second popup is still open over it";
    overlay->ClosePopup(second);
    EXPECT_EQ(second->GetParent(), bank);
    EXPECT_FALSE(membrane->ActiveSelf());
}

TEST_F(PopupTest, APopupWhoseHomeIsGoneStaysUnderTheOverlay)
{
    GameObject* shop = canvas->AddChild("Shop");
    GameObject* popup = HiddenPopup(shop, "Popup");
    overlay->ShowPopup(popup);
    // The popup hangs under the overlay at this moment, so it outlives the shop. What disappears
    // is the home to return to, and closing must cope with that without touching the destroyed
    // object.
    engine->Destroy(shop);
    overlay->ClosePopup(popup);
    EXPECT_EQ(popup->GetParent(), overlay->GetGameObject());
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(PopupTest, APanelFadesInOverTheMembraneAndClosePanelPutsItsHomeBeforeTheOverlay)
{
    GameObject* overlayObject = overlay->GetGameObject();
    GameObject* home = canvas->AddChild("Home");
    GameObject* tab = HiddenPopup(home, "Tab");
    overlay->ShowPanel(tab);
    EXPECT_EQ(tab->GetParent(), overlayObject);
    EXPECT_TRUE(membrane->ActiveSelf());
    EXPECT_FLOAT_EQ(*tab->groupOpacity, 0.75f);
    Run(0.3);
    EXPECT_FLOAT_EQ(*tab->groupOpacity, 1.f);
    EXPECT_FLOAT_EQ(*membrane->groupOpacity, 1.f);

    long clicks = Played(clickSound);
    overlay->ClosePanel(tab);
    EXPECT_EQ(tab->GetParent(), home);
    EXPECT_FALSE(tab->ActiveSelf());
    EXPECT_FALSE(membrane->ActiveSelf());
    // Overlay was created in SetUp and Home after it, so they began as children 0 and 1 of the
    // canvas. After closing they must stand the other way round, Home at 0 and Overlay at 1.
    EXPECT_EQ(home->GetSiblingIndex() + 1, overlayObject->GetSiblingIndex());
    EXPECT_EQ(Played(clickSound), clicks + 1);
}

TEST_F(PopupTest, OpenTabShowsOnePanelAndDimsTheOthers)
{
    std::map<int, GameObject*> tabs;
    for(int i = 0; i < 3; ++i)
    {
        GameObject* tab = canvas->AddChild("Tab" + std::to_string(i));
        tab->AddChild("Membrane");
        tab->AddChild("Panel");
        tabs[i] = tab;
    }
    overlay->OpenTab(1, tabs);
    for(const auto& [i, tab] : tabs)
    {
        EXPECT_EQ(tab->FindChild("Panel")->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(tab->FindChild("Membrane")->ActiveSelf(), i != 1) << i;
    }
    // The canvas holds Overlay, Tab0, Tab1 and Tab2. Tab1 began at index 2 and must now be at 3,
    // in front of its neighbours.
    EXPECT_EQ(tabs[1]->GetSiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
}

TEST_F(PopupTest, ASingletonPopupIsMadeOnceAndWiresItsButtons)
{
    TestPopup* popup = TestPopup::CreateInstance("prefabs/TestPopup", canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TestPopup::CreateInstance("prefabs/TestPopup", canvas), popup);
    EXPECT_EQ(canvas->GetComponentsInChildren<TestPopup>(true).size(), 1u);
    engine->Frame(frame);   // starts: the buttons are wired

    std::vector<std::string> events;
    popup->OnHide.AddLastingListener([&] { events.push_back("hide"); });
    popup->OnClose.AddLastingListener([&] { events.push_back("close"); });
    // This sibling lands after the popup, so Show has to move the popup from index 1 to 2 for the
    // check below to pass. Without it the popup would already be last.
    canvas->AddChild("After");
    popup->Show();
    EXPECT_EQ(popup->shows, 1);
    EXPECT_EQ(popup->GetGameObject()->GetSiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);

    popup->membraneButton->Press();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"hide"}));

    popup->Show();
    // Drops the hide left by the membrane press. What is recorded next then proves both that the
    // close button raises two events and that hide comes before close.
    events.clear();
    popup->closeButton->Press();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "close"}));
}

TEST_F(PopupTest, ASingletonPopupThatKeepsItsMembraneIgnoresMembranePresses)
{
    engine->GetResources().RegisterTemplate("prefabs/StubbornPopup", [](GameObject* parent) {
        GameObject* popup = parent->AddChild("StubbornPopup");
        auto* component = popup->AddComponent<TestPopup>();
        // Set inside the template, so the flag already holds when the frame below starts the
        // component and wires the membrane button.
        component->closeOnMembraneClick = false;
        component->membraneButton = popup->AddChild("Membrane")->AddComponent<ButtonAnimated>();
        return popup;
    });
    TestPopup* popup = TestPopup::CreateInstance("prefabs/StubbornPopup", canvas);
    ASSERT_NE(popup, nullptr);
    engine->Frame(frame);
    int hides = 0;
    popup->OnHide.AddLastingListener([&] { ++hides; });
    popup->Show();
    popup->membraneButton->Press();
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(popup->closeButton.Get(), nullptr) << "a popup may have no close button";
}

TEST_F(PopupTest, TheInstanceGoesWithItsSceneAndABadTemplateGivesNone)
{
    TestPopup* popup = TestPopup::CreateInstance("prefabs/TestPopup", canvas);
    ASSERT_NE(popup, nullptr);
    engine->Destroy(popup->GetGameObject());
    // The static instance is a handle that reads as null once its object is destroyed. That lets
    // the next CreateInstance build a new popup instead of returning a dangling pointer.
    EXPECT_EQ(TestPopup::instance.Get(), nullptr);
    TestPopup* again = TestPopup::CreateInstance("prefabs/TestPopup", canvas);
    EXPECT_NE(again, nullptr);
    // CreateInstance hands back a living instance, so this one has to go first or the failing
    // templates below would not be tried.
    engine->Destroy(again->GetGameObject());

    LogCapture log;
    engine->GetResources().RegisterTemplate("prefabs/Plain", [](GameObject* parent) { return parent->AddChild("Plain"); });
    EXPECT_EQ(TestPopup::CreateInstance("prefabs/Plain", canvas), nullptr);
    EXPECT_TRUE(log.Contains("has no popup component"));
    engine->Frame(frame);
    EXPECT_EQ(canvas->FindChild("Plain"), nullptr) << "the half-made popup is not left behind";
    EXPECT_EQ(TestPopup::CreateInstance("prefabs/Missing", canvas), nullptr);
}

TEST_F(PopupTest, SmallComponentsBringToFrontCloseAndOpenThroughTheOverlay)
{
    GameObject* home = canvas->AddChild("Home");
    GameObject* managed = HiddenPopup(home, "Managed");
    auto* manager = managed->AddComponent<PopupManagerController>();
    // Managed is child 0 of Home and this sibling child 1, so going active has to swap them for
    // the index check to hold.
    home->AddChild("Later");
    managed->SetActive(true);
    EXPECT_EQ(managed->GetSiblingIndex(), 1) << "brought to the front when shown";
    long clicks = Played(clickSound);
    manager->ClosePopup();
    EXPECT_FALSE(managed->ActiveSelf());
    EXPECT_EQ(Played(clickSound), clicks + 1);

    GameObject* help = HiddenPopup(home, "Help");
    auto* helper = help->AddComponent<HelpPopupController>();
    helper->ShowPopup();
    EXPECT_EQ(help->GetParent(), overlay->GetGameObject());
    EXPECT_TRUE(help->ActiveSelf());
    EXPECT_TRUE(membrane->ActiveSelf());
    helper->ClosePopup();
    EXPECT_EQ(help->GetParent(), home);
    EXPECT_FALSE(help->ActiveSelf());
    EXPECT_FALSE(membrane->ActiveSelf());
    // The count still starts from before the manager closed: one click from that, and two more
    // from the helper's opening and closing.
    EXPECT_EQ(Played(clickSound), clicks + 3);
}

TEST_F(PopupTest, TheNextLevelPopupShowsThePriceItWasGivenAndComesToTheFront)
{
    GameObject* home = canvas->AddChild("Home");
    GameObject* popup = HiddenPopup(home, "NextLevel");
    home->AddChild("Later");
    GameObject* label = popup->AddChild("Price");
    label->AddComponent<Text>();
    // The parameter starts as "0", so the text 2.5M checked below can only come from the
    // controller turning 2.5e6 into a short price.
    Localize* localize = Localize::Bind(label, "NEXT_LEVEL_PRICE", {{"nextlevelprice", "0"}});
    auto* controller = popup->AddComponent<PopupNextLevelNotEnoughMoneyController>();
    controller->nextLevel = label;
    // Set while the popup is still inactive, because going active is the step that writes the
    // price into the label's parameter.
    controller->nextLevelPrice = 2.5e6;
    popup->SetActive(true);
    EXPECT_EQ(popup->GetSiblingIndex(), 1);
    ASSERT_NE(localize, nullptr);
    ASSERT_NE(localize->GetStringParameter("nextlevelprice"), nullptr);
    EXPECT_EQ(localize->GetStringParameter("nextlevelprice")->value, "2.5M");
    long clicks = Played(clickSound);
    controller->ClosePopup();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(Played(clickSound), clicks + 1);
}

TEST_F(PopupTest, AMaskedListOpensAtItsTopLeft)
{
    GameObject* view = canvas->AddChild("List");
    view->rect.size = {400.f, 300.f};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    GameObject* content = view->AddChild("Content");
    content->rect.size = {800.f, 1200.f};
    scroll->SetContent(content);
    // Puts the list at the opposite corner, right and bottom. The content exceeds the view by 400
    // across and 900 down, so both axes have room to move and the jump to the top left is visible.
    scroll->SetNormalizedPosition({1.f, 0.f});
    view->AddComponent<MaskScrollbarController>();
    engine->Frame(frame);
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(scroll->GetHorizontalNormalizedPosition(), 0.f);
}

TEST_F(PopupTest, TheGhostWalksATenthPerFrameAndTurnsAtSixAndMinusSix)
{
    GameObject* object = engine->CreateObject("Ghost");
    auto* ghost = object->AddComponent<Ghost>();
    EXPECT_EQ(ghost->ghostName, "Franky");
    // Starts halfway between tenths, so rounding cannot decide on which side of 6 the ghost
    // stands: it reaches 5.95, then 6.05.
    object->rect.localPosition.x = 5.85f;
    std::vector<float> seen;
    for(int i = 0; i < 4; ++i)
    {
        engine->Frame(frame);
        seen.push_back(object->rect.localPosition.x);
    }
    // 5.95, 6.05 (turns only once it is at 6 or beyond), then back.
    EXPECT_NEAR(seen[0], 5.95f, 1e-4f);
    EXPECT_NEAR(seen[1], 6.05f, 1e-4f);
    EXPECT_NEAR(seen[2], 5.95f, 1e-4f);
    EXPECT_EQ(ghost->moveDir, -1);
    // Moving left and exactly at the limit, the ghost must turn before it steps: -6 plus 0.1 gives
    // -5.9, whereas stepping first would give -6.1.
    object->rect.localPosition.x = -6.f;
    engine->Frame(frame);
    EXPECT_EQ(ghost->moveDir, 1);
    EXPECT_NEAR(object->rect.localPosition.x, -5.9f, 1e-4f);
}

TEST_F(PopupTest, TheGhostIsGreetedByNameWhenItMeetsACharacter)
{
    GameObject* object = engine->CreateObject("Ghost");
    object->AddComponent<Ghost>()->ghostName = "Boo";
    GameObject* bubble = canvas->AddChild("Dialog");
    bubble->SetActive(false);
    auto* npc = canvas->AddChild("Npc")->AddComponent<DialogNpc>();
    npc->npcId = 99;   // a line the translations do not have: the bubble opens with an empty text
    npc->dialog = bubble;
    npc->dialogText = bubble->AddComponent<Text>();
    LogCapture log;
    // Calls the handler directly with the ghost's object, so no collision has to be simulated. The
    // log capture above must already exist to catch the message about the absent translation.
    npc->OnTriggerEnter(object);
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_EQ(npc->dialogText->text, "");
    EXPECT_TRUE(log.Contains("Can't get translation"));
}
}
