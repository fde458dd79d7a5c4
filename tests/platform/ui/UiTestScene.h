#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/Input.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Graphics.h"

namespace engine::testing {

// A headless app with drawing, UI and world installed at a given screen size, stepped at 1/60 s,
// with pointer input at screen pixels (bottom-left origin).
class UiTestScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit UiTestScene(int width = 540, int height = 960) {
        GraphicsOptions options;
        options.width = width;
        options.height = height;
        options.audio = false;
        installed_ = Graphics::Install(app_, options);
    }

    App& GetApp() { return app_; }
    bool Installed() const { return installed_; }
    void Step(int frames = 1) { app_.RunFrames(frames, kFrame); }

    void Press(Vec2 screen) {
        Input::InjectPointerDown(screen);
        Step();
    }
    void MoveTo(Vec2 screen) {
        Input::InjectPointerMove(screen);
        Step();
    }
    // Steps until the release has been read (a release waits a frame after a movement).
    void Release(Vec2 screen) {
        Input::InjectPointerUp(screen);
        Step();
        for (int i = 0; i < 3 && Input::HasPendingEvents(); ++i) Step();
    }
    void Click(Vec2 screen) {
        Press(screen);
        Release(screen);
    }
    // Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }

    // A root canvas scaled from 1080 x 1920 (match width), as an overlay or in front of `camera`.
    Canvas* CreateCanvas(const std::string& name, int sortingOrder, Camera* camera = nullptr) {
        Node* node = Node::Create(name);
        auto* canvas = node->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        if (camera != nullptr) {
            canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
        }
        node->AddComponent<CanvasScaler>();
        return canvas;
    }

    // A coloured block of `size` canvas units centred at `position` in its parent.
    static Image* CreateImage(const std::string& name, Node* parent, Vec2 size, Vec2 position = {},
                              Color color = Color::White()) {
        auto* rt = RectTransform::CreateNode(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        auto* image = rt->GetNode()->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // An orthographic camera at z = -10 showing `orthographicSize` units above the centre.
    static Camera* CreateCamera(float orthographicSize = 4.8f, Color background = Color::Black()) {
        Node* node = Node::Create("Main Camera");
        node->SetLocalPosition({0, 0, -10});
        auto* camera = node->AddComponent<Camera>();
        camera->orthographicSize = orthographicSize;
        camera->backgroundColor = background;
        camera->isMain = true;
        return camera;
    }

    // The frame as the player sees it.
    static std::shared_ptr<Texture> Screenshot() { return Capture::ReadScreen(); }

private:
    App app_;
    bool installed_ = false;
};

// Colours within 2/255 per channel.
inline ::testing::AssertionResult SameColor(Color actual, Color expected) {
    const auto near = [](float a, float b) { return a > b - 0.01f && a < b + 0.01f; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) && near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                         << expected.a << ")";
}

}  // namespace engine::testing
