#pragma once
// One row of the bank: a crypta's position, name, coin, held amount and live sell price, and its sell button.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class Crypta;
class Image;
class Selectable;
class Text;

// Made by the bank list from the template "prefabs/BankCrypta", which also has the child texts "Title" and
// "Counter", the picture "Icon" and the button "SellBtn". The crypta is a catalogue record, which outlives every
// screen; a row without one shows nothing and sells nothing.
class BankCryptaController : public Component {
public:
    Crypta* crypta = nullptr;
    // Position shown in the row, from 1.
    int counter = 0;
    Handle<Image> sellStatusIcon;
    Handle<Text> cryptaAmountText;
    Handle<Text> cryptaPriceText;
    // Optional: the sell button, which takes clicks only while some of the crypta is held.
    Handle<Selectable> sellButton;

    void Start() override;
    // Price and amount follow the catalogue every frame, so drift steps and auto-sales show at once.
    void Update() override;

    // "Title" = the name, "Counter" = the position and ".", "Icon" = the coin; then price and amount.
    void UpdateCryptaData();
    // The price in the short form followed by "$", green with the up arrow when the last drift step raised it,
    // red with the down arrow otherwise (an unchanged price included).
    void UpdateCryptaSellPrice();
    // The held amount in the short form; the sell button is offered only while it is above 0.
    void UpdateCryptaMinedAmount();
    // The sell button: click sound, then everything held of this crypta is sold.
    void SellCrypta();

protected:
    // The coin picture of the row.
    virtual std::string IconPicture() const;
};

// The same row with the flat coin picture (Crypta::GetFlatPicturePath), for screens that list cryptas in the flat style.
class BankCryptaControllerNew : public BankCryptaController {
protected:
    std::string IconPicture() const override;
};

} // namespace crypta
