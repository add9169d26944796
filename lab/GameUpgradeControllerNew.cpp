/*
 * Draws one game upgrade as a row of texts, bar fills and buttons, and passes its button presses
 * on. UpdateRow reads the level from the catalogue, has the two static text methods word the
 * current effect and the next gain, and then picks the button by maximum level and affordability.
 * BuyUpgrade relies on the level UpdateRow remembered, so a row has to be drawn before a press on
 * it can count. Popups and the redraw after a purchase go through the list's handle and are
 * skipped when it is empty.
 */
#include "lab/GameUpgradeControllerNew.h"

#include "catalogues/GameUpgradeData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/LocalizationManager.h"
#include "i18n/Localize.h"
#include "lab/GameUpgradeListController.h"
#include "state/GameDataController.h"
#include "state/NumberText.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"
#include "upgrades/GameUpgradePurchase.h"

#include <cmath>

namespace crypta {

namespace {
// The values are catalogue keys compared with upgradeId, counting up from 1 to 9. Inserting or
// reordering a name shifts the ones after it and gives those rows the wrong wording.
enum Upgrade {
    kStartingMoney = 1,
    kStartingItem,
    kStartingWorkers,
    kWorkerSpeed,
    kItemPrice,
    kExtraClick,
    kBonusChance,
    kBonusAmount,
    kBitcoinGrowth,
};

std::string T(std::string_view key)
{
    return LocalizationManager::GetTranslationText(key);
}

// The amount of a row as the texts read it: worker speed in seconds, the item price factor in percent.
double Shown(int upgradeId, int level)
{
    // Worker speed is stored in thousandths of a second, so 2750 becomes 2.75; the price factor
    // 0.8 becomes 80. The other amounts pass unchanged.
    const double amount = GameUpgradeData::GetGameUpgrade(upgradeId).GetUpgradeData(level).GetAmount();
    if(upgradeId == kWorkerSpeed)
        return amount / 1000.;
    if(upgradeId == kItemPrice)
        return amount * 100.;
    return amount;
}

// A missing child or one without a Text is skipped silently, so a renamed child in the template
// shows up as a label that never changes, not as an error.
void SetText(GameObject* row, std::string_view path, std::string text)
{
    if(GameObject* object = row->FindChild(path))
        if(Text* label = object->GetComponent<Text>())
            label->text = std::move(text);
}

void Show(GameObject* row, std::string_view path, bool shown)
{
    if(GameObject* object = row->FindChild(path))
        object->SetActive(shown);
}

void Fill(GameObject* row, std::string_view path, float amount)
{
    if(GameObject* object = row->FindChild(path))
        if(Image* image = object->GetComponent<Image>())
            image->SetFillAmount(amount);
}
}

std::string GameUpgradeControllerNew::UpgradeProgressText(int upgradeId, int level)
{
    // Both this level and the next are read, so the level must lie below the maximum; UpdateRow
    // calls this only then.
    const double a = Shown(upgradeId, level);
    const double b = Shown(upgradeId, level + 1);
    switch(upgradeId)
    {
    // Shows the next level's amount itself, where the other cases show the difference between the
    // two levels.
    case kStartingMoney:
        return "+ " + Util::FormatNumber(b) + "$";
    case kStartingItem:
        return "+ " + Util::FormatNumber(b - a) + " " + T("UPGRADE_LEVEL");
    case kStartingWorkers:
        return "+ " + Util::FormatNumber(b - a) + " " + T("WORKER");
    // The value falls as the level rises, hence a - b. Rounding to two decimals removes
    // floating-point residue: 3000 to 2750 gives 3 - 2.75, shown as "- 0.25".
    case kWorkerSpeed:
        return "- " + NumberText::Format(std::round((a - b) * 100.) / 100.) + " " + T("SECONDS");
    // A falling price factor is a growing discount: from 1.0 to 0.8 the shown amounts are 100 and
    // 80, so the gain reads "+ 20%".
    case kItemPrice:
        return "+ " + NumberText::Format(a - b) + "% " + T("DISCOUNT");
    default:
        return "+ " + Util::FormatNumber(b - a) + "%";
    }
}

std::string GameUpgradeControllerNew::UpgradeCurProgressText(int upgradeId, int level)
{
    // Takes the raw amount, not the scaled one of Shown, so the worker speed and price cases
    // convert it themselves.
    const double amount = GameUpgradeData::GetGameUpgrade(upgradeId).GetUpgradeData(level).GetAmount();
    switch(upgradeId)
    {
    case kStartingMoney:
        return amount != 0. ? Util::FormatNumber(amount) + "$" : "0$ (" + T("NO_MONEY") + ")";
    case kStartingItem:
        return T("ITEM_LV") + " " + Util::FormatNumber(amount);
    case kStartingWorkers:
        // Zero gets its own wording, and the singular is used for exactly 1.
        if(amount == 0.)
            return Util::FormatNumber(0.) + " (" + T("NO_WORKERS") + ")";
        return Util::FormatNumber(amount) + " " + T(amount == 1. ? "WORKER" : "WORKERS");
    case kWorkerSpeed:
        return NumberText::Format(amount / 1000.) + " " + T("SECONDS");
    case kItemPrice:
    {
        // The stored amount is the factor left to pay: 0.8 gives 100 - 80 = 20% discount, and a
        // factor of 1 gives 0, the no-discount text.
        const double discount = 100. - 100. * amount;
        if(discount == 0.)
            return "0% (" + T("NO_DISCOUNT") + ")";
        return NumberText::Format(discount) + "% " + T("DISCOUNT");
    }
    case kExtraClick:
        return Util::FormatNumber(amount) + "% " + T("INCREASE");
    case kBonusChance:
        return Util::FormatNumber(amount) + "% " + T("CHANCE");
    default:
        return Util::FormatNumber(amount) + "%";
    }
}

void GameUpgradeControllerNew::Start()
{
    // The list draws a new row itself right after creating it; this covers a row that nobody has
    // drawn yet.
    if(!drawn)
        UpdateRow();
}

void GameUpgradeControllerNew::UpdateRow()
{
    GameObject* row = GetGameObject();
    const GameUpgrade& upgrade = GameUpgradeData::GetGameUpgrade(upgradeId);
    // Remembered for BuyUpgrade, which refuses a press when the catalogue's level no longer
    // matches.
    currentLevel = upgrade.GetLevel();
    const int maxLevel = upgrade.GetMaxUpgradeLevel();
    if(GameObject* icon = row->FindChild("Icon"))
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture("Images/upgrade_" + std::to_string(upgradeId) + "_new");
    SetText(row, "Title", upgrade.GetTitle());
    SetText(row, "ShortTitle", upgrade.GetShortTitle());
    if(GameObject* level = row->FindChild("Level"))
        if(Localize* localize = level->GetComponent<Localize>())
            localize->SetStringParameter("gameupgradelevel", std::to_string(currentLevel));

    GameObject* progress = row->FindChild("Scrollbar/Progress");
    // The home position is taken on the first draw only, before the label is moved. Reading it
    // again later would add the offsets up: at level 10 on a bar 580 wide, each redraw would push
    // the label another 58 units.
    if(progress && !drawn)
        progressHome = progress->rect.localPosition;
    drawn = true;
    SetText(row, "Scrollbar/CurProgress", UpgradeCurProgressText(upgradeId, currentLevel));
    const bool raise = currentLevel < maxLevel;
    const float l = static_cast<float>(currentLevel);
    if(raise)
    {
        SetText(row, "PriceWrap/Price", Util::FormatNumber(upgrade.GetUpgradePrice(currentLevel)));
        SetText(row, "Scrollbar/Progress", UpgradeProgressText(upgradeId, currentLevel));
        // Green is filled 0.01 further than blue, which is one level's step, so its tip marks the
        // next level: at level 10 blue is 0.30 and green 0.31.
        Fill(row, "Scrollbar/TongueBlue", l * 0.01f + 0.2f);
        Fill(row, "Scrollbar/TongueGreen", l * 0.01f + 0.21f);
        Show(row, "Scrollbar/Progress", true);
        Show(row, "Scrollbar/TongueGreen", true);
        // The gain sits at the end of the green tongue, which grows by 1 % of the bar per level (5.8 units a level
        // on a bar 580 wide), and rises a little with it.
        if(progress)
        {
            const float barWidth = progress->GetParent() ? progress->GetParent()->rect.size.x : 580.f;
            progress->rect.localPosition = progressHome + Vector3{l * 0.01f * barWidth, l * 0.05f, 0.f};
        }
    }
    else
    {
        Show(row, "Scrollbar/Progress", false);
        Fill(row, "Scrollbar/TongueBlue", 1.f);
        Show(row, "Scrollbar/TongueGreen", false);
    }

    // All the alternatives are hidden first and the fitting ones shown again below, so a redraw
    // leaves no button from an earlier state. At the maximum level the price stays hidden.
    for(const char* part : {"UpgradeBtn", "UpgradeNotAvailBtn", "MaxUpgradeBtn", "PriceWrap/Price",
                            "PriceWrap/Price/EnergyIcon"})
        Show(row, part, false);
    if(!raise)
    {
        Show(row, "MaxUpgradeBtn", true);
        return;
    }
    const bool affordable = GameUpgradePurchase::IsAffordable(upgradeId);
    Show(row, affordable ? "UpgradeBtn" : "UpgradeNotAvailBtn", true);
    if(GameObject* icon = row->FindChild("PriceWrap/Price/EnergyIcon"))
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture(affordable ? "Images/crystal_icon" : "Images/crystal_icon_disabled");
    Show(row, "PriceWrap/Price", true);
    Show(row, "PriceWrap/Price/EnergyIcon", true);
}

void GameUpgradeControllerNew::BuyUpgrade()
{
    // The row was drawn at currentLevel; a second press after the purchase finds the level moved on.
    if(GameUpgradeData::GetGameUpgrade(upgradeId).GetLevel() != currentLevel)
        return;
    // Asked again at the press, because the crystals may have changed since the row chose its
    // button.
    if(!GameUpgradePurchase::IsAffordable(upgradeId))
    {
        UpgradeNotAvailable();
        return;
    }
    GameSoundsController::PlayClick();
    GameUpgradePurchase::BuyUpgrade(upgradeId);
    // The redraw destroys the list's rows, this one included, so it comes last and no member is
    // used after it.
    if(GameUpgradeListController* list = gameUpgradeListController.Get())
        list->DrawGameUpgrades();
}

void GameUpgradeControllerNew::UpgradeNotAvailable()
{
    if(GameUpgradeListController* list = gameUpgradeListController.Get())
        list->ShowPopupNotEnoughCrystals();
}

void GameUpgradeControllerNew::MaxUpgradeReached()
{
    if(GameUpgradeListController* list = gameUpgradeListController.Get())
        list->ShowPopupMaxUpgradeReached();
}

} // namespace crypta
