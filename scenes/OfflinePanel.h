#pragma once
namespace crypta {

// The offline earnings panel every game scene carries, and the template of its rows.

class Engine;
class GameObject;
class OfflineMiningController;

// Under canvas: "OfflineMining" (always active, carries the OfflineMiningController, so that focus regains reach
// it) and the hidden panel "OfflinePanel": a dimmed backdrop that takes every click behind it, the frame with the
// title, the rows of the haul ("MinedList"), the collect button "OfflineCollectBtn", the double button
// "OfflineDoubleBtn" and the close button "OfflineCloseBtn"; the back key closes it too.
//
// The double button stays hidden until the scene has a reward dispatcher to pay the doubled haul: the reward
// screens (MakeRewardDispatcher) show it.
//
// Call it before the scene's overlay is made, so popups lifted into the overlay still come above the panel.
OfflineMiningController* MakeOfflineMiningPanel(GameObject* canvas);

// "prefabs/MinedCoin": one row of the panel, the crypta's picture ("Coin") and the amount ("AmountText"),
// carrying a MinedCoinsController.
void RegisterOfflineMiningTemplates(Engine& engine);

} // namespace crypta
