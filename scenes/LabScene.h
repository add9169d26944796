#pragma once
namespace crypta {

// The builder of the lab scene and of the templates of its lists.

class Engine;
class Scene;

// "Lab": the lab panel over the overlay with four tabs (batteries, the home's items with their battery slots,
// coolers, battery sets), its popups, and the close button back home.
void BuildLabScene(Engine& engine, Scene& scene);

// The rows and lines of the lab's lists: "prefabs/BatteryRow", "prefabs/InsertedItem", "prefabs/MiningCoin",
// "prefabs/InsertBattery", "prefabs/IncreaseCoin".
void RegisterLabTemplates(Engine& engine);

} // namespace crypta
