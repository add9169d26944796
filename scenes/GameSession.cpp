/*
 * Boots a game in two steps: first the parts of its state go into the engine's session, then the
 * scenes are registered and the long-lived objects made. The steps are separate so that services
 * can be replaced between them. The second step relies on the first, because the components it
 * creates reach their state through the session.
 */
#include "scenes/GameSession.h"

#include "batteries/BatterySets.h"
#include "batteries/BatteryStock.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/ui/AudioSource.h"
#include "i18n/ArabicShaper.h"
#include "i18n/LocalizationManager.h"
#include "online/NotificationManager.h"
#include "online/SkyhubController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/GameScenes.h"
#include "services/GameServices.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "rewards/AdManager.h"
#include "rewards/AdvController.h"
#include "staff/ItemPurchase.h"
#include "staff/WorkerHire.h"
#include "state/GameDataController.h"
#include "state/Scenes.h"
#include "ui/GameSoundsController.h"
#include "ui/InterfaceController.h"
#include "ui/SingletonPopup.h"
#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "upgrades/GameUpgradePurchase.h"

namespace crypta {

void InstallGameState(Engine& engine)
{
    SessionState& session = engine.Session();
    // Lowest layer first: a part may rely on those installed before it while it goes (they go newest first).
    session.Install<GameServices>();
    // Everything from here on is installed after the services and so goes before them, which lets
    // a part still use the services while it is being taken down.
    session.Install<LocalizationManager::State>();
    session.Install<ArabicShaper::State>();
    session.Install<GameDataController::State>();
    session.Install<Scenes::State>();
    session.Install<CryptaData::State>();
    session.Install<MiningData::State>();
    session.Install<MiningEngineController::State>();
    session.Install<WorkerData::State>();
    session.Install<ItemData::State>();
    session.Install<ItemPurchase::State>();
    session.Install<WorkerHire::State>();
    session.Install<BatteryStock::State>();
    session.Install<BatterySets::State>();
    session.Install<CoolerData::State>();
    session.Install<GameUpgradeData::State>();
    session.Install<GameUpgradePurchase::State>();
    session.Install<GameSoundsController::State>();
    session.Install<InterfaceController::State>();
    session.Install<SingletonPopups>();
    session.Install<AdManager::State>();
    session.Install<AdvController::State>();
    // Holds the popups the back key can close. CloseOnBack reaches this part whenever one is
    // enabled or disabled, so it must exist before a scene with such a popup is built.
    session.Install<CloseOnBack::State>();
    session.Install<SkyhubController::State>();
    session.Install<NotificationManager::State>();
}

void AddSingleInstances(Engine& engine)
{
    // The keeper first: the others reach the saved state through it when they are created.
    engine.CreateObject("GameData")->AddComponent<GameDataController>();
    engine.CreateObject("MiningEngine")->AddComponent<MiningEngineController>();
    GameObject* soundsObject = engine.CreateObject("GameSounds");
    auto* sounds = soundsObject->AddComponent<GameSoundsController>();
    // Effects and music have separate sources so that a sound effect does not take over the
    // music's source. Only the music loops; an effect ends by itself. The controller finds both
    // through the pointers set below.
    auto* effects = soundsObject->AddChild("Sound")->AddComponent<AudioSource>();
    auto* music = soundsObject->AddChild("Music")->AddComponent<AudioSource>();
    music->loop = true;
    sounds->sound = effects;
    sounds->music = music;
    engine.CreateObject("Skyhub")->AddComponent<SkyhubController>();
    engine.CreateObject("Notifications")->AddComponent<NotificationManager>();
    engine.CreateObject("AdManager")->AddComponent<AdManager>();
}

void StartGame(Engine& engine)
{
    // Makes this engine the current one for the thread until the function returns. The game's
    // static names look up their state through the current engine, so the scope must be entered
    // before the components below are created.
    Engine::Scope entered(engine);
    RegisterGameScenes(engine);
    AddSingleInstances(engine);
}

void StartGameSession(Engine& engine)
{
    InstallGameState(engine);
    StartGame(engine);
}

} // namespace crypta
