#include "scenes/ProcessState.h"

#include "batteries/BatteryStock.h"
#include "batteries/InsertBonusData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/InputEvents.h"
#include "i18n/LocalizationManager.h"
#include "staff/ItemData.h"
#include "staff/WorkerData.h"
#include "state/GameDataController.h"
#include "state/Scenes.h"
#include "ui/GameSoundsController.h"
#include "ui/InterfaceController.h"
#include "upgrades/CoolerData.h"
#include "upgrades/GameUpgradeData.h"
#include "upgrades/GameUpgradePurchase.h"

void ResetProcessState()
{
    // Every subsystem with process-wide state is listed here, by hand: a new static holder adds its reset below.
    GameDataController::ResetStatics();
    Scenes::ResetStatics();
    LocalizationManager::ResetInstance();
    MiningEngineController::ResetStatics();
    MiningData::ResetStatics();
    CryptaData::ResetStatics();
    WorkerData::ResetStatics();
    ItemData::ResetStatics();
    BatteryStock::ResetStatics();
    InsertBonusData::ResetStatics();
    CoolerData::ResetStatics();
    GameUpgradeData::ResetStatics();
    GameUpgradePurchase::ResetStatics();
    GameSoundsController::ResetStatics();
    InterfaceController::ResetStatics();
    InputEvents::Get().Reset();
}
