#pragma once
// The whole game on a headless engine for the screen tests: a manual clock, an in-memory store, a seeded random
// source, the game started as at boot (its state, scenes and single instances), and helpers that read and press objects of the tree as a player would.

#include "economy/Crypta.h"
#include "economy/CryptaData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "market/BankCryptaController.h"
#include "market/CryptaController.h"
#include "scenes/GameSession.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "ui/InterfaceController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace crypta;

class MarketFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1. / 60.;

    MarketFixture()
    {
        EngineServices services;
        using namespace std::chrono;
        services.clock = std::make_unique<ManualClock>(sys_days{2026y / 12 / 29} + 12h);
        services.seed = 7;
        engine = std::make_unique<Engine>(std::move(services));
        StartGameSession(*engine);
    }
    ~MarketFixture() override { engine.reset(); }

    // Loads a scene and lets its objects start.
    void Load(std::string_view scene)
    {
        engine->LoadScene(scene);
        Frames(3);
    }
    void Frames(int count, double seconds = frame)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(seconds);
    }
    // Runs frames until that much game time has passed.
    void Advance(double seconds)
    {
        double end = engine->GetClock().Time() + seconds;
        while(engine->GetClock().Time() + 1e-9 < end)
            engine->Frame(frame);
    }

    GameObject* Object(std::string_view nameOrPath)
    {
        GameObject* object = engine->FindByNameOrPath(nameOrPath);
        EXPECT_NE(object, nullptr) << "no object " << nameOrPath;
        return object;
    }
    static std::string TextOf(GameObject* object)
    {
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    std::string TextOf(std::string_view nameOrPath) { return TextOf(Object(nameOrPath)); }
    static std::string PictureOf(GameObject* object)
    {
        Image* image = object ? object->GetComponent<Image>() : nullptr;
        return image ? image->GetPicturePath() : "<no picture>";
    }

    // A click on the control of the object, in the input phase of the next frame; whether it was taken.
    bool Press(GameObject* object)
    {
        Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
        EXPECT_NE(control, nullptr) << "nothing to press";
        if(!control)
            return false;
        bool taken = false;
        Handle<Selectable> target(control);
        engine->QueueInput([target, &taken] {
            if(Selectable* c = target.Get())
                taken = c->Press();
        });
        engine->Frame(frame);
        return taken;
    }
    bool Press(std::string_view nameOrPath) { return Press(Object(nameOrPath)); }

    GameDataController& Keeper() { return *GameDataController::engine; }
    MiningEngineController& Miner() { return *MiningEngineController::miner; }
    static Crypta& Coin(int index) { return CryptaData::GetCoinData(index); }

    // The row of the home list, or of the bank, showing a crypta.
    GameObject* HomeRow(int cryptaId)
    {
        for(CryptaController* row : engine->ActiveScene()->Root().GetComponentsInChildren<CryptaController>(true))
            if(row->crypta && row->crypta->GetIndex() == cryptaId)
                return row->GetGameObject();
        return nullptr;
    }
    GameObject* BankRow(int cryptaId)
    {
        for(BankCryptaController* row : engine->ActiveScene()->Root().GetComponentsInChildren<BankCryptaController>(true))
            if(row->crypta && row->crypta->GetIndex() == cryptaId)
                return row->GetGameObject();
        return nullptr;
    }
    // The crypta indexes of the rows of a list, top to bottom, as rows with a Row controller show them.
    template<class Row>
    std::vector<int> ListedIndexes(std::string_view list)
    {
        std::vector<int> indexes;
        for(GameObject* row : Object(list)->GetChildren())
            if(auto* controller = row->GetComponent<Row>(); controller && controller->crypta)
                indexes.push_back(controller->crypta->GetIndex());
        return indexes;
    }
    template<class T>
    std::vector<T*> All()
    {
        return engine->ActiveScene()->Root().GetComponentsInChildren<T>(true);
    }

    std::unique_ptr<Engine> engine;
};
