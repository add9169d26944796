#pragma once
namespace crypta {

// The builder of the home scene, the room where the player mines.

class Engine;
class GameObject;
class Scene;

// "Home": the room with the home's items, the tap area ("TapArea") and the two mining buttons, money, energy
// and home level, the crypta list with its information popup ("CryptaInfo"), the coin drop ("Emitter"), and the
// navigation (bank; the screens still to come open a "coming soon" notice).
void BuildHomeScene(Engine& engine, Scene& scene);

// The room's background: the largest picture of the first screens, so the preload scene asks for it to be
// decoded ahead while the title shows.
inline constexpr const char* roomBackground = "Images/Room/room_bg";

// A scroll view at the placement under parent whose content (returned, named contentName) grows downwards with
// its rows, laid out top to bottom with the given spacing.
GameObject* MakeScrollList(GameObject* parent, const char* viewName, const char* contentName, float x, float y,
                           float width, float height, float spacing);

} // namespace crypta
