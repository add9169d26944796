/*
 * Clears the process-wide state of the game's subsystems in one call, so that a second run in the
 * same process starts like a first one. Each subsystem knows its own statics and how to reset
 * them; this function only calls those resets one after another.
 */
#include "scenes/ProcessState.h"

#include "batteries/BatteryStock.h"
#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/InsertBonusData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/InputEvents.h"
#include "i18n/LocalizationManager.h"
#include "staff/ItemPurchase.h"
#include "staff/WorkerHire.h"
#include "state/GameDataController.h"
#include "state/Scenes.h"
#include "ui/GameSoundsController.h"
#include "ui/InterfaceController.h"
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
    WorkerHire::ResetStatics();
    ItemData::ResetStatics();
    ItemPurchase::ResetStatics();
    BatteryStock::ResetStatics();
    InsertBonusData::ResetStatics();
    CoolerData::ResetStatics();
    GameUpgradeData::ResetStatics();
    GameUpgradePurchase::ResetStatics();
    GameSoundsController::ResetStatics();
    InterfaceController::ResetStatics();
    // The input events live in one shared object reached through Get, so that object is reset in
    // place of a static call.
    InputEvents::Get().Reset();
}
