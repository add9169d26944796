// Drawing the tree offscreen: pictures, plain rectangles, texts, opacity, fills, masks and drawing order.

#include "BackendTestSupport.h"

#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlOffscreen.h"
#include "backend/sdl/SdlRendererTarget.h"
#include "backend/sdl/SoftwareTarget.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace crypta;

using namespace backendtest;

namespace {
// An engine on a scratch asset folder holding Images/green.png (a 4 x 4 pure green picture), drawn offscreen at
// 320 x 180 (a quarter of the reference canvas: one pixel is four canvas units).
struct OffscreenScene {
    // Members are destroyed in reverse order: the offscreen goes before the engine it was created
    // from, and the asset folder goes last. Keep this order when adding members.
    ScratchAssets assets{"render"};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlOffscreen> offscreen;
    // Borrowed: the scene never deletes it, and it must not be used once the engine is gone.
    GameObject* canvas = nullptr;

    // The picture is saved before the engine is given the folder, so it is there for whatever asks
    // for it. Create can give null, and a constructor cannot use ASSERT, so tests that draw with
    // offscreen check it first.
    OffscreenScene()
    {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
        std::string problem;
        PngFile::Save(picture, assets.Root() / "Images" / "green.png", problem);
        SDL_FreeSurface(picture);
        EngineServices services;
        services.assetRoot = assets.Root();
        engine = std::make_unique<Engine>(std::move(services));
        offscreen = SdlOffscreen::Create(*engine, 320, 180, Fonts());
        canvas = MakeCanvas(*engine);
        engine->Frame(0.);
    }

    // The pixel at a canvas point.
    Rgb At(SDL_Surface* frame, float x, float y)
    {
        // Goes through the renderer's own mapping: canvas (-400, 0) becomes pixel ((-400 + 640) /
        // 4, (360 - 0) / 4) = (60, 90). The fraction is cut off, so sample points should stay well
        // inside a shape.
        SDL_FPoint p = offscreen->Renderer().Mapping().ToPixels({x, y});
        return PixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

const Rgb black{0, 0, 0}, white{255, 255, 255}, green{0, 255, 0}, red{255, 0, 0}, blue{0, 0, 255};
}

// Every sample point is chosen so that a wrong drawing order would show a different colour there.
TEST(Renderer, DrawsPicturesRectanglesAndTextInTreeOrder)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.offscreen);
    // Placed first so that it lies under everything; its white is also the paper colour that the
    // ink counts below compare with.
    GameObject* background = Place(scene.canvas, "Background", 0.f, 0.f, 1280.f, 720.f);
    background->AddComponent<Image>()->color = Color::FromHex(0xffffff);
    GameObject* picture = Place(scene.canvas, "Picture", -400.f, 0.f, 200.f, 200.f);
    picture->AddComponent<Image>()->SetPicture("Images/green");
    // A later sibling lies over an earlier one; a child over its parent.
    GameObject* under = Place(scene.canvas, "Under", 200.f, 0.f, 200.f, 200.f);
    under->AddComponent<Image>()->color = Color::FromHex(0xff0000);
    // Covers x 200 to 300 of Under's 100 to 300, so (250, 0) must be blue while (150, -50) still
    // shows the red below.
    GameObject* over = Place(scene.canvas, "Over", 250.f, 0.f, 100.f, 100.f);
    over->AddComponent<Image>()->color = Color::FromHex(0x0000ff);
    // Positions are relative to the parent: (-80, 80) inside Under is canvas (120, 80), the point
    // sampled below.
    GameObject* child = Place(under, "Child", -80.f, 80.f, 20.f, 20.f);
    child->AddComponent<Image>()->color = Color::FromHex(0x00ff00);
    GameObject* label = Place(scene.canvas, "Label", 0.f, -250.f, 600.f, 100.f);
    Text* text = label->AddComponent<Text>();
    text->text = "Crypta Miner";
    text->fontSize = 60;
    text->alignment = Alignment::MiddleCenter;
    // A missing picture draws nothing, and an inactive object neither.
    GameObject* missing = Place(scene.canvas, "Missing", -400.f, 250.f, 100.f, 100.f);
    missing->AddComponent<Image>()->SetPicture("Images/none");
    GameObject* hidden = Place(scene.canvas, "Hidden", 400.f, 250.f, 100.f, 100.f);
    // Black on the white background, so this object would be seen at (400, 250) if the inactive
    // state were ignored.
    hidden->AddComponent<Image>()->color = Color::FromHex(0x000000);
    hidden->SetActive(false);

    SDL_Surface* frame = scene.offscreen->Render();
    EXPECT_TRUE(Near(scene.At(frame, -400.f, 0.f), green));
    EXPECT_TRUE(Near(scene.At(frame, 150.f, -50.f), red));
    EXPECT_TRUE(Near(scene.At(frame, 250.f, 0.f), blue));
    EXPECT_TRUE(Near(scene.At(frame, 120.f, 80.f), green));
    EXPECT_TRUE(Near(scene.At(frame, -400.f, 250.f), white));
    EXPECT_TRUE(Near(scene.At(frame, 400.f, 250.f), white));
    // The label left ink (dark on white) inside its rectangle, and none beside it.
    SDL_Rect labelRect = scene.offscreen->Renderer().Mapping().ToPixelRect({{-300.f, -300.f}, {300.f, -200.f}});
    EXPECT_GT(InkCount(frame, labelRect.x, labelRect.y, labelRect.x + labelRect.w, labelRect.y + labelRect.h, white),
              100);
    // Starts two pixels past the label's right edge, to leave room for soft glyph edges, and runs
    // to the frame's right border at 320.
    EXPECT_EQ(InkCount(frame, labelRect.x + labelRect.w + 2, labelRect.y, 320, labelRect.y + labelRect.h, white), 0);
}

TEST(Renderer, AppliesGroupOpacityTintAndFillAmount)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.offscreen);
    GameObject* group = Place(scene.canvas, "Group", -300.f, 0.f, 200.f, 200.f);
    // Set on an object without an image of its own, so the effect can only be seen if it is passed
    // down to the child: white at half opacity over black gives about 128.
    group->groupOpacity = 0.5f;
    Place(group, "Half", 0.f, 0.f, 200.f, 200.f)->AddComponent<Image>()->color = Color::FromHex(0xffffff);
    GameObject* tinted = Place(scene.canvas, "Tinted", 0.f, 200.f, 100.f, 100.f);
    Image* tintedImage = tinted->AddComponent<Image>();
    tintedImage->SetPicture("Images/green");
    // Only alpha is lowered, so green is halved to about 128 over black while red stays exactly 0.
    tintedImage->color = {1.f, 1.f, 1.f, 0.5f};
    // One fill setting with two sample points: one that must be painted and one that must stay
    // bare, so a fill from the wrong side fails both.
    struct Bar {
        FillMethod method;
        FillOrigin origin;
        Vector2 filled, empty;   // offsets from the bar's centre
    };
    // The bars are 120 units wide, so offsets of 50 stay 10 units inside the edge and 50 away from
    // the middle, where a half fill ends.
    const Bar bars[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {-50.f, 0.f}, {50.f, 0.f}},
        {FillMethod::Horizontal, FillOrigin::Right, {50.f, 0.f}, {-50.f, 0.f}},
        {FillMethod::Vertical, FillOrigin::Bottom, {0.f, -50.f}, {0.f, 50.f}},
        {FillMethod::Vertical, FillOrigin::Top, {0.f, 50.f}, {0.f, -50.f}},
        // A quarter pie from the top edge, clockwise: the upper right quarter.
        {FillMethod::Radial360, FillOrigin::Top, {40.f, 40.f}, {-40.f, -40.f}},
    };
    std::vector<Image*> images;
    for(size_t i = 0; i < std::size(bars); ++i)
    {
        // Four bars to a row, 130 apart, which leaves gaps of 10 units: x is 100, 230, 360, 490.
        // Bar 4 wraps back to x = 100 on the lower row at y = -260.
        GameObject* bar = Place(scene.canvas, "Bar" + std::to_string(i), 100.f + 130.f * static_cast<float>(i % 4),
                                i < 4 ? -100.f : -260.f, 120.f, 120.f);
        Image* image = bar->AddComponent<Image>();
        image->SetPicture("Images/green");
        image->fillMethod = bars[i].method;
        image->fillOrigin = bars[i].origin;
        // A quarter of the pie is 90 degrees, just the quadrant that holds (40, 40); the straight
        // fills stop at the bar's centre line.
        image->SetFillAmount(bars[i].method == FillMethod::Radial360 ? 0.25f : 0.5f);
        images.push_back(image);
    }

    SDL_Surface* frame = scene.offscreen->Render();
    Rgb half = scene.At(frame, -300.f, 0.f);
    EXPECT_NEAR(half.r, 128, 3);
    Rgb darkGreen = scene.At(frame, 0.f, 200.f);
    EXPECT_NEAR(darkGreen.g, 128, 3);
    EXPECT_EQ(darkGreen.r, 0);
    for(size_t i = 0; i < std::size(bars); ++i)
    {
        // World positions are in canvas units here, so adding the offsets gives points that At can
        // take directly.
        Vector3 centre = images[i]->GetGameObject()->GetWorldPosition();
        SCOPED_TRACE("bar " + std::to_string(i));
        EXPECT_TRUE(Near(scene.At(frame, centre.x + bars[i].filled.x, centre.y + bars[i].filled.y), green));
        EXPECT_TRUE(Near(scene.At(frame, centre.x + bars[i].empty.x, centre.y + bars[i].empty.y), black));
    }
}

TEST(Renderer, MasksClipDescendantsAndNestedMasksIntersect)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.offscreen);
    // Outer covers -200 to 200 both ways and Inner covers x 0 to 400, y -100 to 100, so what is
    // left for the content is x 0 to 200, y -100 to 100.
    GameObject* outer = Place(scene.canvas, "Outer", 0.f, 0.f, 400.f, 400.f);
    // The mask must still clip although its own image is not drawn; a visible graphic would colour
    // the points (100, 150) and (-100, 0), which are expected to be black.
    outer->AddComponent<Mask>()->showMaskGraphic = false;
    outer->AddComponent<Image>();
    GameObject* inner = Place(outer, "Inner", 200.f, 0.f, 400.f, 200.f);
    inner->AddComponent<Mask>();
    inner->AddComponent<Image>()->color = Color::FromHex(0x0000ff);
    GameObject* content = Place(inner, "Content", 0.f, 0.f, 1000.f, 1000.f);
    // Reaches from x -300 to 700 and y -500 to 500, so all four sample points would be red without
    // clipping.
    content->AddComponent<Image>()->color = Color::FromHex(0xff0000);

    SDL_Surface* frame = scene.offscreen->Render();
    // Inside both masks: the content; inside the outer mask only, or outside both: nothing.
    EXPECT_TRUE(Near(scene.At(frame, 100.f, 0.f), red));
    EXPECT_TRUE(Near(scene.At(frame, 100.f, 150.f), black));
    // This point is inside Inner's rectangle but outside Outer's: it would be painted if the
    // nested mask replaced the outer one instead of narrowing it.
    EXPECT_TRUE(Near(scene.At(frame, 300.f, 0.f), black));
    EXPECT_TRUE(Near(scene.At(frame, -100.f, 0.f), black));
}

TEST(Renderer, LetterboxesTheCanvasInAWiderWindow)
{
    OffscreenScene scene;
    // A second offscreen of another size on the same engine. Its scale is the smaller of 400 /
    // 1280 and 180 / 720, so 0.25; the picture is 320 wide and the 80 spare pixels split into 40
    // on each side.
    auto phone = SdlOffscreen::Create(*scene.engine, 400, 180, Fonts());   // 20:9
    ASSERT_TRUE(phone);
    Place(scene.canvas, "Full", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>()->color = Color::FromHex(0xffffff);
    SDL_Surface* frame = phone->Render();
    SDL_Rect viewport = phone->Renderer().Mapping().Viewport();
    EXPECT_EQ(viewport.x, 40);
    EXPECT_EQ(viewport.w, 320);
    EXPECT_TRUE(Near(PixelAt(frame, 200, 90), white));
    // Columns 20 and 380 fall in the left and right bars, which must stay black even though the
    // image fills the whole canvas.
    EXPECT_TRUE(Near(PixelAt(frame, 20, 90), black));
    EXPECT_TRUE(Near(PixelAt(frame, 380, 90), black));
}

TEST(Renderer, ScreenshotWritesAPng)
{
    OffscreenScene scene;
    Place(scene.canvas, "Full", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>()->color = Color::FromHex(0x336699);
    std::filesystem::path file = scene.assets.Root() / "shot.png";
    // No size is given here; the checks below pin the picture to the canvas's own 1280 x 720, so
    // one pixel is one canvas unit.
    ASSERT_TRUE(SdlOffscreen::Screenshot(*scene.engine, file));
    std::string problem;
    SDL_Surface* read = PngFile::Load(file, problem);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 1280);
    EXPECT_EQ(read->h, 720);
    // Gives PixelAt the same layout as the frames drawn elsewhere in these tests. The conversion
    // returns a new surface, so both have to be freed.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_TRUE(Near(PixelAt(converted, 640, 360), Rgb{0x33, 0x66, 0x99}));
    SDL_FreeSurface(converted);
    SDL_FreeSurface(read);
    SdlOffscreen::ReleaseShared();
    // The folder does not exist, so the file cannot be written; this must come back as false. It
    // also runs straight after a release, so a shot has to work out its result without leftovers
    // from the first one.
    EXPECT_FALSE(SdlOffscreen::Screenshot(*scene.engine, scene.assets.Root() / "no-such-folder" / "shot.png"));
    SdlOffscreen::ReleaseShared();
}

// Draws one list through two targets. The scene mixes translucent, turned, pie-shaped and text
// drawing, since these are the places where two ways of painting could drift apart.
TEST(Renderer, WindowTargetAndOffscreenCompositorDrawTheSameFrame)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.offscreen);
    Place(scene.canvas, "Back", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>()->color = Color::FromHex(0x203040);
    Image* picture = Place(scene.canvas, "Picture", -300.f, 100.f, 300.f, 200.f)->AddComponent<Image>();
    picture->SetPicture("Images/green");
    picture->color = {1.f, 1.f, 1.f, 0.6f};
    GameObject* turned = Place(scene.canvas, "Turned", 300.f, 100.f, 200.f, 120.f);
    turned->rect.rotation = 30.f;
    turned->AddComponent<Image>()->SetPicture("Images/green");
    Image* pie = Place(scene.canvas, "Pie", 300.f, -200.f, 160.f, 160.f)->AddComponent<Image>();
    pie->color = Color::FromHex(0xff8800);
    pie->fillMethod = FillMethod::Radial360;
    pie->SetFillAmount(0.6f);
    Text* label = Place(scene.canvas, "Label", -300.f, -200.f, 500.f, 120.f)->AddComponent<Text>();
    label->text = "Bank 1.5K $";
    label->fontSize = 64;
    label->color = Color::FromHex(0xffffff);

    // Must run before List() is used below: rendering fills the list that the second renderer then
    // draws, so any difference comes from the targets and not from the scene.
    SDL_Surface* ours = scene.offscreen->Render();
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
    ASSERT_NE(sdl, nullptr);
    {
        // The target and the renderer work on sdl, so this block ends their lives before
        // SDL_DestroyRenderer is called.
        SdlRendererTarget target(sdl);
        SdlRenderer renderer(target, Fonts()->shaper);
        renderer.Draw(scene.offscreen->List());
        // The frame has to be presented before the pixels of theirs are read.
        target.Present();
    }
    int differing = 0;
    for(int y = 0; y < 180; ++y)
        for(int x = 0; x < 320; ++x)
            differing += !Near(PixelAt(ours, x, y), PixelAt(theirs, x, y), 24);
    // Edges of turned and stretched shapes may round to the neighbouring pixel; the picture is the same.
    EXPECT_LT(differing, 320 * 180 / 50);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(theirs);
}

TEST(Renderer, BrokenNumbersInTheTreeDrawNothingInsteadOfGarbage)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.offscreen);
    // Comparisons with NaN are false, so simple range checks can let it through, and converting
    // NaN to an integer is undefined in C++.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fits in a float by itself, but huge times huge overflows to infinity, and it is far outside
    // the range of any integer pixel coordinate.
    const float huge = 1e30f;
    struct Case {
        Vector3 position;
        Vector3 scale;
        float rotation;
        // An empty value means the object sets no group opacity at all, which is different from
        // setting a NaN.
        std::optional<float> opacity;
        Color color;
    };
    // Each row breaks one input: position, scale, rotation, opacity, colour. The last row joins a
    // huge position with a huge mirrored scale. Some rows add a rotation so that the turned
    // drawing path meets the bad number too.
    const Case cases[] = {
        {{nan, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, std::nullopt, {1.f, 0.f, 0.f, 1.f}},
        {{0.f, 0.f, 0.f}, {huge, huge, 1.f}, 0.f, std::nullopt, {1.f, 0.f, 0.f, 1.f}},
        {{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, nan, std::nullopt, {1.f, 0.f, 0.f, 1.f}},
        {{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 45.f, nan, {1.f, 0.f, 0.f, 1.f}},
        {{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 30.f, std::nullopt, {nan, nan, nan, nan}},
        {{huge, -huge, 0.f}, {-huge, huge, 1.f}, 10.f, std::nullopt, {1.f, 0.f, 0.f, 1.f}},
    };
    for(const Case& c : cases)
    {
        GameObject* object = Place(scene.canvas, "Broken", 0.f, 0.f, 100.f, 100.f);
        object->rect.localPosition = c.position;
        object->rect.localScale = c.scale;
        object->rect.rotation = c.rotation;
        object->groupOpacity = c.opacity;
        object->AddComponent<Image>()->color = c.color;
        // As a mask the object also hands its broken rectangle to clipping, and the pie and label
        // below it inherit the broken transform, so each case runs through quads, clips, radial
        // fills and text.
        object->AddComponent<Mask>();
        Image* pie = Place(object, "Pie", 0.f, 0.f, 50.f, 50.f)->AddComponent<Image>();
        pie->fillMethod = FillMethod::Radial360;
        pie->SetFillAmount(0.5f);
        Text* text = Place(object, "Label", 0.f, 0.f, 80.f, 40.f)->AddComponent<Text>();
        text->text = "1.5K";
        text->fontSize = 20;
    }
    // All cases stay in the tree and are drawn together in this one frame. The test asks that
    // drawing finishes and returns a frame; it does not compare colours.
    SDL_Surface* frame = scene.offscreen->Render();
    EXPECT_NE(frame, nullptr);
}

TEST(Renderer, FocusedFieldShowsABlinkingInsertionPoint)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.offscreen);
    // No colour is set: the image's default white is the paper that the ink count compares with.
    Place(scene.canvas, "Paper", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>();
    GameObject* fieldObject = Place(scene.canvas, "Field", 0.f, 0.f, 600.f, 100.f);
    InputField* field = fieldObject->AddComponent<InputField>();
    Text* label = Place(fieldObject, "Text", 0.f, 0.f, 600.f, 100.f)->AddComponent<Text>();
    label->fontSize = 60;
    label->alignment = Alignment::MiddleLeft;
    field->SetTextComponent(label);
    field->SetText("ab");
    scene.engine->Frame(0.);
    // The insertion point stands just right of "ab": count ink in a thin band there.
    float textRight = -300.f + Fonts()->shaper.LineWidth("ab", 60, FontStyle::Normal);
    SDL_Rect band = scene.offscreen->Renderer().Mapping().ToPixelRect({{textRight - 2.f, -30.f}, {textRight + 12.f, 30.f}});
    // Renders again on each call, so every count sees the current focus and blink state.
    auto inkInBand = [&] {
        SDL_Surface* frame = scene.offscreen->Render();
        return InkCount(frame, band.x, band.y, band.x + band.w, band.y + band.h, white);
    };
    // Also proves that the letters leave no ink in the band, so ink found after focusing can only
    // be the insertion point.
    EXPECT_EQ(inkInBand(), 0);   // not focused
    field->Focus();
    // Checked without a frame in between: the insertion point must show as soon as the field has
    // focus.
    EXPECT_GT(inkInBand(), 0);
    scene.engine->Frame(0.6);    // the off half of the blink
    EXPECT_EQ(inkInBand(), 0);
    field->Unfocus();
}

TEST(Renderer, DrawsAListMadeByHandWithNoTreeBehindIt)
{
    // The renderer's only input is the list: a fill, a clip that cuts a second fill, and a line of text.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    {
        // The target borrows the surface, so it and the renderer live in this block and are gone
        // before the surface is freed.
        SoftwareTarget target(surface);
        SdlRenderer renderer(target, Fonts()->shaper);
        DrawList list;
        DrawQuad back;
        // Rectangles in the list are given as left, bottom, right, top, with y up, and not as a
        // centre and size as in Place. This one is the whole canvas.
        back.rect = {-640.f, -360.f, 640.f, 360.f};
        back.color = Color::FromHex(0xffffff);
        list.commands.emplace_back(back);
        // The clip spans x -400 to 0, while the bar below spans -500 to 500: the bar shows at x =
        // -200 and is cut away at x = 200.
        list.commands.emplace_back(DrawPushClip{{{-400.f, -100.f}, {0.f, 100.f}}});
        // A copy keeps the other fields of the first quad, so only the rectangle and colour
        // differ.
        DrawQuad bar = back;
        bar.rect = {-500.f, -50.f, 500.f, 50.f};
        bar.color = Color::FromHex(0xff0000);
        list.commands.emplace_back(bar);
        // Has to come before the label: the clip covers y -100 to 100, and the label around y =
        // -250 would be cut away entirely.
        list.commands.emplace_back(DrawPopClip{});
        DrawText label;
        // The label's rectangle is relative to this point: -50 to 50 around y = -250 becomes -300
        // to -200, the area measured for ink below.
        label.placement.pivot = {0.f, -250.f};
        label.rect = {-300.f, -50.f, 300.f, 50.f};
        label.color = Color::FromHex(0x000000);
        label.fontSize = 60;
        label.alignment = Alignment::MiddleCenter;
        // Puts the text into the list and returns its place there; the line and the span pushed
        // below refer to it by begin and end positions, so this must come first.
        DrawString words = list.Add("Crypta");
        // The label finds its text through the list's lines: it starts at index 0 and takes one,
        // the line pushed just below.
        label.firstLine = 0;
        label.lineCount = 1;
        list.lines.push_back({words.begin, words.begin + words.length, 0, 1, TextDirection::LeftToRight});
        list.spans.push_back({words.begin, words.begin + words.length, std::nullopt, FontStyle::Normal, 0});
        list.commands.emplace_back(label);
        renderer.Draw(list);

        auto at = [&](float x, float y) {
            SDL_FPoint p = renderer.Mapping().ToPixels({x, y});
            return PixelAt(surface, static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_TRUE(Near(at(-200.f, 0.f), red)) << "inside the clip";
        EXPECT_TRUE(Near(at(200.f, 0.f), white)) << "cut by the clip";
        SDL_Rect text = renderer.Mapping().ToPixelRect({{-300.f, -300.f}, {300.f, -200.f}});
        EXPECT_GT(InkCount(surface, text.x, text.y, text.x + text.w, text.y + text.h, white), 50);
    }
    SDL_FreeSurface(surface);
}

namespace {
// Draws each list of a sequence whole with one renderer and as changes with another on targets of the same kind,
// and counts the frames whose pixels differ anywhere; damaged sums the areas the changes path redrew.
struct ChangesAgainstWhole {
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* changes = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    int differingFrames = 0;
    long damaged = 0;

    // The object owns both surfaces. A copy would free them twice, so keep it as a plain local,
    // declared before the targets that draw on them so that it is destroyed after them.
    ~ChangesAgainstWhole()
    {
        SDL_FreeSurface(whole);
        SDL_FreeSurface(changes);
    }
    // Call it once both surfaces hold the same frame. There is no tolerance here, unlike the
    // comparison between two kinds of target: both paths use the same kind, so any difference is a
    // part that was not redrawn or was redrawn wrongly.
    void Compare(int frame)
    {
        int differing = 0;
        for(int y = 0; y < 180; ++y)
            for(int x = 0; x < 320; ++x)
            {
                Rgb a = PixelAt(whole, x, y), b = PixelAt(changes, x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0) << "frame " << frame;
        // Adds at most one for each frame, however many pixels differ.
        differingFrames += differing != 0;
    }
};

// A screen with still parts (a backdrop, a label, a turned picture, a masked list) and moving ones: a pulsing
// button with its label, a countdown text that changes its digits and width, a bar filling, a pie, an object that
// comes and goes (the list's length changes) and one that moves to the top of the drawing order.
struct MovingScene {
    // Owns the tree that the pointers below borrow from.
    OffscreenScene scene;
    GameObject* button = nullptr;
    Text* countdown = nullptr;
    Image* bar = nullptr;
    Image* pie = nullptr;
    GameObject* blinking = nullptr;
    GameObject* raised = nullptr;

    MovingScene()
    {
        Place(scene.canvas, "Backdrop", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>()->color = Color::FromHex(0x203040);
        raised = Place(scene.canvas, "Raised", -100.f, 100.f, 200.f, 200.f);
        raised->AddComponent<Image>()->color = Color::FromHex(0xff0000);
        Text* title = Place(scene.canvas, "Title", 0.f, 300.f, 800.f, 80.f)->AddComponent<Text>();
        title->text = "Crypta Miner";
        title->fontSize = 48;
        title->alignment = Alignment::MiddleCenter;
        GameObject* turned = Place(scene.canvas, "Turned", 400.f, 150.f, 160.f, 100.f);
        turned->rect.rotation = 20.f;
        turned->AddComponent<Image>()->SetPicture("Images/green");
        GameObject* masked = Place(scene.canvas, "Masked", -450.f, -150.f, 200.f, 200.f);
        masked->AddComponent<Image>()->color = Color::FromHex(0x404040);
        masked->AddComponent<Mask>();
        // In the 200-wide mask this row runs from -100 to 200, so its right third is clipped;
        // redrawing must respect the clip as well.
        Place(masked, "Row", 50.f, 50.f, 300.f, 60.f)->AddComponent<Image>()->color = Color::FromHex(0x00ffff);
        button = Place(scene.canvas, "Button", 0.f, -170.f, 240.f, 90.f);
        button->AddComponent<Image>()->SetPicture("Images/green");
        // A child of the button, so it is scaled with the pulse and must be redrawn together with
        // it.
        Text* caption = Place(button, "Caption", 0.f, 0.f, 240.f, 90.f)->AddComponent<Text>();
        caption->text = "Start";
        caption->fontSize = 40;
        caption->alignment = Alignment::MiddleCenter;
        caption->color = Color::FromHex(0x000000);
        // A narrow rectangle: the digits run over it, and their bounds are what is drawn, not the rectangle.
        countdown = Place(scene.canvas, "Countdown", 450.f, -250.f, 20.f, 40.f)->AddComponent<Text>();
        countdown->fontSize = 36;
        countdown->alignment = Alignment::MiddleCenter;
        bar = Place(scene.canvas, "Bar", 0.f, -300.f, 400.f, 30.f)->AddComponent<Image>();
        bar->color = Color::FromHex(0xffff00);
        bar->fillMethod = FillMethod::Horizontal;
        pie = Place(scene.canvas, "Pie", 300.f, -100.f, 120.f, 120.f)->AddComponent<Image>();
        pie->color = Color::FromHex(0xff8800);
        pie->fillMethod = FillMethod::Radial360;
        blinking = Place(scene.canvas, "Blinking", -300.f, 200.f, 80.f, 80.f);
        blinking->AddComponent<Image>()->color = Color::FromHex(0xffffff);
    }

    // The draw list of frame f; pulse, when given, is the button's scale instead of the frame's.
    const DrawList& Frame(int f, float pulse = 0.f)
    {
        // Zero stands for "not given", so it cannot be asked for as a scale. The frame's own value
        // climbs in steps of 0.05 and starts over every seven frames: 1.15 at f = 3, 1.3 at f = 6,
        // 1 again at f = 7.
        if(pulse == 0.f)
            pulse = 1.f + 0.05f * static_cast<float>(f % 7);
        button->rect.localScale = {pulse, pulse, 1.f};
        // Still for a few frames now and then: an unchanged list damages nothing.
        countdown->text = std::to_string(f < 6 ? 10 - f : 3) + (f % 5 == 0 ? "" : "s");
        // Drops from 0.9 back to 0 at f = 10, so the area the bar leaves must be repainted, not
        // only the area it gains.
        bar->SetFillAmount(static_cast<float>(f % 10) / 10.f);
        // Grows by an eighth each frame and stays full from f = 8 on, so later frames have one
        // moving part fewer.
        pie->SetFillAmount(f < 8 ? static_cast<float>(f) / 8.f : 1.f);
        // Hidden at f = 0, 3, 6, 9 and 12; the commands after it shift in the list, so matching
        // old and new lists by index alone would not do.
        blinking->SetActive(f % 3 != 0);
        if(f == 9)
            raised->SetAsLastSibling();
        // No time passes, so f and pulse alone decide the picture and asking for the same frame
        // twice gives the same list. Render must follow, as it fills the list that is returned.
        scene.engine->Frame(0.);
        scene.offscreen->Render();
        return scene.offscreen->List();
    }
};
}

TEST(Renderer, DrawingOnlyTheChangesMatchesDrawingWholeFramesPixelForPixel)
{
    // Enough to pass the events tied to frame numbers: the raise at 9, the bar starting over at 10
    // and the lost texture at 11.
    const int frames = 14;
    {
        // The offscreen compositor.
        MovingScene moving;
        ASSERT_TRUE(moving.scene.offscreen);
        ChangesAgainstWhole both;
        SoftwareTarget wholeTarget(both.whole), changesTarget(both.changes);
        // Two renderers, because DrawChanges works from what the same renderer drew before; it
        // must see every list in order and keep its own surface.
        SdlRenderer wholeRenderer(wholeTarget, Fonts()->shaper), changesRenderer(changesTarget, Fonts()->shaper);
        for(int f = 0; f < frames; ++f)
        {
            const DrawList& list = moving.Frame(f);
            wholeRenderer.Draw(list);
            changesRenderer.DrawChanges(list);
            SDL_Rect damage = changesRenderer.LastDamage();
            // Width times height of the redrawn rectangle, summed for the comparison with whole
            // frames at the end.
            both.damaged += static_cast<long>(damage.w) * damage.h;
            both.Compare(f);
        }
        // The same frame again damages nothing; then only the button pulses: only around it is redrawn.
        const int last = frames - 1;
        // Zero repeats frame 13, where the button's scale is 1 + 0.05 * 6 = 1.3. With 1.13 the
        // button shrinks, so the damage has to cover its old, larger outline: about 78 x 30
        // pixels, well below the limit of 5760.
        for(float pulse : {0.f, 1.13f})
        {
            const DrawList& list = moving.Frame(last, pulse);
            wholeRenderer.Draw(list);
            changesRenderer.DrawChanges(list);
            // Both passes are reported as frame 14, one past the last numbered frame.
            both.Compare(frames);
            SDL_Rect damage = changesRenderer.LastDamage();
            if(pulse == 0.f)
                EXPECT_TRUE(damage.w <= 0 || damage.h <= 0);
            else
                EXPECT_LT(damage.w * damage.h, 320 * 180 / 10);
        }
        EXPECT_EQ(both.differingFrames, 0);
        // After the first frame only the moving parts were redrawn: less than every frame whole.
        EXPECT_LT(both.damaged, 320L * 180L * frames);
    }
    {
        // The window's target (SDL's software renderer), drawing changes into its kept frame texture.
        MovingScene moving;
        ASSERT_TRUE(moving.scene.offscreen);
        ChangesAgainstWhole both;
        SDL_Renderer* wholeSdl = SDL_CreateSoftwareRenderer(both.whole);
        SDL_Renderer* changesSdl = SDL_CreateSoftwareRenderer(both.changes);
        ASSERT_TRUE(wholeSdl && changesSdl);
        {
            // The targets must go before their SDL renderers, which are destroyed after this
            // block, and the surfaces go last with both.
            SdlRendererTarget wholeTarget(wholeSdl), changesTarget(changesSdl);
            SdlRenderer wholeRenderer(wholeTarget, Fonts()->shaper), changesRenderer(changesTarget, Fonts()->shaper);
            for(int f = 0; f < frames; ++f)
            {
                const DrawList& list = moving.Frame(f);
                wholeRenderer.Draw(list);
                wholeTarget.Present();
                // Tells whether the texture still holds the previous frame. There is none at f =
                // 0; from then on it must be kept, also at f = 12, after the one dropped at 11 was
                // drawn anew.
                bool kept = changesTarget.BeginFrame();
                EXPECT_EQ(kept, f > 0);
                // A lost frame texture (a render target reset) is drawn whole again.
                if(f == 11)
                {
                    changesTarget.DropFrame();
                    EXPECT_FALSE(changesTarget.BeginFrame());
                    kept = false;
                }
                // Without this the renderer would paint only what changed into a texture that no
                // longer holds the rest of the picture.
                if(!kept)
                    changesRenderer.Invalidate();
                changesRenderer.DrawChanges(list);
                // Copies the kept frame to the surface, so it has to come before the comparison.
                changesTarget.Present();
                both.Compare(f);
            }
        }
        EXPECT_EQ(both.differingFrames, 0);
        SDL_DestroyRenderer(wholeSdl);
        SDL_DestroyRenderer(changesSdl);
    }
}
