#include "root/boot/SplashScene.h"

#include <string>

#include "app/boot/FrameImage.h"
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
    engine::RectTransform* backdrop = engine::RectTransform::CreateNode("Backdrop", root);
    backdrop->Stretch();
    backdrop->GetNode()->AddComponent<engine::Image>()->color = engine::Color::Hex(0xFCE4EC);

    engine::RectTransform* frame = engine::RectTransform::CreateNode("Splash", root);
    frame->SetSizeDelta({1080, 1920});
    auto* image = frame->GetNode()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    auto* frames = frame->GetNode()->AddComponent<FrameImage>();
    frames->image = image;
    for (int n = 0;; ++n) {
        auto sprite = engine::Sprite::Load("UI/Static/splash_" + std::to_string(n));
        if (!sprite) break;
        frames->sprites.push_back(std::move(sprite));
    }
    if (!frames->sprites.empty()) image->SetSprite(frames->sprites.front());
}

}  // namespace app
