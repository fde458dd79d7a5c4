/*
 * Keeps the shared list of enabled cameras and converts between world and pixel positions. The
 * enable, disable and destroy hooks maintain the list that Main and AllCameras read. Points and
 * rays are converted through WorldToScreenMatrix or its inverse, so a change to the projection
 * belongs there.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/render/RenderQueue.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// Both passes go by depth, so the lowest depth wins among several candidates. The result is null
// when no enabled camera is marked main or draws to the screen.
Camera* Camera::Main() {
    for (Camera* c : AllCameras())
        if (c->isMain) return c;
    for (Camera* c : AllCameras())
        if (!c->targetTexture) return c;
    return nullptr;
}

// Returns a sorted copy, so callers may enable or disable cameras while looping over it. Cameras
// of equal depth keep the order in which they were enabled.
std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = EnabledCameras();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable() {
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end()) EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

// Leaves no dangling pointer in the list; erasing a camera that is already gone does nothing.
void Camera::OnDestroy() { std::erase(EnabledCameras(), this); }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::width; }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::height; }

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Affine2D Camera::WorldToScreenMatrix(int width, int height) const {
    const float size = orthographicSize > 0 ? orthographicSize : 0.0001f;
    // With height 720 and size 5 a unit is 72 pixels. For an unrotated camera at the origin and a
    // width of 1280, world (1, 2) lands on (640 + 72, 360 + 144) = (712, 504).
    const float pixelsPerUnit = static_cast<float>(height) / (2.0f * size);
    const Vec3 p = GetNode()->Position();
    const float rotation = GetNode()->WorldMatrix().RotationDegrees();
    const Affine2D toPixels =
        Affine2D::Trs({width * 0.5f, height * 0.5f, 0}, 0, {pixelsPerUnit, pixelsPerUnit, 1});
    // Read from right to left: move the camera to the origin, undo its rotation, then scale and
    // shift to the centre of the target.
    Affine2D m = toPixels * Affine2D::Trs({}, -rotation, Vec3::One()) * Affine2D::Trs({-p.x, -p.y, 0}, 0, Vec3::One());
    m.z = 0;
    return m;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 s = WorldToScreenMatrix().Apply(world.xy());
    return {s.x, s.y, world.z - GetNode()->Position().z};
}

// Undoes WorldToScreenPoint: with the camera at z -10, a world z of 0 becomes 10 there and returns
// to 0 here.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 w = WorldToScreenMatrix().Inverse().Apply(screen.xy());
    return {w.x, w.y, GetNode()->Position().z + screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return Ray{ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

void Camera::Render() {
    if (targetTexture) RenderQueue::RenderCameraToTarget(*this, *targetTexture);
}

}  // namespace engine
