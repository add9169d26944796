#pragma once
// A volume control of the settings: two buttons that lower or raise a volume by a tenth and a bar that shows it.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class Button;
class Image;

// sliderName picks the channel: "Music" or "Sound"; any other name moves the bar but changes no volume.
class SliderController : public Component {
public:
    Handle<Image> progressImage;
    Handle<Button> minButton;
    Handle<Button> maxButton;
    std::string sliderName;

    void Start() override;
    void Increase();
    void Decrease();
    // The bar's fill amount, 0 to 1.
    float progress() const;

private:
    void Apply(float volume);

private:
    // The two buttons' subscriptions end with this slider.
    Connection lowerClick;
    Connection raiseClick;
};

} // namespace crypta
