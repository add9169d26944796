#pragma once
namespace crypta {

// Nine-way alignment of text within its rectangle and of laid-out children within their parent.

// Rows upper / middle / lower, columns left / center / right.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The same row with left and right swapped (center stays), for right-to-left languages.
constexpr Alignment MirrorHorizontally(Alignment alignment)
{
    switch(alignment)
    {
    case Alignment::UpperLeft: return Alignment::UpperRight;
    case Alignment::UpperRight: return Alignment::UpperLeft;
    case Alignment::MiddleLeft: return Alignment::MiddleRight;
    case Alignment::MiddleRight: return Alignment::MiddleLeft;
    case Alignment::LowerLeft: return Alignment::LowerRight;
    case Alignment::LowerRight: return Alignment::LowerLeft;
    default: return alignment;
    }
}

// Where along the width the alignment sits: 0 left, 0.5 center, 1 right.
constexpr float HorizontalFraction(Alignment alignment)
{
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

// Where along the height the alignment sits: 1 upper, 0.5 middle, 0 lower (y grows upwards).
constexpr float VerticalFraction(Alignment alignment)
{
    return 1.f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

} // namespace crypta
