/*
 * Takes a picture when its button is pressed. Start settles the size of the capture, OnPress
 * prepares the view and the doll, and the jietu service does the capturing. A press without that
 * service or a camera changes nothing on screen.
 */
#include "dressup/looks/JieTuItem.h"

#include <spdlog/spdlog.h>

#include "dressup/looks/LooksTip.h"
#include "dressup/looks/jietu.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "services/AdsController.h"

namespace dressup {
namespace {

constexpr engine::Vec3 kPhotoPosition{0, 100, 0};

engine::Node* MainDoll() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    return manager ? manager->PlayerTransform.Get() : nullptr;
}

}  // namespace

void JieTuItem::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect(this, [this] { OnPress(); });
}

void JieTuItem::Start() {
    if (width == 0 || height == 0) {
        width = engine::Screen::width;
        height = engine::Screen::height;
    }
    // On a 1080 by 1920 screen, 1 by 1 becomes 1080 by 1080. A zero in either field has already
    // replaced both with the screen's size.
    if (width == 1 && height == 1) width = height = engine::Screen::width;
    rect_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void JieTuItem::OnPress() {
    jietu* capture = jietu::_instance.Get();
    // The main camera found on one press is kept for the next.
    if (!mCamera) mCamera = engine::Camera::Main();
    if (capture == nullptr || !mCamera) {
        spdlog::warn("no capture service or camera for this picture");
        return;
    }
    services::AdsController::Instance().HideBanner();
    if (BodyDisUI) BodyDisUI->SetActive(false);
    // The room's photo leaves the doll of the dressing view where she stands.
    if (engine::Node* doll = MainDoll(); doll != nullptr && cameraType != CameraType::Room) doll->SetLocalPosition(kPhotoPosition);
    // Comes after the move, because the aim is taken from where the doll stands now.
    if (cameraType == CameraType::Head) AimAtHead();
    const bool taken = capture->CaptureCamera(mCamera.Get(), rect_, cameraType, DisUI.Get(), 0, true) != nullptr;
    // The interface comes back even when the capture failed; the tip needs a picture.
    if (BodyDisUI) {
        BodyDisUI->SetActive(true);
        if (taken) ShowLooksTip(kSavedToAlbumText);
    }
}

void JieTuItem::AimAtHead() const {
    engine::Node* doll = MainDoll();
    if (doll == nullptr) return;
    const engine::Affine2D world = doll->WorldMatrix();
    // Both the aim and the zoom follow the doll's scale: an unrotated doll at height 10 and scale
    // 0.5 is aimed at 10 + 1.35 = 11.35, with 1.1 units visible above and below.
    const engine::Vec2 head = world.Apply({0, kHeadHeight});
    engine::Node* eye = mCamera->GetNode();
    eye->SetPosition({head.x, head.y, eye->Position().z});
    mCamera->orthographicSize = kHeadHalfSize * world.Scale().y;
}

}  // namespace dressup
