// The frame's draw list as the game builds it from the tree: order, what each component contributes, opacity,
// masks as clips, missing pictures, the insertion point, and frames that compare equal while nothing changes.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace crypta;

namespace {
// Gives each test a fresh engine with one canvas object and a draw list that is rebuilt on
// request. Tests place objects, call Build or Kinds, and then read single commands with At.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() { canvas->AddComponent<Canvas>(); }

    // The position is that of the object's pivot relative to its parent. With the default pivot
    // that is the centre, so a 400 by 300 object reaches 200 and 150 to each side.
    GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w, float h)
    {
        GameObject* object = parent->AddChild(name);
        object->rect.localPosition = {x, y, 0.f};
        object->rect.size = {w, h};
        return object;
    }
    // Refills the one shared list and returns a reference to it, so a test that compares two
    // frames must copy the first.
    const DrawList& Build()
    {
        DrawListBuilder::Build(engine, TextMeasurer::Current(), list);
        return list;
    }
    // The kinds of the commands, in order: Q quad, T text, [ push, ] pop.
    std::string Kinds()
    {
        // Each call builds again and so sees changes made since the last one. The letter is picked
        // by the variant's index, so the string must keep the order of the alternatives in
        // DrawCommand.
        std::string kinds;
        for(const DrawCommand& command : Build().commands)
            kinds += "QT[]"[command.index()];
        return kinds;
    }
    template<class T>
    const T& At(size_t index) const
    {
        // Reads the list as last built, so Build or Kinds must run first. A wrong index or a wrong
        // kind throws and fails the test.
        return std::get<T>(list.commands.at(index));
    }

    // Must stay declared before the canvas, whose initializer creates an object in it.
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    DrawList list;
};
}

TEST_F(DrawListTest, ObjectsComeInTreeOrderImageBeforeTextMasksAroundTheirDescendants)
{
    GameObject* panel = Place(canvas, "Panel", 100.f, 50.f, 400.f, 300.f);
    panel->AddComponent<Image>()->color = Color::FromHex(0x336699);
    panel->AddComponent<Mask>();
    Text* title = Place(panel, "Title", 0.f, 100.f, 300.f, 40.f)->AddComponent<Text>();
    title->text = "Bank";
    title->fontSize = 30;
    Place(panel, "Row", 0.f, 0.f, 380.f, 60.f)->AddComponent<Image>();
    Place(canvas, "Over", 0.f, 0.f, 10.f, 10.f)->AddComponent<Image>();
    GameObject* hidden = Place(canvas, "Hidden", 0.f, 0.f, 10.f, 10.f);
    hidden->AddComponent<Image>();
    hidden->SetActive(false);

    // Panel's quad, its clip, Title's text, Row's quad, the end of the clip, then Over outside it;
    // the inactive object adds nothing.
    EXPECT_EQ(Kinds(), "Q[TQ]Q");
    const DrawQuad& back = At<DrawQuad>(0);
    EXPECT_TRUE(back.picture.empty()) << "no picture: a solid fill";
    EXPECT_EQ(back.color, Color::FromHex(0x336699));
    EXPECT_EQ(back.placement.pivot, (Vector2{100.f, 50.f}));
    // The quad's rectangle is relative to its pivot, while the clip below is in canvas
    // coordinates: 100 - 200 = -100 and 50 - 150 = -100 for one corner, 300 and 200 for the other.
    EXPECT_EQ(back.rect, (DrawRect{-200.f, -150.f, 200.f, 150.f}));
    EXPECT_EQ(At<DrawPushClip>(1).rect, (CanvasRect{{-100.f, -100.f}, {300.f, 200.f}}));
    const DrawText& text = At<DrawText>(2);
    EXPECT_EQ(text.fontSize, 30);
    ASSERT_EQ(text.lineCount, 1u);
    // A text command holds only indexes: firstLine points into the list's lines, and a line's
    // begin and end point into the list's shared characters.
    const TextLine& line = list.lines[text.firstLine];
    EXPECT_EQ(list.String(line.begin, line.end), "Bank");

    // A mask that hides its own picture still clips.
    panel->GetComponent<Mask>()->showMaskGraphic = false;
    EXPECT_EQ(Kinds(), "[TQ]Q");
}

TEST_F(DrawListTest, OpacityTintsAndFillsAreCarriedAndInvisibleThingsLeftOut)
{
    GameObject* group = Place(canvas, "Group", 0.f, 0.f, 100.f, 100.f);
    // The group has no picture of its own; its opacity shows up in the quad of the button below
    // it.
    group->groupOpacity = 0.5f;
    GameObject* buttonObject = Place(group, "Button", 0.f, 0.f, 80.f, 40.f);
    Image* face = buttonObject->AddComponent<Image>();
    face->SetFillAmount(0.25f);
    face->fillMethod = FillMethod::Radial360;
    auto* button = buttonObject->AddComponent<Button>();
    button->interactable = false;
    GameObject* gone = Place(canvas, "Gone", 0.f, 0.f, 10.f, 10.f);
    // Zero opacity removes the object's own picture and its child's as well.
    gone->groupOpacity = 0.f;
    gone->AddComponent<Image>();
    Place(gone, "Child", 0.f, 0.f, 10.f, 10.f)->AddComponent<Image>();
    Place(canvas, "Empty", 0.f, 0.f, 10.f, 10.f)->AddComponent<Image>()->SetFillAmount(0.f);
    // A picture that cannot be found draws nothing, unlike an Image with no picture set, which is
    // a solid fill.
    Place(canvas, "Missing", 0.f, 0.f, 10.f, 10.f)->AddComponent<Image>()->SetPicture("Images/no_such_picture");
    Place(canvas, "Coin", 0.f, 0.f, 10.f, 10.f)->AddComponent<Image>()->SetPicture("Images/Crypta/coin_ant");

    // Of the six images only the button's face and the coin are left.
    EXPECT_EQ(Kinds(), "QQ");
    const DrawQuad& quad = At<DrawQuad>(0);
    EXPECT_FLOAT_EQ(quad.opacity, 0.5f);
    EXPECT_EQ(quad.color, button->disabledColor) << "the control's state tint";
    EXPECT_EQ(quad.fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(quad.fillAmount, 0.25f);
    const DrawQuad& coin = At<DrawQuad>(1);
    EXPECT_NE(list.String(coin.picture).find("coin_ant.png"), std::string_view::npos);
}

TEST_F(DrawListTest, AnUnchangedFrameComparesEqualAndAChangeDoesNot)
{
    Place(canvas, "Back", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>();
    Text* price = Place(canvas, "Price", 0.f, 0.f, 200.f, 40.f)->AddComponent<Text>();
    price->text = "1.5K $";
    // This has to be a copy: with a reference the comparisons below would compare the list with
    // itself.
    DrawList first = Build();
    EXPECT_EQ(Build(), first);
    price->text = "1.6K $";
    EXPECT_NE(Build(), first);
    price->text = "1.5K $";
    // Going back to the old text makes the frames equal again, so equality rests on content and
    // not on a count of changes.
    EXPECT_EQ(Build(), first);
    price->GetGameObject()->rect.rotation = 5.f;
    EXPECT_NE(Build(), first);
}

TEST_F(DrawListTest, TheFocusedFieldsLabelBlinksItsInsertionPoint)
{
    GameObject* fieldObject = Place(canvas, "Field", 0.f, 0.f, 300.f, 50.f);
    auto* field = fieldObject->AddComponent<InputField>();
    Text* label = Place(fieldObject, "Text", 0.f, 0.f, 300.f, 50.f)->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetText("");
    // A frame of zero length lets the new components start without moving the blink forward.
    engine.Frame(0.);
    EXPECT_EQ(Kinds(), "") << "an empty label without the insertion point draws nothing";
    field->Focus();
    EXPECT_EQ(Kinds(), "T");
    // The label is still empty; the text command exists only to carry the insertion point.
    EXPECT_TRUE(At<DrawText>(0).caret);
    engine.Frame(0.6);
    EXPECT_EQ(Kinds(), "") << "the off half of the blink";
    field->Unfocus();
}
