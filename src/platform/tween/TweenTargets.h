#pragma once

#include <concepts>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

// Components that a fade can drive through their alpha (a canvas group, say).
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& target, const T& reading, float alpha) {
    { reading.GetAlpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

// Components with a colour (images, texts, sprite renderers); a fade drives their colour's alpha.
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& target, const T& reading, Color color) {
    { reading.GetColor() } -> std::convertible_to<Color>;
    target.SetColor(color);
};

}  // namespace engine
