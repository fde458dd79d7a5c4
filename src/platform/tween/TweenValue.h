#pragma once

#include <cmath>
#include <concepts>

#include "platform/core/Math.h"

namespace engine {

// Arithmetic a value tween needs: the change from start to end, and the start plus a fraction
// of that change. Ints round to the nearest step.
template <class T>
struct TweenValue;

// Values with their own +, - and scaling (float, Vec2, Vec3).
template <class T>
concept LinearValue = requires(T a, T b, float k) {
    { a + b } -> std::same_as<T>;
    { a - b } -> std::same_as<T>;
    { a * k } -> std::same_as<T>;
};

template <LinearValue T>
struct TweenValue<T> {
    static T Plus(T a, T b) { return a + b; }
    static T Minus(T a, T b) { return a - b; }
    static T Times(T a, float k) { return a * k; }
};

template <>
struct TweenValue<int> {
    static int Plus(int a, int b) { return a + b; }
    static int Minus(int a, int b) { return a - b; }
    static int Times(int a, float k) { return static_cast<int>(std::lround(static_cast<float>(a) * k)); }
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
