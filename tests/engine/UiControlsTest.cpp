/*
 * Checks how buttons, toggles and input fields react to clicks, typing and state changes on the
 * objects above them. A press must first find the control clickable, then reaches OnPress, which a
 * derived control can override. Toggles in one group switch each other off, and input fields
 * compete for one focus. The tests count listener calls as well as final state, since a missing or
 * doubled notification would not show in the state alone.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// Members are initialised in the order written, so the engine has to come first and each object
// after its parent.
class UiControlsTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* panel = engine.CreateObject("Panel");
    GameObject* buttonObject = panel->AddChild("BuyBtn");
    Button* button = buttonObject->AddComponent<Button>();
};

// clicks is the expected value for three results: IsClickable, the return value of Press, and
// whether the listener ran.
struct PressCase {
    const char* situation;
    std::function<void(GameObject& panel, GameObject& object, Button& button)> arrange;
    bool clicks;
};

TEST_F(UiControlsTest, ButtonClicksOnlyWhenTheClickCanReachIt)
{
    const PressCase cases[] = {
        {"plain", [](GameObject&, GameObject&, Button&) {}, true},
        {"inactive parent", [](GameObject& p, GameObject&, Button&) { p.SetActive(false); }, false},
        {"inactive object", [](GameObject&, GameObject& o, Button&) { o.SetActive(false); }, false},
        {"disabled component", [](GameObject&, GameObject&, Button& b) { b.SetEnabled(false); }, false},
        {"not interactable", [](GameObject&, GameObject&, Button& b) { b.interactable = false; }, false},
        {"group not interactable", [](GameObject& p, GameObject&, Button&) { p.groupInteractable = false; }, false},
        {"own group not interactable", [](GameObject&, GameObject& o, Button&) { o.groupInteractable = false; },
         false},
        {"transparent group", [](GameObject& p, GameObject&, Button&) { p.groupOpacity = 0.f; }, true},
    };
    for(const PressCase& c : cases)
    {
        // A new engine for each case keeps one arranged change, such as the inactive panel, out of
        // the next.
        Engine local;
        GameObject* p = local.CreateObject("Panel");
        GameObject* o = p->AddChild("Btn");
        Button* b = o->AddComponent<Button>();
        int clicks = 0;
        b->onClick.AddLastingListener([&] { ++clicks; });
        c.arrange(*p, *o, *b);
        EXPECT_EQ(b->IsClickable(), c.clicks) << c.situation;
        EXPECT_EQ(b->Press(), c.clicks) << c.situation;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.situation;
    }
}

TEST_F(UiControlsTest, ButtonTintFollowsItsState)
{
    EXPECT_EQ(button->CurrentTint(), button->normalColor);
    button->pressed = true;
    EXPECT_EQ(button->CurrentTint(), button->pressedColor);
    // pressed is still true here, so the check below shows that disabled outranks pressed, even
    // when the refusal comes from the parent.
    panel->groupInteractable = false;
    EXPECT_EQ(button->CurrentTint(), button->disabledColor);
}

// A game button that reacts to refused clicks, as the animated button does.
class ShakingButton : public Button {
public:
    int shakes = 0;

protected:
    // Runs after Press has found the button clickable, and its result becomes the result of Press.
    // A refused click returns before the base handling, which leaves onClick silent.
    bool OnPress() override
    {
        if(!interactable)
        {
            ++shakes;
            return false;
        }
        return Button::OnPress();
    }
    // Keeps IsClickable true while interactable is off; otherwise Press would stop before OnPress
    // and the refused click would go unseen.
    bool TakesClicks() const override { return true; }
};

TEST_F(UiControlsTest, DerivedButtonSeesRefusedClicksButNotUnreachableOnes)
{
    auto* shaking = panel->AddChild("Shaky")->AddComponent<ShakingButton>();
    int clicks = 0;
    shaking->onClick.AddLastingListener([&] { ++clicks; });
    shaking->interactable = false;
    EXPECT_TRUE(shaking->IsClickable());
    EXPECT_FALSE(shaking->Press());
    EXPECT_EQ(shaking->shakes, 1);
    EXPECT_EQ(clicks, 0);
    // TakesClicks does not outweigh activity: under an inactive panel Press fails before OnPress,
    // so shakes stays at 1.
    panel->SetActive(false);
    EXPECT_FALSE(shaking->Press());
    EXPECT_EQ(shaking->shakes, 1);
}

TEST_F(UiControlsTest, ToggleFlipsShowsItsTickAndNotifiesOnChangesOnly)
{
    GameObject* tick = buttonObject->AddChild("Tickle");
    auto* toggle = panel->AddChild("Switch")->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddLastingListener([&](bool on) { seen.push_back(on); });
    // Attaching the graphic applies the current off state to it at once. The tick sits under
    // another object, so it need not be a child of the toggle.
    toggle->SetGraphic(tick);
    EXPECT_FALSE(tick->ActiveSelf());
    EXPECT_TRUE(toggle->Press());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(tick->ActiveSelf());
    // Already on, so nobody is notified. The silent call below hides the tick, which makes the
    // next SetIsOn(true) a real change: seen gets one entry from Press and one from there.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(tick->ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Press());
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UiControlsTest, ToggleGroupKeepsOneMemberOn)
{
    auto* group = panel->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for(int i = 0; i < 3; ++i)
    {
        Toggle* t = panel->AddChild("Option" + std::to_string(i))->AddComponent<Toggle>();
        t->SetGroup(group);
        // i is copied so that each listener keeps its own index after the loop has moved on.
        t->onValueChanged.AddLastingListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    // Toggle 0 changes twice, on by SetIsOn and off when toggle 2 takes over; toggle 2 changes
    // once, giving {2, 0, 1}.
    toggles[2]->Press();
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    // Without allowSwitchOff a click leaves the member that is on as it is.
    EXPECT_TRUE(toggles[2]->Press());
    EXPECT_TRUE(toggles[2]->IsOn());
    group->allowSwitchOff = true;
    toggles[2]->Press();
    EXPECT_FALSE(toggles[2]->IsOn());
    engine.Destroy(toggles[1]->GetGameObject());
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(group->Members().size(), 2u);
}

// A limit of 0 means unlimited. Otherwise letters count, not bytes: with limit 5, six two-byte
// letters are cut to five, which is ten bytes.
struct InputCase {
    ContentType type;
    int limit;
    const char* typed;
    const char* expected;
};

TEST_F(UiControlsTest, InputFieldFiltersWhatIsTyped)
{
    // Some literals are split because a hex escape swallows the hex digits after it, as the d
    // after \x7f would be. In the Name rows leading and repeated spaces go, an ASCII letter
    // starting a word becomes a capital, and a removed digit leaves no double space.
    const InputCase cases[] = {
        {ContentType::Standard, 0, "Max Power!", "Max Power!"},
        {ContentType::Standard, 0, "a\nb\tc\x7f" "d\r", "abcd"},
        {ContentType::Standard, 0, "x\xc2\x85y\xe2\x80\xaez\xef\xbb\xbfw", "xyzw"},   // C1, bidi override, BOM
        {ContentType::Standard, 0, "bad\xff\xfe" "bytes\xc0\xaf", "badbytes"},            // not UTF-8, overlong
        {ContentType::Standard, 0, "\xd9\x85\xd8\xa7\xd9\x83\xd8\xb3", "\xd9\x85\xd8\xa7\xd9\x83\xd8\xb3"},
        {ContentType::Standard, 5, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        {ContentType::Alphanumeric, 0, "Ab-1_2 c\xc3\xa9!", "Ab12c"},
        {ContentType::Name, 0, "  max  von power", "Max Von Power"},
        {ContentType::Name, 0, "o'neil's 2 fast", "O'neils Fast"},
        {ContentType::Name, 0, "\xc3\xa9mile\xe2\x80\x94z\xf0\x9f\x98\x80", "\xc3\xa9milez"},
        {ContentType::Name, 3, "abcdef", "Abc"},
    };
    for(const InputCase& c : cases)
    {
        auto* field = panel->AddChild("Field")->AddComponent<InputField>();
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // AppendText refuses text on a field without the focus.
        field->Focus();
        // Typed as one text event, then set directly: both pass the same filter.
        field->AppendText(c.typed);
        EXPECT_EQ(field->GetText(), c.expected) << c.typed;
        field->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.expected) << "set " << c.typed;
        field->Unfocus();
    }
}

TEST_F(UiControlsTest, InputFieldTakesTextOnlyWithTheFocus)
{
    auto* field = panel->AddChild("NameField")->AddComponent<InputField>();
    auto* label = panel->AddChild("Label")->AddComponent<Text>();
    GameObject* placeholder = panel->AddChild("Placeholder");
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->onValueChanged.AddLastingListener([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.AddLastingListener([&](const std::string& t) { ended.push_back(t); });

    EXPECT_FALSE(field->AppendText("no"));
    EXPECT_TRUE(placeholder->ActiveSelf());
    EXPECT_TRUE(field->Press());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(InputField::Focused(), field);
    EXPECT_TRUE(field->AppendText("Jos\xc3\xa9"));
    // The filter removes the line break, so nothing is added, the call returns false and no change
    // is reported.
    EXPECT_FALSE(field->AppendText("\n"));
    EXPECT_EQ(label->text, "Jos\xc3\xa9");
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_TRUE(field->Backspace());
    EXPECT_EQ(field->GetText(), "Jos");   // the whole two-byte letter went

    auto* other = panel->AddChild("Other")->AddComponent<InputField>();
    // Focusing another field takes the focus from the first, which ends its edit and reports the
    // final text once.
    other->Focus();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Jos"}));
    EXPECT_EQ(changed, (std::vector<std::string>{"Jos\xc3\xa9", "Jos"}));

    // A field that stops being active loses the focus.
    other->GetGameObject()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // The silent setter still refreshes the placeholder but adds nothing to the two recorded
    // changes.
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder->ActiveSelf());
    EXPECT_EQ(changed.size(), 2u);
}
}
