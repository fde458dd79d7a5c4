/*
 * Takes pictures by drawing into a temporary off-screen target and copying its pixels into a new
 * texture, which WritePng can save. The other public methods choose what is drawn, the size, the
 * pixel format and the clear colour, and leave the shared work to DrawAndRead. That helper needs a
 * current RenderBackend and gives the renderer its former target back after reading.
 */
#include "platform/render/Capture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

// Draws into a fresh off-screen target and reads its pixels into a new texture.
std::shared_ptr<Texture> DrawAndRead(int width, int height, Texture::Format format,
                                     const std::function<void(Painter&)>& draw, Color clear = Color::Black()) {
    RenderBackend* backend = RenderBackend::Current();
    if (backend == nullptr) {
        spdlog::warn("capture: no renderer");
        return nullptr;
    }
    auto target = RenderTexture::Create(width, height);
    auto texture = Texture::Create(width, height, format, "Capture");
    if (!target || !texture) return nullptr;
    SDL_Renderer* renderer = backend->Renderer();
    // Kept because a capture may be taken while the renderer is already drawing into another
    // texture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Texture* sdl = target->Target(renderer, backend->Epoch());
    if (sdl == nullptr || SDL_SetRenderTarget(renderer, sdl) != 0) {
        spdlog::warn("capture: cannot draw off-screen: {}", SDL_GetError());
        return nullptr;
    }
    Painter painter(renderer, backend->Epoch(), width, height);
    painter.SetExactPictures(true);
    painter.Clear(clear);
    draw(painter);
    SDL_Surface* surface = texture->Surface();
    // The 32-bit name stands for the byte order R, G, B, A in memory on any platform, which
    // Unpremultiply relies on when it takes alpha from pixel[3].
    const Uint32 sdlFormat = format == Texture::Format::RGB24 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    // SDL reads from the current target, so this must come before the former one is restored. Rows
    // are written straight into the surface and may be padded, hence its pitch.
    const int read = SDL_RenderReadPixels(renderer, nullptr, sdlFormat, surface->pixels, surface->pitch);
    // Restored before the result is checked, so a failed read does not leave later drawing aimed
    // at the temporary target.
    SDL_SetRenderTarget(renderer, previous);
    if (read != 0) {
        spdlog::warn("capture: cannot read pixels: {}", SDL_GetError());
        return nullptr;
    }
    texture->Apply();
    return texture;
}

// Drawing onto transparent black leaves each colour multiplied by its coverage (the target holds
// premultiplied alpha); dividing it back out keeps soft edges from darkening when drawn again.
void Unpremultiply(Texture& texture) {
    SDL_Surface* surface = texture.Surface();
    for (int y = 0; y < surface->h; ++y) {
        auto* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            const int alpha = pixel[3];
            // Alpha 0 would divide by zero and has no colour to recover; at 255 the division would
            // change nothing.
            if (alpha == 0 || alpha == 255) continue;
            // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. A colour slightly above its alpha would overflow a byte, as 130 at
            // alpha 128 gives 259, so the result is capped.
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>(std::min(255, (pixel[c] * 255 + alpha / 2) / alpha));
        }
    }
    texture.Apply();
}

}  // namespace

std::shared_ptr<Texture> Capture::RenderCameraCutOut(const Camera& camera, int width, int height) {
    // The transparent clear is what makes coverage show up in alpha; over an opaque one
    // Unpremultiply would find nothing to divide.
    auto texture = DrawAndRead(
        width, height, Texture::Format::RGBA32,
        [&](Painter& painter) { RenderQueue::RenderCamera(camera, painter, false); }, Color::Clear());
    if (texture) Unpremultiply(*texture);
    return texture;
}

std::shared_ptr<Texture> Capture::RenderCamera(const Camera& camera, int width, int height) {
    return DrawAndRead(width, height, Texture::Format::RGB24,
                       [&](Painter& painter) { RenderQueue::RenderCamera(camera, painter); });
}

std::shared_ptr<Texture> Capture::RenderScreenCameras(int width, int height) {
    return DrawAndRead(width, height, Texture::Format::RGB24, [](Painter& painter) {
        for (const Camera* camera : Camera::AllCameras())
            if (!camera->targetTexture) RenderQueue::RenderCamera(*camera, painter);
    });
}

// Draws the frame again at the backend's size instead of reading back what is already on the
// display.
std::shared_ptr<Texture> Capture::ReadScreen() {
    RenderBackend* backend = RenderBackend::Current();
    if (backend == nullptr) return nullptr;
    return DrawAndRead(backend->Width(), backend->Height(), Texture::Format::RGBA32,
                       [](Painter& painter) { RenderSystem::DrawFrame(painter); });
}

bool Capture::WritePng(const Texture& texture, const std::filesystem::path& file) {
    const auto bytes = texture.EncodeToPNG();
    // Checked before the file is opened, since opening truncates it: a failed encoding leaves an
    // existing picture untouched.
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed and the write without effect, so
    // this test catches that too.
    if (!out) {
        spdlog::warn("cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
