#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Camera;
class Texture;

// Pictures of what the cameras and the screen show.
class Capture {
public:
    // Draws `camera` once into an off-screen target of width x height and reads it as 24-bit RGB.
    // Null when nothing can be drawn (no renderer, bad size).
    static std::shared_ptr<Texture> RenderCamera(const Camera& camera, int width, int height);
    // Draws what `camera` sees without its background, into an off-screen target of width x height
    // cleared to transparent, and reads it as 32-bit RGBA: only the pixels its drawings cover are
    // opaque, edges keep their own colour. Null when nothing can be drawn.
    static std::shared_ptr<Texture> RenderCameraCutOut(const Camera& camera, int width, int height);
    // Every camera that draws to the screen, in their order, into an off-screen target of width x
    // height as 24-bit RGB: the view without the overlays (banner, toasts).
    static std::shared_ptr<Texture> RenderScreenCameras(int width, int height);
    // The whole frame as the player sees it, as 32-bit RGBA.
    static std::shared_ptr<Texture> ReadScreen();
    // Writes the texture as a PNG file; false (logged) on failure.
    static bool WritePng(const Texture& texture, const std::filesystem::path& file);
};

}  // namespace engine
