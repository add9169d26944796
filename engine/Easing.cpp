/*
 * Maps linear progress to eased progress with closed-form curves and no state. Evaluate settles
 * the two ends first, so the formulas see only values of t strictly between 0 and 1, then picks
 * one by its enumerator; the power and bounce families go through small helpers. The list and the
 * name table repeat the enum by hand, so a new curve has to be added to them and to the switch in
 * Evaluate.
 */
#include "engine/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace crypta {

namespace {
constexpr float pi = std::numbers::pi_v<float>;
// Overshoot of the Back curves (about 10 %), as in Penner's equations.
constexpr float backOvershoot = 1.70158f;

float Power(float t, int n)
{
    float r = 1.f;
    for(int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
// The In curve turned half a turn about the centre: for t = 0.25 and n = 2 it gives 1 - 0.75 *
// 0.75 = 0.4375.
float OutPower(float t, int n) { return 1.f - Power(1.f - t, n); }
float InOutPower(float t, int n)
{
    // The factor 2^(n-1) makes this half end at 0.5, where the other begins: for n = 3 and t near
    // 0.5, 4 * 0.125 = 0.5.
    if(t < 0.5f)
        return Power(2.f, n - 1) * Power(t, n);
    return 1.f - Power(-2.f * t + 2.f, n) / 2.f;
}

// Four parabolas of equal steepness that meet at height 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75; each later one is shifted to its own middle and raised so that its
// edges touch 1, such as 0.25 + 0.75 for the second.
float OutBounce(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if(t < 1.f / d1)
        return n1 * t * t;
    if(t < 2.f / d1)
    {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if(t < 2.5f / d1)
    {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// The size is fixed at 31: a surplus entry does not compile, but a missing one would silently
// become a second Linear.
constexpr std::array<Ease, 31> allEases = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};
}

float Evaluate(Ease ease, float t)
{
    // Written as a negation because a comparison with NaN is false, so NaN ends here as well.
    if(!(t > 0.f))
        return 0.f;
    // Needed for an exact end: OutExpo's formula would give 1 - 2^-10 at t = 1, about 0.999.
    if(t >= 1.f)
        return 1.f;
    switch(ease)
    {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * pi / 2.f);
    case Ease::OutSine: return std::sin(t * pi / 2.f);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.f) / 2.f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
    // Dips below 0 before it rises: t = 0.5 gives about -0.088.
    case Ease::InBack: return (backOvershoot + 1.f) * t * t * t - backOvershoot * t * t;
    case Ease::OutBack:
    {
        float u = t - 1.f;
        return 1.f + (backOvershoot + 1.f) * u * u * u + backOvershoot * u * u;
    }
    case Ease::InOutBack:
    {
        // Each half is drawn at half height, so the larger constant keeps the overshoot at about
        // 10 % of the whole range.
        constexpr float c = backOvershoot * 1.525f;
        if(t < 0.5f)
            return (4.f * t * t * ((c + 1.f) * 2.f * t - c)) / 2.f;
        float u = 2.f * t - 2.f;
        return (u * u * ((c + 1.f) * u + c) + 2.f) / 2.f;
    }
    // Elastic curves with Penner's defaults: amplitude 1, period 0.3 of the duration.
    case Ease::InElastic:
        return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (2.f * pi / 3.f));
    case Ease::OutElastic:
        return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * pi / 3.f)) + 1.f;
    case Ease::InOutElastic:
    {
        // With 20 * t in the sine, one swing takes 0.225 of the duration; the shift of 11.125
        // makes the sine -1 at t = 0.5, so both halves meet at 0.5.
        constexpr float c = 2.f * pi / 4.5f;
        if(t < 0.5f)
            return -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c)) / 2.f;
        return std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c) / 2.f + 1.f;
    }
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // Each half replays the bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2, about 0.117.
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value that is no enumerator; it then acts as Linear.
    return t;
}

std::span<const Ease> AllEases()
{
    return allEases;
}

const char* EaseName(Ease ease)
{
    switch(ease)
    {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InQuint: return "InQuint";
    case Ease::OutQuint: return "OutQuint";
    case Ease::InOutQuint: return "InOutQuint";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

} // namespace crypta
