#pragma once
// The home's list of the cryptas in play with the amount held of each (its children are the rows).

#include "engine/Component.h"
#include "engine/Event.h"

#include <cstdint>
#include <string>

namespace crypta {

// While it lives after starting, this list refreshes its rows after each mining step and each sale (it listens to
// MiningEngineController::onCryptaAmountChanged until it goes).
class CryptaListController : public Component {
public:
    // The row template; its top object carries a CryptaController.
    std::string cryptaPrefab = "prefabs/Crypta";

    // Draws the list, then listens to the mining engine's amount changes.
    void Start() override;
    void OnDestroy() override;

    // Removes every row, then makes one row per crypta in play, ascending, Bitcoin included. Also called after a
    // hire and after a crypta gift.
    void DrawCryptaList();
    // Refreshes the amount of the first row showing that crypta; nothing when no row does.
    void UpdateCryptaRow(int cryptaId);

private:
    Connection amountListener;   // while this list is shown
};

} // namespace crypta
