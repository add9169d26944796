#pragma once
// The reward dispatcher of a game scene: every reward an ad or a gift pays, credited to the saved game and listed
// in the reward popup.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SessionState.h"
#include "services/RewardDispatcher.h"
#include "state/AdGifts.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace crypta {

class GameObject;
class BoostModeController;
class DroppingGiftController;
class InterfaceController;
class PopupAdvRewardController;

// One per game scene that offers ads, on the scene object "Adv". Each Play… operation chooses its placement and
// asks the ad service (AdManager) for a rewarded ad; only when the ad pays does the controller credit the reward.
// Every credit of one reward reaches the saved game as one group of writes and, when something moved (the
// doubled haul, a claimed gift), the store is synced at once, so that a crash can neither lose a paid reward nor
// pay it twice.
//
// The game's RewardDispatcher service (AdvDispatcher) forwards to the controller of the shown scene
// (`current`); a scene without one credits nothing and says so in the log.
class AdvController : public Component {
public:
    static constexpr double rewardMultiplicator = 100.;
    static constexpr double minimumFreeCrypta = 500.;
    static constexpr double minimumEnergyReward = 10.1;
    static constexpr double minimumMoneyReward = 200000.;

    struct State {
        AdvController* current = nullptr;
    };
    static constexpr SessionPointer<State, &State::current> current{};

    Handle<PopupAdvRewardController> rewardPopup;
    Handle<GameObject> rewardList;   // one row per reward received
    Handle<InterfaceController> interfaceController;
    Handle<DroppingGiftController> droppingGift;   // the falling box (the home only)
    Handle<BoostModeController> boostModeController;   // the boost button, where the scene has one
    // Row templates: crypta ("Logo" hidden, "Amount"), money, energy and watch point ("Amount"), gift ("Logo",
    // "Amount").
    std::string cryptaRowTemplate = "prefabs/RewardCryptaRow";
    std::string moneyRowTemplate = "prefabs/RewardMoneyRow";
    std::string energyRowTemplate = "prefabs/RewardEnergyRow";
    std::string watchPointRowTemplate = "prefabs/RewardWatchPointRow";
    std::string giftRowTemplate = "prefabs/RewardGiftRow";

    // The last offers, kept until the next replaces them. The haul is paid once: it is emptied when credited.
    CryptaAmounts offlineMinedCryptaList;
    double freeMoneyAmount = 0.;
    double freeEnergyAmount = 0.;
    int freeCryptaLogoIndex = 1;

    // Called after a gift was claimed or a watch point earned, to redraw the ad-gift popup.
    std::function<void()> onWatchPointsChanged;
    // Called after a crypta gift, to redraw the crypta list.
    std::function<void()> onCryptaAmountsChanged;

    // Listens for the purchases of room items above 3 (the interstitial) while it lives.
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // ---- ads ----
    void PlayDoubleMiningAdv(const CryptaAmounts& offlineMined);
    void PlayFreeMoneyAdv(double newFreeMoneyAmount);
    void PlayFreeEnergyAdv(double newFreeEnergyAmount);
    void PlayRandomGiftAdv();
    void PlayDroppingGiftAdv();
    void PlayAdWatchPoint();
    void PlayAdForDiscount(std::function<void()> rewardSuccess);
    // The boost ad; when it pays, EnableBoostMode.
    void PlayBoostModeAdv();
    void EnableBoostMode();
    // After the purchase of a room item above 3: the interstitial, at once when loaded, else as soon as it loads.
    void PlayInterstitialItemPurchased();

    // The battery speed-ups: half the time left of a running upgrade or removal, or the end under a minute.
    void PlayInstantUpgradeAdv(int batteryLevel);
    void PlayInstantRemoveAdv(int itemLevel);
    void InstantUpgradeFinished(int batteryLevel);
    void InstantRemoveFinished(int itemLevel);
    void PrepareInstantUpgradeAdv();
    void PrepeareInstantRemoveAdv();

    void PrepareDroppingGiftAdv();
    void PrepareRandomGiftAdv();
    void PrepareAdWatchPoint();

    // ---- rewards ----
    // The free gift: a random reward without an ad.
    void GiveFreeGift();
    // Credits one reward kind ("doublemining", "free_money", "free_energy", "ad_watch_point", "freecrypta"; any
    // other text is a random reward) and shows the popup. `draw` is the random reward's number 0..99 (drawn from
    // the game's random source when absent).
    void ShowRewardPopup(std::string_view type = "randomreward", int draw = -1);
    // Takes the gift's price in watch points and credits it ("coin", "yellow_energy", "blue_energy", "money",
    // "ad_watch", "bitcoin"; any other type credits nothing but still costs its price and shows its row). False,
    // with nothing taken or given, when the player has fewer points than the price.
    bool ClaimGift(const AdGift& adGift);
    // ---- the dropping gift (the home) ----
    // Drops are on once a last drop time is saved (the tutorial saves the first). A drop is due when the saved
    // interval has passed since the last; then it falls at once, else the wait for it starts. At most one wait
    // runs. A last drop time in the future (a clock set back) counts as a drop just now.
    void CheckGiftDroppingTime();
    void ScheduleNewGiftDrop();
    void PrepareNewGift();
    void StopDropGift();

    // freeCryptaLogoIndex: the largest crypta index being mined, 1 when none is above 1.
    void UpdateCryptaLogo();

    // What the random reward and the offers pay.
    static double EnergyReward(double activeCrystals);
    static double MoneyReward(double money);
    double FreeCryptaReward() const;

private:
    void ClearRows();
    GameObject* AddRow(const std::string& templatePath, const std::string& amountText);
    void AddCryptaRow(int cryptaIndex, double amount);
    void ShowPopup();
    void CreditEnergy(double amount);
    void CreditMoney(double amount);
    void CreditFreeCrypta();
    void RefreshCrystals();
    void SyncStore();
    void DropNow();
    Routine DropGiftIE(double waitTime);

    RoutineId dropWait = 0;

    Connection interstitialListener;
};

} // namespace crypta
