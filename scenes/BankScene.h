#pragma once
namespace crypta {

// The builder of the bank scene, where the player sells mined cryptas.

class Engine;
class Scene;

// "Bank": the selling list with a sell button per crypta, sell all, the auto-sale choice and the boost price
// mark, opened as a panel over the overlay; its close button goes back home.
void BuildBankScene(Engine& engine, Scene& scene);

} // namespace crypta
