/*
 * Shows one crypta's bonus mining upgrade as a shop row and buys it on a click.
 * UpdateBonusCryptaData fills the texts, bars and moving label from the crypta's level and
 * multiplicator, then calls Update, which picks the button to show through ShowAffordable. The
 * step chooses between a ten-level purchase and a single one in the price, the gain and the
 * amounts offered. After a purchase, spent blocks this row from buying again and the list is drawn
 * anew.
 */
#include "shop/BonusCryptaControllerNew.h"

#include "economy/Crypta.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "i18n/LocalizationManager.h"
#include "shop/BonusCryptaListController.h"
#include "shop/ShopText.h"
#include "state/GameDataController.h"
#include "state/NumberText.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"
#include "upgrades/BonusMiningUpgrade.h"

#include <algorithm>
#include <cmath>

namespace crypta {

namespace {
// One level of multiplicator mines this much of a coin per step.
constexpr double baseAmount = 1.3;

void Fill(GameObject* bar, double amount)
{
    if(Image* image = bar ? bar->GetComponent<Image>() : nullptr)
        image->SetFillAmount(static_cast<float>(std::clamp(amount, 0., 1.)));
}
}

// Ten levels add (level+1) + ... + (level+10) = 10 * level + 55 multiplicators: at level 1 that is
// 65 * 1.3 = 84.5, shown as 84. Any other step counts as one level, and takes the current
// multiplicator from the next level's: at level 1 with multiplicator 2, (2 * 3 / 2 + 1) - 2 = 2, a
// gain of 2.6.
std::string BonusCryptaControllerNew::GainText(double level, double multiplicator, int step)
{
    double gain;
    if(step == 10)
        gain = std::nearbyint((level * 10. + 55.) * baseAmount);   // halves to the even neighbour
    else
        gain = std::round((((level + 1.) * (level + 2.) / 2. + 1.) * baseAmount - multiplicator * baseAmount) * 100.) /
               100.;
    return "+ " + NumberText::Format(gain);
}

void BonusCryptaControllerNew::UpdateBonusCryptaData()
{
    if(!crypta)
        return;
    const BonusMining& bonus = crypta->GetBonusMining();
    const double n = bonus.GetLevel();
    const double m = bonus.GetMultiplicator();
    if(GameObject* picture = icon.Get())
    {
        picture->SetActive(true);
        ShopText::SetPicture(picture, crypta->GetPicturePath());
    }
    ShopText::SetText(nameText.Get(), LocalizationManager::GetTranslationText("MINING_OF") + " " +
                                          ShopText::UpperCase(crypta->GetName()));
    ShopText::SetText(curProgress.Get(), NumberText::Format(m * baseAmount));
    ShopText::SetParameter(levelText.Get(), "upgrademiningamount", NumberText::Format(n + 1.));
    // Green runs one hundredth ahead of blue: level 20 fills 0.26 and 0.25. Blue is full at level
    // 95, where the label stops as well; Fill clamps anything beyond.
    Fill(progressBlue.Get(), n * 0.01 + 0.05);
    Fill(progressGreen.Get(), n * 0.01 + 0.06);
    if(GameObject* label = progressLabel.Get())
    {
        // The home position is taken once, before the first move; taking it on every refresh would
        // add the shift again and again.
        if(!labelHomeKnown)
        {
            labelHome = {label->rect.localPosition.x, label->rect.localPosition.y};
            labelHomeKnown = true;
        }
        // The label rides along the bar, a little further with every level, and stops at its end.
        const float along = static_cast<float>(std::min(n, 95.)) * labelStepPerLevel;
        label->rect.localPosition.x = labelHome.x + along;
        label->rect.localPosition.y = labelHome.y + static_cast<float>(std::min(n, 95.) * 0.05);
        ShopText::SetText(label, GainText(n, m, step));
    }
    ShopText::SetText(priceText.Get(), Util::FormatNumber(BonusMiningUpgrade::GetStepPrice(crypta->GetIndex(), step)) +
                                           " $");
    // These are multiplicators, not coins, so baseAmount is left out: level 3 offers 85 for ten
    // levels and 4 otherwise.
    const std::string offered = NumberText::Format(step == 10 ? n * 10. + 55. : n + 1.);
    for(GameObject* button : {upgradeAvailBtn.Get(), upgradeNotAvailBtn.Get()})
        if(button)
            ShopText::SetParameter(button->FindChild("Text"), "upgrademiningamount", offered);
    // -1 equals neither false nor true, so the next ShowAffordable sets the buttons and coin even
    // if the answer is unchanged.
    shownAffordable = -1;
    Update();
}

void BonusCryptaControllerNew::ShowAffordable(bool affordable)
{
    if(shownAffordable == int(affordable))
        return;
    shownAffordable = int(affordable);
    if(GameObject* available = upgradeAvailBtn.Get())
        available->SetActive(affordable);
    if(GameObject* unavailable = upgradeNotAvailBtn.Get())
        unavailable->SetActive(!affordable);
    ShopText::SetPicture(priceCoin.Get(), affordable ? "Images/coin" : "Images/coin_disabled");
}

void BonusCryptaControllerNew::Update()
{
    if(crypta)
        ShowAffordable(!spent && BonusMiningUpgrade::IsAffordable(crypta->GetIndex(), step));
}

void BonusCryptaControllerNew::BuyUpgradeAvail()
{
    if(!crypta || spent)
        return;
    // Asked again at the click, since the buttons only show what the last Update found.
    if(!BonusMiningUpgrade::IsAffordable(crypta->GetIndex(), step))
    {
        BuyUpgradeNotAvail();
        return;
    }
    GameSoundsController::PlayClick();
    // A refused purchase returns with spent still false, so the row can be tried again.
    if(!BonusMiningUpgrade::BuyUpgrade(crypta->GetIndex(), step))
        return;
    spent = true;
    if(BonusCryptaListController* owner = list.Get())
        owner->DrawList(step);
}

void BonusCryptaControllerNew::BuyUpgradeNotAvail()
{
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickFailure();
}

} // namespace crypta
