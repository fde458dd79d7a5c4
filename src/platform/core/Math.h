/*
 * Small value types for points, colours, rectangles and 2D transforms, shared by layout and node
 * code. They hold no resources and their operators return new values, apart from the compound
 * addition. Equality compares floats exactly, so results of different calculations may differ by
 * rounding.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected; its z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vec4&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
};

struct Color {
    // A default Color is opaque white, not transparent; ask for Clear() to get nothing visible.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    // From 0xRRGGBB with full alpha.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // Each byte is scaled to 0..1: 0xFF8000 gives red 1, green about 0.502 and blue 0. Bits
        // above the lowest 24 are ignored, so an alpha byte there has no effect.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so two rectangles that touch both contain a point on their
    // shared edge. With a negative width or height no point is inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// A 2D affine transform (rotation about the view axis only) plus a depth.
struct Affine2D {
    // The defaults form the identity, which Inverse also returns when there is no inverse.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
    // Kept apart from the matrix: products add it, Inverse negates it and Apply leaves it out.
    float z = 0;

    static Affine2D Trs(Vec3 position, float rotationDegrees, Vec3 scale);
    Affine2D operator*(const Affine2D& child) const;
    // With a = 0, b = 2, c = -1, d = 0 and no offset, the point (1, 0) lands on (0, 2).
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D Inverse() const;
    float RotationDegrees() const;
    Vec2 Scale() const;
};

// Moves `current` towards `target` like a critically damped spring that settles in about
// `smoothTime` seconds; `speed` carries the velocity from call to call.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt);

}  // namespace engine
