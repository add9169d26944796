#pragma once
// The home's list of the cryptas in play with the amount held of each (its children are the rows).

#include "engine/Component.h"

#include <string>

// While it lives after starting, this list is the one the mining engine refreshes rows of after each mining step
// and each sale (MiningEngineController::SetCryptaList; a weak handle guards the call once the list is gone).
class CryptaListController : public Component {
public:
    // The row template; its top object carries a CryptaController.
    std::string cryptaPrefab = "prefabs/Crypta";

    // Draws the list, then registers it with the mining engine.
    void Start() override;

    // Removes every row, then makes one row per crypta in play, ascending, Bitcoin included. Also called after a
    // hire and after a crypta gift.
    void DrawCryptaList();
    // Refreshes the amount of the first row showing that crypta; nothing when no row does.
    void UpdateCryptaRow(int cryptaId);
};
