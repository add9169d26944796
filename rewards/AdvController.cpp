#include "rewards/AdvController.h"

#include "batteries/BatteryStock.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AdManager.h"
#include "rewards/PopupAdvRewardController.h"
#include "staff/ItemPurchase.h"
#include "rewards/BoostModeController.h"
#include "rewards/DroppingGiftController.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "state/Util.h"
#include "ui/InterfaceController.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace crypta {

namespace {

std::string AmountText(double amount)
{
    return "x " + Util::FormatNumber(amount);
}

// The ad service, or nullptr with a message: without it no ad can be asked for.
AdManager* Ads()
{
    AdManager* ads = AdManager::instance;
    if(!ads)
        Log::Warning("AdvController: the game has no ad service; no ad is shown");
    return ads;
}

} // namespace

void AdvController::OnCreate()
{
    // The scene just made is the one shown: its dispatcher takes over from the last scene's.
    CurrentSession().Get<State>().current = this;
    interstitialListener = ItemPurchase::onInterstitialItemPurchased.AddListener([this](int) {
        PlayInterstitialItemPurchased();
    });
}

void AdvController::Start()
{
    UpdateCryptaLogo();
    if(GetEngine().ActiveSceneName() == SceneNames::home)
        CheckGiftDroppingTime();
}

// ---- the dropping gift ----

void AdvController::CheckGiftDroppingTime()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    std::optional<DateTime> last = DateTimeText::Parse(keeper->GetGiftDropLastTime());
    if(!last)
        return;   // drops are off
    long elapsed = std::max<long>(
        0, static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(GetEngine().GetClock().UtcNow() - *last)
                                 .count()));
    int interval = std::max(1, keeper->GetDropGiftRepeatInterval());
    if(elapsed >= interval)
    {
        DropNow();
        PrepareNewGift();
        return;
    }
    StopDropGift();
    dropWait = StartRoutine(DropGiftIE(static_cast<double>(interval - elapsed)));
}

void AdvController::DropNow()
{
    if(DroppingGiftController* box = droppingGift.Get())
        box->DropGift();
}

Routine AdvController::DropGiftIE(double waitTime)
{
    co_await Wait{waitTime};
    DropNow();
    PrepareNewGift();
}

void AdvController::PrepareNewGift()
{
    if(GameDataController* keeper = GameDataController::engine)
        keeper->SetGiftDropLastTimeAsNow();
    ScheduleNewGiftDrop();
}

void AdvController::ScheduleNewGiftDrop()
{
    StopDropGift();
    GameDataController* keeper = GameDataController::engine;
    int interval = keeper ? std::max(1, keeper->GetDropGiftRepeatInterval()) : 60;
    dropWait = StartRoutine(DropGiftIE(static_cast<double>(interval)));
}

void AdvController::StopDropGift()
{
    if(dropWait)
        StopRoutine(dropWait);
    dropWait = 0;
}

void AdvController::OnDestroy()
{
    if(State& state = CurrentSession().Get<State>(); state.current == this)
        state.current = nullptr;
}

// ---- ads ----

void AdvController::PlayDoubleMiningAdv(const CryptaAmounts& offlineMined)
{
    offlineMinedCryptaList = offlineMined;
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(AdManager::DoubleMining, [self = Handle<AdvController>(this)] {
            if(AdvController* c = self.Get())
                c->ShowRewardPopup("doublemining");
        }, {}, {}, false);
}

void AdvController::PlayFreeMoneyAdv(double newFreeMoneyAmount)
{
    freeMoneyAmount = newFreeMoneyAmount;
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(AdManager::FreeMoney, [self = Handle<AdvController>(this)] {
            if(AdvController* c = self.Get())
                c->ShowRewardPopup("free_money");
        });
}

void AdvController::PlayFreeEnergyAdv(double newFreeEnergyAmount)
{
    freeEnergyAmount = newFreeEnergyAmount;
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(AdManager::FreeEnergy, [self = Handle<AdvController>(this)] {
            if(AdvController* c = self.Get())
                c->ShowRewardPopup("free_energy");
        });
}

void AdvController::PlayRandomGiftAdv()
{
    Handle<AdvController> self(this);
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(
            AdManager::RandomGift,
            [self] {
                if(AdvController* c = self.Get())
                    c->ShowRewardPopup("randomreward");
            },
            {},
            [self] {
                if(AdvController* c = self.Get())
                    c->PrepareRandomGiftAdv();
            },
            false);
}

void AdvController::PlayDroppingGiftAdv()
{
    // Its close loads the dropping gift's own placement again (not the gift popup's), so that the next box that
    // falls has its ad ready.
    Handle<AdvController> self(this);
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(
            AdManager::DroppingGift,
            [self] {
                if(AdvController* c = self.Get())
                    c->ShowRewardPopup("randomreward");
            },
            {},
            [self] {
                if(AdvController* c = self.Get())
                    c->PrepareDroppingGiftAdv();
            },
            false);
}

void AdvController::PlayAdWatchPoint()
{
    Handle<AdvController> self(this);
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(
            AdManager::AdWatchPoint,
            [self] {
                if(AdvController* c = self.Get())
                    c->ShowRewardPopup("ad_watch_point");
            },
            {},
            [self] {
                if(AdvController* c = self.Get())
                    c->PrepareAdWatchPoint();
            },
            false);
}

void AdvController::PlayAdForDiscount(std::function<void()> rewardSuccess)
{
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(AdManager::DiscountForAdWatching, std::move(rewardSuccess));
}

void AdvController::PlayBoostModeAdv()
{
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(AdManager::BoostMode, [self = Handle<AdvController>(this)] {
            if(AdvController* c = self.Get())
                c->EnableBoostMode();
        });
}

void AdvController::EnableBoostMode()
{
    if(BoostModeController* boost = boostModeController.Get())
        boost->StartBoostMode();
    else
        Log::Warning("AdvController: this scene has no boost button; the boost is not started");
}

void AdvController::PlayInterstitialItemPurchased()
{
    AdManager* ads = Ads();
    if(!ads)
        return;
    if(ads->IsInterstitialAdReady(AdManager::ItemPurchase))
    {
        ads->ShowInterstitialAd(AdManager::ItemPurchase);
        return;
    }
    ads->PreloadInterstitialAd(AdManager::ItemPurchase, [] {
        if(AdManager* loaded = AdManager::instance)
            loaded->ShowInterstitialAd(AdManager::ItemPurchase);
    });
}

void AdvController::PlayInstantUpgradeAdv(int batteryLevel)
{
    Handle<AdvController> self(this);
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(
            AdManager::InstantUpgrade,
            [self, batteryLevel] {
                if(AdvController* c = self.Get())
                    c->InstantUpgradeFinished(batteryLevel);
            },
            {},
            [self] {
                if(AdvController* c = self.Get())
                    c->PrepareInstantUpgradeAdv();
            },
            false);
}

void AdvController::PlayInstantRemoveAdv(int itemLevel)
{
    Handle<AdvController> self(this);
    if(AdManager* ads = Ads())
        ads->ShowRewardedAd(
            AdManager::InstantRemove,
            [self, itemLevel] {
                if(AdvController* c = self.Get())
                    c->InstantRemoveFinished(itemLevel);
            },
            {},
            [self] {
                if(AdvController* c = self.Get())
                    c->PrepeareInstantRemoveAdv();
            },
            false);
}

void AdvController::InstantUpgradeFinished(int batteryLevel)
{
    // The stock keeps the end times and tells the shown lists; a finished upgrade also moves batteries, so the
    // whole speed-up is one group of writes.
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    auto group = keeper->Transaction();
    BatteryStock::InstantUpgradeFinished(batteryLevel);   // says itself when no upgrade of the level runs
    group.Commit();
}

void AdvController::InstantRemoveFinished(int itemLevel)
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    auto group = keeper->Transaction();
    BatteryStock::InstantRemoveFinished(itemLevel);
    group.Commit();
}

void AdvController::PrepareInstantUpgradeAdv()
{
    if(AdManager* ads = Ads())
        ads->PreloadRewardedAd(AdManager::InstantUpgrade);
}

void AdvController::PrepeareInstantRemoveAdv()
{
    if(AdManager* ads = Ads())
        ads->PreloadRewardedAd(AdManager::InstantRemove);
}

void AdvController::PrepareDroppingGiftAdv()
{
    if(AdManager* ads = Ads())
        ads->PreloadRewardedAd(AdManager::DroppingGift);
}

void AdvController::PrepareRandomGiftAdv()
{
    if(AdManager* ads = Ads())
        ads->PreloadRewardedAd(AdManager::RandomGift);
}

void AdvController::PrepareAdWatchPoint()
{
    if(AdManager* ads = Ads())
        ads->PreloadRewardedAd(AdManager::AdWatchPoint);
}

// ---- rewards ----

double AdvController::EnergyReward(double activeCrystals)
{
    double energy = activeCrystals / 100.;
    // 10.1, not 10: below ten the reward jumps just above it.
    return energy < 10. ? minimumEnergyReward : energy;
}

double AdvController::MoneyReward(double money)
{
    return std::max(money / 100., minimumMoneyReward);
}

double AdvController::FreeCryptaReward() const
{
    const Crypta* crypta = CryptaData::FindCoinData(freeCryptaLogoIndex);
    double mining = crypta ? crypta->GetPlayerMining() : 0.;
    return std::max(rewardMultiplicator * mining, minimumFreeCrypta);
}

void AdvController::UpdateCryptaLogo()
{
    int best = 1;
    for(const auto& [index, mined] : *MiningData::miningCoins)
        if(mined)
            best = std::max(best, index);
    freeCryptaLogoIndex = best;
}

void AdvController::GiveFreeGift()
{
    ShowRewardPopup("randomreward");
}

void AdvController::ClearRows()
{
    GameObject* list = rewardList.Get();
    if(!list)
        return;
    for(GameObject* row : list->GetChildren())
        GetEngine().Destroy(row);
}

GameObject* AdvController::AddRow(const std::string& templatePath, const std::string& amountText)
{
    GameObject* list = rewardList.Get();
    if(!list)
        return nullptr;
    GameObject* row = GetEngine().Instantiate(templatePath, list);
    if(!row)
        return nullptr;
    if(GameObject* amount = row->FindChild("Amount"))
        if(Text* text = amount->GetComponent<Text>())
            text->text = amountText;
    return row;
}

void AdvController::AddCryptaRow(int cryptaIndex, double amount)
{
    GameObject* row = AddRow(cryptaRowTemplate, AmountText(amount));
    if(!row)
        return;
    const Crypta* crypta = CryptaData::FindCoinData(cryptaIndex);
    if(GameObject* logo = row->FindChild("Logo"); logo && crypta)
    {
        if(Image* image = logo->GetComponent<Image>())
            image->SetPicture("Images/CryptaAdv/logo_" + crypta->GetCode());
        logo->SetActive(true);
    }
}

void AdvController::ShowPopup()
{
    if(PopupAdvRewardController* popup = rewardPopup.Get())
        popup->Show();
}

void AdvController::RefreshCrystals()
{
    if(InterfaceController* ui = interfaceController.Get())
        ui->UpdateCrystalsAmount();
}

void AdvController::SyncStore()
{
    GetEngine().Settings().Save();
}

void AdvController::CreditEnergy(double amount)
{
    if(GameDataController* keeper = GameDataController::engine)
    {
        auto group = keeper->Transaction();
        keeper->UpdatePlayerActiveCrystalsBy(amount);
        group.Commit();
    }
    RefreshCrystals();
    AddRow(energyRowTemplate, AmountText(amount));
}

void AdvController::CreditMoney(double amount)
{
    if(GameDataController* keeper = GameDataController::engine)
    {
        auto group = keeper->Transaction();
        keeper->UpdatePlayerMoneyBy(amount);
        group.Commit();
    }
    AddRow(moneyRowTemplate, AmountText(amount) + " $");
}

void AdvController::CreditFreeCrypta()
{
    double amount = FreeCryptaReward();
    CryptaData::UpdateCryptaAmount(freeCryptaLogoIndex, amount);
    if(GameDataController* keeper = GameDataController::engine)
    {
        auto group = keeper->Transaction();
        CryptaData::SaveCryptaMiningData();
        group.Commit();
    }
    if(MiningEngineController* miner = MiningEngineController::miner)
        miner->UpdateCryptaOnScreen(freeCryptaLogoIndex);
    AddCryptaRow(freeCryptaLogoIndex, amount);
}

void AdvController::ShowRewardPopup(std::string_view type, int draw)
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("AdvController: no game state keeper; the reward \"" + std::string(type) + "\" is not credited");
        return;
    }
    if(type == "ad_watch_point")
    {
        // Credited before the rows are cleared, as the watch point is what the popup then lists.
        {
            auto group = keeper->Transaction();
            keeper->IncreaseAdWatchPointsBy(1);
            group.Commit();
        }
        ClearRows();
        AddRow(watchPointRowTemplate, "x 1");
        if(onWatchPointsChanged)
            onWatchPointsChanged();
        ShowPopup();
        return;
    }
    ClearRows();
    if(type == "freecrypta")
        CreditFreeCrypta();
    else if(type == "doublemining")
    {
        if(offlineMinedCryptaList.empty())
        {
            // A second payout of one haul (a repeated reward callback): it was paid already.
            Log::Warning("AdvController: the offline haul was already collected; nothing more is credited");
            return;
        }
        CryptaAmounts haul = std::move(offlineMinedCryptaList);
        offlineMinedCryptaList.clear();
        std::map<int, double> ordered;   // in crypta order, each crypta once
        for(const auto& [index, amount] : haul)
            ordered[index] += amount;
        MiningEngineController* miner = MiningEngineController::miner;
        for(const auto& [index, amount] : ordered)
        {
            CryptaData::UpdateCryptaAmount(index, amount * 2.);
            if(miner)
                miner->UpdateCryptaOnScreen(index);
            AddCryptaRow(index, amount * 2.);
        }
        // The doubled amounts and the new last played time reach the store together: saved amounts without the
        // time would pay the haul again at the next start.
        {
            auto group = keeper->Transaction();
            CryptaData::SaveCryptaMiningData();
            GameDataController::SetIsOfflineMiningCollected(true);
            keeper->SetLastPlayedTime();
            group.Commit();
        }
        SyncStore();
    }
    else if(type == "free_money")
        CreditMoney(freeMoneyAmount);
    else if(type == "free_energy")
        CreditEnergy(freeEnergyAmount);
    else
    {
        int r = draw >= 0 && draw < 100 ? draw : GetEngine().GetRandom().Range(0, 100);
        if(r < 35)
            CreditEnergy(EnergyReward(keeper->GetPlayerActiveCrystals()));
        else if(r < 70)
            CreditMoney(MoneyReward(keeper->GetPlayerMoney()));
        else
            CreditFreeCrypta();
    }
    ShowPopup();
}

bool AdvController::ClaimGift(const AdGift& adGift)
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return false;
    if(adGift.price < 0 || keeper->GetAdWatchPoints() < adGift.price)
    {
        // The gift popup only offers what the player can pay; a claim beyond the balance (a double press, a
        // changed offer) would leave the points below zero.
        Log::Warning("AdvController: not enough watch points for the gift \"" + adGift.name + "\"; nothing claimed");
        return false;
    }
    ClearRows();
    bool cryptaChanged = false;
    {
        auto group = keeper->Transaction();
        keeper->DecreaseAdWatchPointsBy(adGift.price);
        const std::string& type = adGift.type;
        if(type == "coin" || type == "bitcoin")
        {
            int index = type == "bitcoin" ? 1 : adGift.cryptaIndex;
            if(CryptaData::FindCoinData(index))
            {
                CryptaData::UpdateCryptaAmount(index, adGift.value);
                CryptaData::SaveCryptaMiningData();
                cryptaChanged = true;
                if(MiningEngineController* miner = MiningEngineController::miner)
                    miner->UpdateCryptaOnScreen(index);
            }
            else
                Log::Warning("AdvController: the gift names no crypta " + std::to_string(index) +
                             "; it credits nothing");
        }
        else if(type == "yellow_energy")
            keeper->UpdatePlayerActiveCrystalsBy(adGift.value);
        else if(type == "blue_energy")
            keeper->UpdatePlayerPassiveCrystalsBy(adGift.value);
        else if(type == "money")
            keeper->UpdatePlayerMoneyBy(adGift.value);
        else if(type == "ad_watch")
            keeper->IncreaseAdWatchPointsBy(static_cast<int>(adGift.value));
        group.Commit();
    }
    SyncStore();
    if(adGift.type == "yellow_energy")
        RefreshCrystals();
    if(cryptaChanged)
    {
        MiningData::UpdateMiningCoinsList();
        if(onCryptaAmountsChanged)
            onCryptaAmountsChanged();
    }
    if(onWatchPointsChanged)
        onWatchPointsChanged();
    if(GameObject* row = AddRow(giftRowTemplate, AmountText(adGift.value)))
        if(GameObject* logo = row->FindChild("Logo"))
            if(Image* image = logo->GetComponent<Image>())
            {
                image->SetPicture(adGift.logo);
                image->SetNativeSize();
            }
    ShowPopup();
    return true;
}

} // namespace crypta
