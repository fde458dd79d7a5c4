#pragma once

#include <cmath>
#include <concepts>

#include "platform/core/Math.h"

namespace engine {

// Arithmetic a value tween needs: the change from start to end, and the start plus a fraction
// of that change. Ints round to the nearest step.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Plus(float a, float b) { return a + b; }
    static float Minus(float a, float b) { return a - b; }
    static float Times(float a, float k) { return a * k; }
};

template <>
struct TweenValue<int> {
    static int Plus(int a, int b) { return a + b; }
    static int Minus(int a, int b) { return a - b; }
    static int Times(int a, float k) { return static_cast<int>(std::lround(static_cast<float>(a) * k)); }
};

template <>
struct TweenValue<Vec2> {
    static Vec2 Plus(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 Minus(Vec2 a, Vec2 b) { return a - b; }
    static Vec2 Times(Vec2 a, float k) { return a * k; }
};

template <>
struct TweenValue<Vec3> {
    static Vec3 Plus(Vec3 a, Vec3 b) { return a + b; }
    static Vec3 Minus(Vec3 a, Vec3 b) { return a - b; }
    static Vec3 Times(Vec3 a, float k) { return a * k; }
};

template <>
struct TweenValue<Color> {
    static Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Times(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
};

// The types a value tween can animate.
template <class T>
concept Tweenable = requires(T a, T b, float k) {
    { TweenValue<T>::Plus(a, b) } -> std::same_as<T>;
    { TweenValue<T>::Minus(a, b) } -> std::same_as<T>;
    { TweenValue<T>::Times(a, k) } -> std::same_as<T>;
};

}  // namespace engine
