#pragma once
// One falling coin of the coin drop: its picture and the amount written on it.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class Image;
class Text;

// Lives in the emitter's pool (economy/EmitterController.h); the emitter dresses it before every fall.
class CoinController : public Component {
public:
    Handle<Text> coinText;
    Handle<Image> coinImage;

    // Writes the amount (the translation of "empty" for an empty draw) and shows the crypta's coin picture
    // ("coin_empty" for an empty draw). The picture is loaded only when its name changes, so a reused coin of the
    // same crypta keeps the picture it has. An amount with an unknown crypta index is logged and shown empty.
    void UpdateCrypta(double amount, int cryptaId);
};

} // namespace crypta
