#pragma once
// The builders of the item shop and workers scenes and of their row and card templates.

namespace crypta {

class Engine;
class GameObject;
class InterfaceController;
class Scene;

// "Shop": the home's 52 items as tiles, the details panel "ItemData" with "BuyBtn", the buy-previous-items check box
// and the not-enough-money popup, opened as a panel over the overlay; its close button goes back home.
void BuildShopScene(Engine& engine, Scene& scene);
// "Workers": the hired workers' cards, their count and total, the hire button, the upgrade-all check box, the
// cannot-hire popup and the worker's item popup "PopupSelectUpgradeItem".
void BuildWorkersScene(Engine& engine, Scene& scene);
// The bonus mining list "BonusCryptaList" with the step choice ("Step1Btn", "Step10Btn") in a hidden popup
// "BonusMiningPopup" under holder, closed through the interface's overlay ("BonusMiningCloseBtn").
GameObject* MakeBonusMiningPopup(GameObject* holder, InterfaceController* interface);
// The same list and step choice filling a tab's content of the upgrade shop.
void MakeBonusMiningTab(GameObject* content);
// The hidden reset popup "PopupResetGame" under holder: the live crystal numbers, "ResetConfirmBtn" (the interface's
// ResetGame) and "ResetCancelBtn". reviewPopup (the review request, may be null) is shown over it each time it
// opens while the player may still be asked for a review.
GameObject* MakeResetPopup(GameObject* holder, InterfaceController* interface, GameObject* reviewPopup);
// The reset's numbers and "ResetConfirmBtn" filling a tab's content of the upgrade shop, with the same review
// request.
void MakeResetTab(GameObject* content, InterfaceController* interface, GameObject* reviewPopup);
// "prefabs/Item" (a shop tile), "prefabs/ItemCoin" (a coin line of the details panel), "prefabs/Worker" (a card),
// "prefabs/BonusCryptaNew" (a bonus mining row).
void RegisterShopTemplates(Engine& engine);

} // namespace crypta
