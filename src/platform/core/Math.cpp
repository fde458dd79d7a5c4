/*
 * Builds, combines, inverts and takes apart the 2D transforms that nodes use for their world
 * placement, and eases a value towards a target.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <numbers>

namespace engine {

Affine2D Affine2D::Trs(Vec3 position, float rotationDegrees, Vec3 scale) {
    // Each axis is rotated after scaling: 90 degrees with scale (2, 1) gives about a = 0, b = 2, c
    // = -1, d = 0. The scale's z is not used.
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Affine2D m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.z = position.z;
    return m;
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    // The result applies `o` first and this transform second, so the parent goes on the left;
    // depths simply add up.
    Affine2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.z = z + o.z;
    return m;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A transform flattened by a zero scale has no inverse; the identity is returned instead.
    if (det == 0) return {};
    Affine2D m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.z = -z;
    return m;
}

float Affine2D::RotationDegrees() const {
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Vec2 Affine2D::Scale() const {
    const float sx = std::sqrt(a * a + b * b);
    const float det = a * d - b * c;
    // Dividing the signed determinant puts a mirror into y: a scale of (-1, 1) reads back as (1,
    // -1) with half a turn. Skew is not reported.
    return {sx, sx == 0 ? 0 : det / sx};
}

float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it: for x = 1 both give about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: a step past the target lands on it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace engine
