#pragma once
// Small builders of interface objects shared by every scene and template: canvas, picture, label, button.

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Alignment.h"

#include <functional>
#include <string>

namespace crypta {

class Engine;
class GameObject;

// The game's palette: dark navy room, teal actions, gold for money and highlights.
namespace Palette {
inline const Color navyDeep = Color::FromHex(0x0b1422);
inline const Color navy = Color::FromHex(0x14213a);
inline const Color navyLight = Color::FromHex(0x22355a);
inline const Color teal = Color::FromHex(0x1fb8a6);
inline const Color gold = Color::FromHex(0xf5c542);
inline const Color text = Color::FromHex(0xf2f5fa);
inline const Color textMuted = Color::FromHex(0x9aa8c0);
inline const Color dim = Color::FromHex(0x000000, 0.6f);
inline const Color white = Color::FromHex(0xffffff);
}

// Where and how big an object is, relative to its parent's centre, in canvas units.
struct Placement {
    Vector2 position;
    Vector2 size{100.f, 100.f};
};

// A root object with a Canvas covering the reference area.
GameObject* MakeCanvas(Engine& engine, std::string name = "Canvas");
// An object with an Image: the picture at path (empty: a plain rectangle in color).
GameObject* MakeImage(GameObject* parent, std::string name, std::string path, Placement placement,
                      Color color = Palette::white);
// An object with a Text label.
GameObject* MakeLabel(GameObject* parent, std::string name, std::string text, int fontSize, Placement placement,
                      Color color = Palette::text, Alignment alignment = Alignment::MiddleCenter);
// An object with an Image and a Button whose click runs action; the label (if any) is a child "Text".
GameObject* MakeButton(GameObject* parent, std::string name, std::string picture, Placement placement,
                       std::function<void()> action, std::string label = {}, int fontSize = 28);
// Places an object relative to its parent's centre.
void Place(GameObject* object, Placement placement);

// A click action that calls method on component (with the given arguments, kept by value) while the component
// lives: it holds a weak handle, so a click that arrives after the component has gone does nothing.
template<class C, class... Params, class... Args>
std::function<void()> ActionOn(C* component, void (C::*method)(Params...), Args... args)
{
    Handle<C> handle(component);
    return [handle, method, args...] {
        if(C* c = handle.Get())
            (c->*method)(args...);
    };
}

} // namespace crypta
