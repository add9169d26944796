#pragma once
namespace crypta {

// The builder of the upgrade scene and of its row template.

class Engine;
class Scene;

// "Upgrade": the upgrade shop panel over the overlay with three tabs (the game upgrades first), its popups, and
// the close button back home.
void BuildUpgradeScene(Engine& engine, Scene& scene);

// The game upgrade row "prefabs/GameUpgradeNew".
void RegisterUpgradeTemplates(Engine& engine);

} // namespace crypta
