#pragma once
// One row of the home's crypta list: the coin, the name and the amount held; pressing it opens the crypta's
// information popup.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class Crypta;
class Image;
class Text;

// Made by the list from its row template. The crypta is a catalogue record, which outlives every screen; a row
// without one shows nothing. The amount text keeps the auto-sale note after a sale until the crypta is mined again.
class CryptaController : public Component {
public:
    Crypta* crypta = nullptr;
    Handle<Text> amountText;
    Handle<Image> iconImage;
    // Optional: the crypta's name.
    Handle<Text> titleText;
    double cryptaAmountOld = 0.;
    double cryptaAmountNew = 0.;

    void Start() override;

    // Coin picture, name, the held amount in the short form; then UpdateMiningAmount.
    void UpdateCryptaData();
    // After a mining step or a sale of this crypta: a crypta just sold to 0 shows the translation of "AUTOSALE";
    // a changed amount above 0 shows the amount; otherwise the text stays.
    void UpdateMiningAmount();
    // The row's press: click sound, then the scene's information popup (found also while hidden) shows this
    // crypta; nothing opens in a scene without one.
    void ShowCryptaInfo();

protected:
    // The coin picture of the row.
    virtual std::string IconPicture() const;
};

// The row with the flat coin picture (Crypta::GetFlatPicturePath) that also follows the amount every frame.
class CryptaControllerNew : public CryptaController {
public:
    void Update() override;

protected:
    std::string IconPicture() const override;
};

// A row for lists that only show what is held: the flat coin, the name in cryptaName, the amount every frame;
// it opens nothing when pressed.
class CryptaListItemController : public CryptaControllerNew {
public:
    Handle<Text> cryptaName;
    double cryptaAmount = 0.;   // kept for layouts that bind it; the row does not use it

    void Start() override;
};

} // namespace crypta
