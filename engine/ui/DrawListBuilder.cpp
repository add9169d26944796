/*
 * Walks the canvas trees depth first and appends quads, labels and clip commands to the draw list.
 * Build resets the list and runs one Walk over the canvases in drawing order. Visit hands opacity
 * and the clip rectangle down as arguments, so one sibling's values do not reach the next.
 * AddImage and AddText each append one command or nothing, and their texts, lines and spans go
 * into buffers that the whole frame shares and addresses by offset.
 */
#include "engine/ui/DrawListBuilder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace crypta {

namespace {
Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Not a number reads as empty.
bool IsEmpty(const CanvasRect& rect)
{
    return !(rect.max.x > rect.min.x) || !(rect.max.y > rect.min.y);
}

// Rectangles that do not overlap give a max below the min, which IsEmpty reports as empty: x
// ranges 0 to 10 and 20 to 30 give 20 to 10.
CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b)
{
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

DrawPlacement PlacementOf(const GameObject& object)
{
    Vector3 position = object.GetWorldPosition();
    Vector3 scale = object.GetWorldScale();
    return {{position.x, position.y}, scale.x, scale.y, object.GetWorldRotation()};
}

// The object's rectangle around its pivot.
DrawRect LocalRectOf(const GameObject& object)
{
    // Scale is left out because DrawPlacement carries it. A size of 100 x 40 with pivot (0.5, 0)
    // gives x from -50 to 50 and y from 0 to 40.
    const RectTransform& rect = object.rect;
    return {-rect.pivot.x * rect.size.x, -rect.pivot.y * rect.size.y, (1.f - rect.pivot.x) * rect.size.x,
            (1.f - rect.pivot.y) * rect.size.y};
}

// One frame's walk over the tree.
class Walk {
public:
    // The focused field and the blink phase are read once, so all labels of a frame agree on them.
    Walk(Engine& engine, const TextMeasurer& measurer, DrawList& list)
        : measurer(measurer), list(list), focused(InputField::Focused()),
          // Half a second on, half a second off.
          caretOn(std::fmod(engine.GetClock().Time(), 1.0) < 0.5)
    {
    }

    void Visit(GameObject& object, float opacity, const CanvasRect& clip)
    {
        if(object.groupOpacity)
            opacity *= std::clamp(*object.groupOpacity, 0.f, 1.f);
        // The negated comparison also stops on a NaN opacity. No clip has been pushed yet, so
        // returning here needs no pop.
        if(!(opacity > 0.f) || IsEmpty(clip))
            return;
        Mask* mask = object.GetComponent<Mask>();
        // A disabled component counts as absent: a disabled mask neither clips the children nor
        // hides the object's image.
        if(mask && !mask->IsEnabled())
            mask = nullptr;
        Image* image = object.GetComponent<Image>();
        if(image && !image->IsEnabled())
            image = nullptr;
        Text* text = object.GetComponent<Text>();
        if(text && !text->IsEnabled())
            text = nullptr;
        if(image || text)
        {
            DrawPlacement placement = PlacementOf(object);
            if(image && (!mask || mask->showMaskGraphic))
                AddImage(object, *image, placement, opacity);
            if(text)
                AddText(object, *text, placement, opacity);
        }
        if(object.ChildCount() == 0)
            return;
        CanvasRect inner = clip;
        if(mask)
        {
            CanvasRect own = CanvasRect::Of(object);
            inner = Intersect(clip, own);
            // This return has to come before the push, or the list would be left with a push
            // without its pop.
            if(IsEmpty(inner))
                return;
            // The object's own rectangle is pushed, not the intersection, because the backend
            // combines it with the clips already pushed. The intersection only serves to skip
            // hidden subtrees during the walk.
            list.commands.emplace_back(DrawPushClip{own});
        }
        for(size_t i = 0; i < object.ChildCount(); ++i)
            if(GameObject* child = object.GetChild(i); child->ActiveSelf())
                Visit(*child, opacity, inner);
        if(mask)
            list.commands.emplace_back(DrawPopClip{});
    }

private:
    void AddImage(const GameObject& object, const Image& image, const DrawPlacement& placement, float opacity)
    {
        float amount = image.GetFillAmount();
        if(amount <= 0.f)
            return;
        DrawQuad quad;
        quad.placement = placement;
        quad.rect = LocalRectOf(object);
        quad.color = image.color;
        // The control is looked up on the image's own object, so its tint does not reach images on
        // child objects.
        if(Selectable* control = object.GetComponent<Selectable>(); control && control->IsEnabled())
            quad.color = Multiply(quad.color, control->CurrentTint());
        quad.opacity = opacity;
        quad.fillMethod = image.fillMethod;
        quad.fillOrigin = image.fillOrigin;
        quad.fillClockwise = image.fillClockwise;
        quad.fillAmount = amount;
        if(!image.GetPicturePath().empty())
        {
            const std::optional<Picture>& picture = image.GetPicture();
            // A path whose picture is missing must end here: going on with quad.picture empty
            // would draw a solid rectangle instead.
            if(!picture)
                return;
            if(image.preserveAspect && picture->width > 0 && picture->height > 0)
            {
                DrawRect& local = quad.rect;
                float w = local.x1 - local.x0, h = local.y1 - local.y0;
                float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
                // Finds the largest rectangle of the picture's proportions that fits, then centres
                // it: a square picture in 200 x 100 becomes 100 x 100, with 50 units free on the
                // left and right.
                float fw = std::min(w, h * aspect), fh = std::min(h, w / aspect);
                float cx = (local.x0 + local.x1) * 0.5f, cy = (local.y0 + local.y1) * 0.5f;
                local = {cx - fw * 0.5f, cy - fh * 0.5f, cx + fw * 0.5f, cy + fh * 0.5f};
            }
            quad.picture = list.Add(picture->file.native());
        }
        list.commands.emplace_back(quad);
    }

    // The focused input field's label: on the field or just below it, showing the field's text (the placeholder
    // does not).
    bool ShowsCaret(const GameObject& object, const Text& text) const
    {
        if(!caretOn || !focused || !focused->GetGameObject())
            return false;
        const GameObject* owner = focused->GetGameObject();
        if(&object != owner && object.GetParent() != owner)
            return false;
        return text.text == focused->GetText();
    }

    void AddText(const GameObject& object, const Text& text, const DrawPlacement& placement, float opacity)
    {
        bool caret = ShowsCaret(object, text);
        // An empty label is still written when it carries the caret, so that a focused field
        // without text shows its insertion point.
        if((text.text.empty() && !caret) || text.fontSize <= 0)
            return;
        const TextLines& laid = text.Lines(measurer);
        DrawText command;
        command.placement = placement;
        command.rect = LocalRectOf(object);
        command.color = text.color;
        command.opacity = opacity;
        command.fontSize = text.fontSize;
        command.style = text.fontStyle;
        command.alignment = text.alignment;
        command.lineSpacing = text.lineSpacing;
        command.caret = caret;
        // The label's byte ranges count from the start of its own text and must be shifted to
        // where that text lands in the shared string: with 120 bytes already stored, 3 to 7
        // becomes 123 to 127. The loops below shift copies, leaving the label's own lines as they
        // were.
        uint32_t base = list.Add(laid.shown).begin;
        uint32_t spanBase = static_cast<uint32_t>(list.spans.size());
        for(TextSpan span : laid.spans)
        {
            span.begin += base;
            span.end += base;
            list.spans.push_back(span);
        }
        command.firstLine = static_cast<uint32_t>(list.lines.size());
        command.lineCount = static_cast<uint32_t>(laid.lines.size());
        for(TextLine line : laid.lines)
        {
            line.begin += base;
            line.end += base;
            // firstSpan is an index into the spans, not a byte offset, so it moves by the span
            // count taken before this label's spans were added.
            line.firstSpan += spanBase;
            list.lines.push_back(line);
        }
        list.commands.emplace_back(command);
    }

    const TextMeasurer& measurer;
    DrawList& list;
    const InputField* focused;
    bool caretOn;
};
}

void DrawListBuilder::Build(Engine& engine, const TextMeasurer& measurer, DrawList& list)
{
    list.Clear();
    list.canvasSize = Canvas::referenceSize;
    list.scene = engine.SceneLoadCount();
    const Vector2 half = Canvas::referenceSize * 0.5f;
    // The viewport is not written as a clip command. It is the starting clip, which lets Visit
    // drop the children of masks lying wholly outside the canvas.
    const CanvasRect viewport{{-half.x, -half.y}, {half.x, half.y}};
    Walk walk(engine, measurer, list);
    for(Canvas* canvas : Canvas::InDrawOrder(engine))
    {
        GameObject* root = canvas->GetGameObject();
        // Visit multiplies in the canvas object's own group opacity, so the walk starts from the
        // parent's value, or from 1 without a parent.
        if(root && root->ActiveInHierarchy())
            walk.Visit(*root, root->GetParent() ? root->GetParent()->EffectiveOpacity() : 1.f, viewport);
    }
}

} // namespace crypta
