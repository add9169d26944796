// Pointer, wheel and keyboard input: the canvas mapping, clicks on the topmost control, drags, taps and back.

#include "BackendTestSupport.h"

#include "backend/sdl/CanvasMapping.h"
#include "backend/sdl/SdlInput.h"
#include "engine/InputEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace crypta;

using namespace backendtest;

TEST(CanvasMapping, RoundTripsAndFitsEveryAspect)
{
    struct Case {
        int w, h;
        float scale;
        SDL_Rect viewport;
    };
    const Case cases[] = {
        {1280, 720, 1.f, {0, 0, 1280, 720}},
        {1920, 1080, 1.5f, {0, 0, 1920, 1080}},      // 16:9
        {2400, 1080, 1.5f, {240, 0, 1920, 1080}},    // 20:9: pillarboxed
        {1280, 1024, 1.f, {0, 152, 1280, 720}},      // 5:4: letterboxed
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        CanvasMapping mapping = CanvasMapping::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(mapping.Scale(), c.scale);
        SDL_Rect viewport = mapping.Viewport();
        EXPECT_EQ(viewport.x, c.viewport.x);
        EXPECT_EQ(viewport.y, c.viewport.y);
        EXPECT_EQ(viewport.w, c.viewport.w);
        EXPECT_EQ(viewport.h, c.viewport.h);
        // Canvas corners and centre land on the viewport's, y up.
        SDL_FPoint topLeft = mapping.ToPixels({-640.f, 360.f});
        EXPECT_FLOAT_EQ(topLeft.x, static_cast<float>(c.viewport.x));
        EXPECT_FLOAT_EQ(topLeft.y, static_cast<float>(c.viewport.y));
        for(Vector2 p : {Vector2{0.f, 0.f}, Vector2{-640.f, 360.f}, Vector2{123.5f, -77.25f}, Vector2{640.f, -360.f}})
        {
            SDL_FPoint pixel = mapping.ToPixels(p);
            Vector2 back = mapping.ToCanvas(pixel.x, pixel.y);
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
    }
    // A high-DPI window: 1200 x 540 points over 2400 x 1080 pixels.
    CanvasMapping retina = CanvasMapping::Fit(2400, 1080);
    SDL_FPoint pixel = retina.PointsToPixels(600.f, 270.f, 1200, 540);
    Vector2 centre = retina.ToCanvas(pixel.x, pixel.y);
    EXPECT_NEAR(centre.x, 0.f, 1e-4);
    EXPECT_NEAR(centre.y, 0.f, 1e-4);
}

namespace {
struct InputScene {
    Engine engine;
    GameObject* canvas = MakeCanvas(engine);
    SdlInput input{engine};

    // A button of size w x h at (x, y) that counts its clicks.
    Button* AddButton(GameObject* parent, const std::string& name, float x, float y, float w, float h, int& clicks)
    {
        GameObject* object = Place(parent, name, x, y, w, h);
        object->AddComponent<Image>();
        Button* button = object->AddComponent<Button>();
        button->onClick.AddLastingListener([&clicks] { ++clicks; });
        return button;
    }
    void Click(Vector2 at)
    {
        input.PointerDown(0, at);
        input.PointerUp(0, at);
        engine.Frame(0.016);
    }
};
}

TEST(Input, ClicksReachTheTopmostControlOnly)
{
    InputScene scene;
    int back = 0, front = 0, child = 0;
    Button* under = scene.AddButton(scene.canvas, "Under", 0.f, 0.f, 400.f, 200.f, back);
    scene.AddButton(scene.canvas, "Over", 100.f, 0.f, 200.f, 200.f, front);
    scene.AddButton(under->GetGameObject(), "Inner", -150.f, 0.f, 50.f, 50.f, child);
    scene.engine.Frame(0.016);

    scene.Click({150.f, 0.f});     // where both overlap: the later sibling lies on top
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    scene.Click({-150.f, 0.f});    // a child lies over its parent
    EXPECT_EQ(child, 1);
    scene.Click({-50.f, 50.f});    // only the lower button there
    EXPECT_EQ(back, 1);
    scene.Click({500.f, 300.f});   // nothing
    EXPECT_EQ(back + front + child, 3);

    // A press shows while held; coming up elsewhere is no click; the click runs in the next frame's input phase.
    scene.input.PointerDown(0, {150.f, 0.f});
    auto* over = scene.engine.Find("Over")->GetComponent<Button>();
    EXPECT_TRUE(over->pressed);
    scene.input.PointerUp(0, {-150.f, 0.f});
    EXPECT_FALSE(over->pressed);
    scene.engine.Frame(0.016);
    EXPECT_EQ(front, 1);
    scene.input.PointerDown(0, {150.f, 0.f});
    scene.input.PointerUp(0, {150.f, 0.f});
    EXPECT_EQ(front, 1);
    scene.engine.Frame(0.016);
    EXPECT_EQ(front, 2);

    // A control that does not take clicks blocks the one below it.
    over->interactable = false;
    scene.Click({150.f, 0.f});
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 1);
}

TEST(Input, WindowEventsMapThroughTheCanvas)
{
    InputScene scene;
    int clicks = 0;
    scene.AddButton(scene.canvas, "Corner", -600.f, 320.f, 80.f, 80.f, clicks);
    scene.engine.Frame(0.016);
    // A 20:9 window of 1200 x 540 points drawn at 2400 x 1080 pixels: the canvas's top-left corner is at
    // (120, 0) points.
    CanvasMapping mapping = CanvasMapping::Fit(2400, 1080);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 120 + 10;
    down.button.y = 10;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    EXPECT_TRUE(scene.input.HandleEvent(down, mapping, 1200, 540));
    EXPECT_TRUE(scene.input.HandleEvent(up, mapping, 1200, 540));
    scene.engine.Frame(0.016);
    EXPECT_EQ(clicks, 1);
    // Mouse events SDL makes from touches are not counted twice.
    down.button.which = SDL_TOUCH_MOUSEID;
    up.button.which = SDL_TOUCH_MOUSEID;
    scene.input.HandleEvent(down, mapping, 1200, 540);
    scene.input.HandleEvent(up, mapping, 1200, 540);
    scene.engine.Frame(0.016);
    EXPECT_EQ(clicks, 1);
    // A finger, in normalised window coordinates.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 130.f / 1200.f;
    finger.tfinger.y = 10.f / 540.f;
    scene.input.HandleEvent(finger, mapping, 1200, 540);
    finger.type = SDL_FINGERUP;
    scene.input.HandleEvent(finger, mapping, 1200, 540);
    scene.engine.Frame(0.016);
    EXPECT_EQ(clicks, 2);
}

TEST(Input, DragsAndWheelScrollTheViewUnderThePointer)
{
    InputScene scene;
    GameObject* view = Place(scene.canvas, "Scroll", 0.f, 0.f, 400.f, 400.f);
    view->AddComponent<Image>();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Place(view, "Content", 0.f, 0.f, 400.f, 1200.f);
    content->rect.pivot = {0.5f, 1.f};
    content->rect.anchor = {0.5f, 1.f};
    scroll->SetContent(content);
    int clicks = 0;
    scene.AddButton(content, "Row", 0.f, -100.f, 400.f, 100.f, clicks);
    scene.engine.Frame(0.016);
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.f);

    // Dragging up moves the content up and is no click on the row it started on.
    scene.input.PointerDown(0, {0.f, 150.f});
    scene.input.PointerMove(0, {0.f, 180.f});
    scene.input.PointerMove(0, {0.f, 350.f});
    scene.input.PointerUp(0, {0.f, 350.f});
    scene.engine.Frame(0.016);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->rect.localPosition.y, 200.f, 1e-3);
    // The wheel turned towards the player shows what is further down.
    scene.input.PointerMove(0, {0.f, 0.f});
    scene.input.Wheel({0.f, 0.f}, 0.f, -1.f);
    scene.engine.Frame(0.016);
    EXPECT_NEAR(content->rect.localPosition.y, 200.f + SdlInput::wheelStep, 1e-3);
}

TEST(Input, TapsBackAndTypingReachTheInterface)
{
    InputScene scene;
    InputEvents& events = InputEvents::Get();
    events.Reset();
    std::vector<Vector2> taps;
    int backs = 0;
    events.onPointerDown.AddLastingListener([&](Vector2 p) { taps.push_back(p); });
    events.onBack.AddLastingListener([&] { ++backs; });
    GameObject* fieldObject = Place(scene.canvas, "Name", 0.f, 0.f, 300.f, 60.f);
    fieldObject->AddComponent<Image>();
    InputField* field = fieldObject->AddComponent<InputField>();
    Text* label = Place(fieldObject, "Text", 0.f, 0.f, 300.f, 60.f)->AddComponent<Text>();
    field->SetTextComponent(label);
    scene.engine.Frame(0.016);

    scene.input.Back();
    EXPECT_EQ(backs, 0);   // in the next frame's input phase
    scene.engine.Frame(0.016);
    EXPECT_EQ(backs, 1);

    scene.Click({10.f, 5.f});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_FLOAT_EQ(taps[0].x, 10.f);
    ASSERT_TRUE(events.lastPointerDown);
    EXPECT_FLOAT_EQ(events.lastPointerDown->y, 5.f);
    EXPECT_TRUE(field->IsFocused());
    scene.input.TypeText("Miner");
    scene.input.Backspace();
    scene.engine.Frame(0.016);
    EXPECT_EQ(field->GetText(), "Mine");
    // A click elsewhere ends the editing.
    scene.Click({500.f, 300.f});
    EXPECT_FALSE(field->IsFocused());
    events.Reset();
}
