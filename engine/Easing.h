#pragma once
// The standard Penner easing curves that shape a tween's progress.

#include <span>

namespace crypta {

// Which curve maps a tween's linear progress to its eased progress. "In" curves start slowly, "Out" curves end
// slowly, "InOut" curves do both; Back overshoots, Elastic oscillates past the ends, Bounce rebounds.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress for linear progress t. Contract: t is clamped to 0..1 (NaN reads as 0); every curve gives
// exactly 0 at 0 and 1 at 1; in between Back and Elastic may leave 0..1 on purpose.
float Evaluate(Ease ease, float t);

// Every curve, in declaration order (tests and tools iterate over them).
std::span<const Ease> AllEases();

// The curve's name as written in code ("OutCirc").
const char* EaseName(Ease ease);

} // namespace crypta
