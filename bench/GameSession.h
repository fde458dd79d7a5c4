#pragma once

// The real game booted headless for a benchmark through the program's own launch, on a throw-away
// data folder, with a player's taps through the real event system.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/device/LaunchOptions.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "root/Launch.h"

namespace bench {

// A new empty folder under the system's temporary folder.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameSession(const std::filesystem::path& dataFolder, int width = 540, int height = 960) {
        engine::DataFolder::SetPath(dataFolder);
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        engine::Resources::SetLoadInBackground(false);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height);
        const char* argv[] = {"dresscat", "--headless", "--language", "en", "--screen", screen.c_str()};
        const auto options = engine::LaunchOptions::Parse(6, argv).options;
        app::Launch(app, *options);
    }

    void Step(int frames = 1) { app.RunFrames(frames, kFrame); }

    // Lets the splash and loading end, taps `button` on the start view and lets its view open.
    void OpenFromStartView(const std::string& button) {
        Step(100);
        Click("ViewCanvas/Views/StartView/StartContent/" + button);
        Step(120);
    }

    // A finger press and release on the node at `path`, at its screen centre.
    void Click(const std::string& path) {
        engine::Node* node = engine::SceneManager::Find(path);
        if (node == nullptr) return;
        engine::Vec3 corners[4];
        engine::RectTransform::Of(node)->GetWorldCorners(corners);
        engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Canvas* canvas = engine::Canvas::LayerOf(node);
        if (const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr)
            centre = camera->WorldToScreenPoint(centre);
        engine::Input::InjectPointerDown(centre.xy());
        Step();
        engine::Input::InjectPointerUp(centre.xy());
        Step();
    }

    engine::App app;
};

}  // namespace bench
