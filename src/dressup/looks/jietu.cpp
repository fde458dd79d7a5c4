/*
 * Turns a camera's view into a picture file and, for body and head shots, a preview on screen.
 * CaptureCamera chooses how to draw from the camera and the kind, encodes the result, and stores
 * it under a slot's fixed name or as a new shared picture. Only then does it record the path,
 * flash and show the preview. Its failures go through Failed, which restores the hidden node,
 * shows a tip and returns null; SaveButton takes that null as the sign to put the old look back.
 */
#include "dressup/looks/jietu.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <string_view>

#include "app/views/ReturnButton.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventContent.h"
#include "dressup/looks/LooksTip.h"
#include "dressup/wardrobe/ColorManager.h"
#include "dressup/wardrobe/Tools.h"
#include "platform/device/MediaScanner.h"
#include "platform/device/SharedPictures.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/Texture.h"
#include "services/EventSinkMgr.h"

namespace dressup {
namespace {

constexpr engine::Vec3 kOutOfView{2000, 2000, 0};

void SendOnce(const char* name) { services::EventSinkMgr::Instance().SendEvent(name, services::EventSinkKind::Once); }

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void jietu::Awake() { _instance = this; }

void jietu::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Zero-padded fields from year down to second make the names sort by time.
std::string jietu::ShotName(const engine::LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

std::string jietu::LookPicturePath(int slot) { return "BodyPng/BodyPng" + std::to_string(slot) + ".jpg"; }

// Only the size of rect is used, with fractions cut off. The node in hide is switched off before
// drawing and is still off when a picture is returned; within this class only Failed turns it on
// again.
std::shared_ptr<engine::Texture> jietu::CaptureCamera(engine::Camera* camera, engine::Rect rect, CameraType kind,
                                                      engine::Node* hide, int slot, bool) {
    if (hide != nullptr) hide->SetActive(false);
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    // The main camera's view is what the player sees: the doll camera draws over it.
    std::shared_ptr<engine::Texture> texture;
    if (camera == engine::Camera::Main()) texture = engine::Capture::RenderScreenCameras(width, height);
    // A look picture keeps only the doll, so she stands in the room without a box around her.
    else if (camera != nullptr && kind == CameraType::SaveBody)
        texture = engine::Capture::RenderCameraCutOut(*camera, width, height);
    else if (camera != nullptr)
        texture = engine::Capture::RenderCamera(*camera, width, height);
    // The bytes are PNG whichever extension the file gets. PNG can hold the transparent surround
    // of a cut-out look, which JPEG cannot.
    const auto png = texture ? texture->EncodeToPNG() : std::vector<std::uint8_t>{};
    if (png.empty()) {
        spdlog::error("capture: nothing drawn for a {} x {} picture", width, height);
        return Failed(hide);
    }

    std::string file;
    if (kind == CameraType::SaveBody) {
        // Written beside the old picture and renamed over it, so a failed write keeps the old one.
        const std::string relative = LookPicturePath(slot);
        if (!engine::Files::CreateFolder("BodyPng") || !engine::Files::WriteAllBytes(relative, AsText(png)))
            return Failed(hide);
        file = (engine::DataFolder::Path() / relative).string();
    } else {
        file = engine::SharedPictures::WriteNew(ShotName(engine::WallClock::LocalNow()), ".jpg", AsText(png)).string();
        if (file.empty()) return Failed(hide);
    }
    // Reached only once the file is written, so after a failure both paths still name the last
    // stored picture.
    lastFile_ = file;
    DataManager::Instance().currentScreenPath = file;
    // Comes after the drawing, so this flash is not in the picture.
    Flash();

    if (kind == CameraType::Body || kind == CameraType::Head) {
        const bool body = kind == CameraType::Body;
        if (BodyBG) BodyBG->SetActive(body);
        if (TouBG) TouBG->SetActive(!body);
        if (Body) Body->SetLocalPosition(kOutOfView);
        // The preview is loaded back from the file rather than taken from texture, so it shows
        // what was really stored.
        ShowPreview(body ? BodyRawImage : TouRawImage, file);
        engine::Node* shown = body ? BodyBG.Get() : TouBG.Get();
        engine::Node* close = shown ? shown->FindChild("CloseButton") : nullptr;
        if (auto* back = close ? close->GetComponent<app::ReturnButton>() : nullptr) back->Register();
        if (body && ColorManager::_instance) Tools::ResetColor(ColorManager::_instance->showTween);
        SendOnce(body ? EventContent::Remain_St_Body : EventContent::Remain_St_Head);
    } else if (kind == CameraType::Room) {
        SendOnce(EventContent::Remain_St_Room);
    }
    engine::MediaScanner::ScanFile({file});
    return texture;
}

void jietu::Flash() {
    if (!bg) return;
    bg->SetEnabled(true);
    // The image is held by a checked reference because it may be gone when the timer fires.
    Invoke(bgtimer, [image = bg] {
        if (image) image->SetEnabled(false);
    });
}

void jietu::ShowPreview(engine::Ref<engine::RawImage>& preview, const std::string& file) {
    if (!preview) return;
    auto picture = engine::Texture::LoadFile(file);
    if (!picture) {
        spdlog::warn("the preview {} cannot be read; the old one stays", file);
        return;
    }
    preview->SetTexture(std::move(picture));
}

std::shared_ptr<engine::Texture> jietu::Failed(engine::Node* hidden) {
    // No preview follows, so the interface comes back at once.
    if (hidden != nullptr) hidden->SetActive(true);
    ShowLooksTip(kNotSavedText);
    return nullptr;
}

}  // namespace dressup
