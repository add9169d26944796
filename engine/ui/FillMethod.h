#pragma once
// How a partly filled picture is cut: the image's settings, which the draw list carries to the backend as they are.

#include <cstdint>

namespace crypta {

// How a partly filled image hides the rest: along its width, along its height, or as a pie around its centre.
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

// Where the filled part starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: the edge the pie
// starts from (Bottom, Right, Top, Left), turning clockwise when fillClockwise is set.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

} // namespace crypta
