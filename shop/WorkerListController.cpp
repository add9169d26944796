/*
 * Fills the workers screen with a card for each hired worker and carries out the hire. The hire
 * button rests on two cached values: newWorkerPrice, and hireOffered, which UpdateHireButton
 * derives from that price and the player's money and PressHire obeys. After Start has drawn
 * everything, two timers refresh buttons and amounts, while the item purchase event redraws the
 * cards in full. Cards are held by handle, so one that no longer exists is skipped.
 */
#include "shop/WorkerListController.h"

#include "catalogues/WorkerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "market/CryptaListController.h"
#include "shop/PopupSelectUpgradeItemController.h"
#include "shop/ShopText.h"
#include "shop/WorkerController.h"
#include "staff/ItemPurchase.h"
#include "staff/WorkerHire.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

void WorkerListController::OnEnable()
{
    // The hire button shows and compares this cached price, so it has to be read before the first
    // drawing; later only a hire replaces it.
    newWorkerPrice = GetNewWorkerPrice();
}

void WorkerListController::Start()
{
    DrawWorkerList();
    UpdateTotalWorkersAmount();
    UpdateTotalMinedAmount();
    InvokeRepeating([this] {
        UpdatePanelButtons();
        UpdateTotalMinedAmount();
    }, buttonsRefreshSeconds, buttonsRefreshSeconds);
    InvokeRepeating([this] { UpdateMinedOnCards(); }, minedRefreshSeconds, minedRefreshSeconds);
    // The listener holds a handle instead of this, so a call that comes after the list is gone
    // finds nothing and returns.
    Handle<WorkerListController> self(this);
    purchaseListener = ItemPurchase::onWorkerItemBought.AddListener([self](int, int) {
        WorkerListController* list = self.Get();
        if(!list)
            return;
        GameObject* popupObject = list->popupSelectUpgradeItem.Get();
        if(auto* popup = popupObject ? popupObject->GetComponent<PopupSelectUpgradeItemController>() : nullptr)
            popup->ClosePopup();
        // The upgrade-all option may have raised other workers too.
        for(const Handle<WorkerController>& card : list->cards)
            if(WorkerController* c = card.Get())
                c->UpdateWorkerData();
        // The purchase spent money, so the hire button may have to dim now instead of at the next
        // timed refresh.
        list->UpdatePanelButtons();
    });
}

void WorkerListController::OnDestroy()
{
    purchaseListener.Reset();
}

double WorkerListController::GetNewWorkerPrice()
{
    return WorkerHire::GetNewWorkerPrice();
}

void WorkerListController::AddCard(int workerId)
{
    GameObject* object = GetEngine().Instantiate(cardTemplate, GetGameObject());
    WorkerController* card = object ? object->GetComponent<WorkerController>() : nullptr;
    if(!card)
        return;
    // Has to be set by the time the card's Start runs, because a card without a worker draws none
    // of its data.
    card->worker = WorkerData::GetWorker(workerId);
    card->list = Handle<WorkerListController>(this);
    cards.emplace_back(card);
}

void WorkerListController::DrawWorkerList()
{
    Engine& engine = GetEngine();
    // Checked before the old cards are destroyed, so a missing template leaves the list as it was.
    if(!engine.GetResources().FindTemplate(cardTemplate))
    {
        Log::Error("WorkerListController: no card template \"" + std::string(cardTemplate) + "\"");
        return;
    }
    for(GameObject* card : GetGameObject()->GetChildren())
        engine.Destroy(card);
    cards.clear();
    const int hired = WorkerData::GetWorkersAmount();
    if(GameObject* note = youDontHaveWorkers.Get())
        note->SetActive(hired == 0);
    // Worker numbers start at 1: with 3 hired, the cards show workers 1, 2 and 3. Number 0 is the
    // home and gets no card.
    for(int n = 1; n <= hired; ++n)
        AddCard(n);
    UpdateHireButton();
}

void WorkerListController::UpdateTotalWorkersAmount()
{
    ShopText::SetParameter(totalWorkers.Get(), "workeramount", std::to_string(WorkerData::GetWorkersAmount()));
}

void WorkerListController::UpdateTotalMinedAmount()
{
    ShopText::SetParameter(totalMined.Get(), "totalmined", Util::FormatNumber(WorkerData::GetTotalWorkerMined()));
}

void WorkerListController::UpdateHireButton()
{
    GameObject* button = hireNewWorkerBtn.Get();
    if(!button)
        return;
    // Asked separately from the price, because GetNewWorkerPrice returns 0 when nobody can be
    // hired and a price of 0 would pass as affordable.
    if(!WorkerHire::IsNewWorkerAvailable())
    {
        button->SetActive(false);
        hireOffered = false;
        return;
    }
    button->SetActive(true);
    ShopText::SetText(button->FindChild("Price"), Util::FormatNumber(newWorkerPrice) + "$");
    GameDataController* keeper = GameDataController::engine;
    // Money equal to the price is enough: 500 covers a price of 500. PressHire uses this result
    // until the next refresh.
    hireOffered = keeper && keeper->GetPlayerMoney() >= newWorkerPrice;
    ShopText::SetPicture(button, hireOffered ? "Images/hire_btn" : "Images/hire_btn_inactive");
}

void WorkerListController::UpdatePanelButtons()
{
    UpdateHireButton();
    for(const Handle<WorkerController>& card : cards)
        if(WorkerController* c = card.Get())
            c->UpdateUpgradeBtn();
}

void WorkerListController::UpdateMinedOnCards()
{
    for(const Handle<WorkerController>& card : cards)
        if(WorkerController* c = card.Get())
            c->UpdateMinedData();
}

void WorkerListController::PressHire()
{
    if(hireOffered)
        HireNewWorker();
    else
        PopupCantHireNewWorker();
}

void WorkerListController::HireNewWorker()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper || !WorkerHire::IsNewWorkerAvailable())
        return;
    if(keeper->GetPlayerMoney() < newWorkerPrice)
    {
        // The money fell since the button was drawn: the hire would take it below zero.
        UpdateHireButton();
        PopupCantHireNewWorker();
        return;
    }
    GameSoundsController::PlayClick();
    // Charges the price the button showed and returns the price of the following hire. The steps
    // below depend on it being done: the roster has grown, the money has dropped and the cached
    // price is new.
    newWorkerPrice = WorkerHire::HireWorkerForPrice(newWorkerPrice);
    if(GameObject* note = youDontHaveWorkers.Get())
        note->SetActive(false);
    // The newest worker's number equals the new count: going from 4 to 5 hired adds the card of
    // worker 5, and the existing cards stay.
    AddCard(WorkerData::GetWorkersAmount());
    UpdatePanelButtons();
    UpdateTotalWorkersAmount();
    if(GameObject* coins = cryptaList.Get())
        if(auto* shown = coins->GetComponent<CryptaListController>())
            shown->DrawCryptaList();
}

void WorkerListController::PopupCantHireNewWorker()
{
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickFailure();
    GameObject* popup = popupCantHireNewWorker.Get();
    if(!popup)
        return;
    // Without an overlay in the scene the popup is switched on directly, so the player still gets
    // the message.
    if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
        overlay->ShowPopup(popup);
    else
        popup->SetActive(true);
}

} // namespace crypta
