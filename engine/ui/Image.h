#pragma once
// A picture (or a plain tinted rectangle) filling its object's rectangle, optionally only partly filled.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/FillMethod.h"

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// With no picture path the backend draws the rectangle in `color`; with a path that resolves, the picture tinted
// by `color`; with a path that does not resolve, nothing (the path is kept so the screen still reads it).
class Image : public Component {
public:
    Color color;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Fit the picture inside the rectangle keeping its proportions, instead of stretching it.
    bool preserveAspect = false;
    // Whether the image catches clicks (and so blocks what lies under it).
    bool raycastTarget = true;

    // Shows the picture at a resource path ("Images/coin_btc"); empty clears it. A path that does not resolve to
    // a readable picture is kept (GetPicturePath returns it) but marked missing, with one log line per path set.
    // Setting the current path again does nothing.
    void SetPicture(std::string path);
    const std::string& GetPicturePath() const { return picturePath; }
    // The last step of the path ("coin_btc"), the picture's name as screens compare it.
    std::string GetPictureName() const;
    // The resolved picture, absent when there is no path or it is missing.
    const std::optional<Picture>& GetPicture() const { return picture; }
    bool IsPictureMissing() const { return !picturePath.empty() && !picture; }
    // Sizes the object's rectangle to the picture's pixel size (nothing without a resolved picture).
    void SetNativeSize();

    // How much of the image is drawn, 0 to 1 (1: all of it); values outside are clamped, NaN reads as 0.
    void SetFillAmount(float amount);
    float GetFillAmount() const { return fillAmount; }

private:
    std::string picturePath;
    std::optional<Picture> picture;
    float fillAmount = 1.f;
};

} // namespace crypta
