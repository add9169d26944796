#pragma once
// Helpers shared by every screen: the one formatter of large quantities (and, with the popup framework, the
// popups' fade-in).

#include <string>

namespace crypta {

class GameObject;

// Static helpers only.
class Util {
public:
    // Shortens money, amounts, prices and crystals for display, testing the thresholds from the top with >=:
    // from 10^12 "1.5e+12" (one digit, exactly one fraction digit, lower-case e, signed exponent), from 10^9
    // "1.5B", from 10^6 "1.2M", from 1000 "1.5K", otherwise (negative values too) "12.3". The quotient is
    // rounded to one fraction digit, halves away from zero, on its 15-significant-digit decimal form (so 12.35
    // gives 12.4 although the double is a little below it), and a zero fraction digit is dropped. A value just
    // below a threshold can round up without changing suffix: 999999 gives "1000K", 999.96 gives "1000".
    // A negative value that rounds to zero gives "0", never "-0". NaN gives "NaN", infinities "∞" and "-∞".
    static std::string FormatNumber(double number);

    // Opens a popup softly: sets the object's group opacity to startValue, shows the object, then animates the
    // opacity to endValue over endDuration seconds with an out-circular curve (fast at first, slowing at the end).
    static void PopupFadeIn(GameObject* fadeObject, float startValue, float endValue, float endDuration);
};

} // namespace crypta
