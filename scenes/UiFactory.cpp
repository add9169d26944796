/*
 * Builds interface objects in layers: MakeImage and MakeLabel each add a child to parent, position
 * it with Place and attach one component, while MakeButton extends MakeImage and may nest a
 * MakeLabel. MakeCanvas instead gets its object from the engine. The parent must not be null, and
 * no state is kept between calls.
 */
#include "scenes/UiFactory.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace crypta {

void Place(GameObject* object, Placement placement)
{
    object->rect.localPosition = {placement.position.x, placement.position.y, 0.f};
    object->rect.size = placement.size;
}

GameObject* MakeCanvas(Engine& engine, std::string name)
{
    GameObject* canvas = engine.CreateObject(std::move(name));
    canvas->AddComponent<Canvas>();
    canvas->rect.size = Canvas::referenceSize;
    return canvas;
}

GameObject* MakeImage(GameObject* parent, std::string name, std::string path, Placement placement, Color color)
{
    GameObject* object = parent->AddChild(std::move(name));
    Place(object, placement);
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->SetPicture(std::move(path));
    return object;
}

GameObject* MakeLabel(GameObject* parent, std::string name, std::string text, int fontSize, Placement placement,
                      Color color, Alignment alignment)
{
    GameObject* object = parent->AddChild(std::move(name));
    Place(object, placement);
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Keeps the text out of pointer hits, so a caption covering a whole button does not take the
    // click itself.
    label->raycastTarget = false;
    return object;
}

GameObject* MakeButton(GameObject* parent, std::string name, std::string picture, Placement placement,
                       std::function<void()> action, std::string label, int fontSize)
{
    GameObject* object = MakeImage(parent, std::move(name), std::move(picture), placement);
    auto* button = object->AddComponent<Button>();
    // An empty action adds no listener, since calling an empty std::function throws.
    if(action)
        button->onClick.AddLastingListener(std::move(action));
    // The caption is centred at offset zero with the button's full size: a 200 by 60 button gets a
    // 200 by 60 label.
    if(!label.empty())
        MakeLabel(object, "Text", std::move(label), fontSize, {{0.f, 0.f}, placement.size});
    return object;
}

} // namespace crypta
