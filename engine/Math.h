#pragma once
// Small value types of the canvas: vectors and colours.

#include <cmath>

namespace crypta {

// A point or size on the canvas (reference units: 1280 x 720, origin at the centre, y up).
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

// A position or scale with depth.
struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

// An RGBA colour, each channel 0 to 1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    friend bool operator==(Color x, Color y) = default;
    // A colour from 0xRRGGBB and an opacity.
    static Color FromHex(unsigned rgb, float alpha = 1.f)
    {
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
};

// Linear interpolation without clamping (easing curves overshoot on purpose).
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace crypta
