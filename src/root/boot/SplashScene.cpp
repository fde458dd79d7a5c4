/*
 * Builds a canvas with a plain backdrop and a 1080 by 1920 picture, then loads the numbered splash
 * sprites into a FrameImage tied to that picture.
 */
#include "root/boot/SplashScene.h"

#include <string>

#include "app/boot/FrameImage.h"
#include "app/views/UiBuild.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace app {

void BuildSplashScene() {
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    ui::Picture(ui::Stretched("Backdrop", root), nullptr, ui::kBlush);

    engine::RectTransform* frame = ui::Box("Splash", root, {1080, 1920});
    engine::Image* image = ui::Picture(frame, nullptr);
    image->preserveAspect = true;
    auto* frames = frame->GetNode()->AddComponent<FrameImage>();
    frames->image = image;
    // Numbers run from 0 up to the first that fails to load, so a gap ends the list: with 0, 1 and
    // 3 present, just 0 and 1 are used.
    for (int n = 0;; ++n) {
        auto sprite = engine::Sprite::Load("UI/Static/splash_" + std::to_string(n));
        if (!sprite) break;
        frames->sprites.push_back(std::move(sprite));
    }
    // Gives the picture its first sprite while the scene is being built; with none loaded it stays
    // without one.
    if (!frames->sprites.empty()) image->SetSprite(frames->sprites.front());
}

}  // namespace app
