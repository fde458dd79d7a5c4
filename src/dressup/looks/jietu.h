#pragma once

#include <memory>
#include <string>

#include "dressup/looks/CameraType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace dressup {

// The scene's capture service: photographs a camera's view into a picture file, shows the
// preview and flashes.
class jietu : public engine::Component {
public:
    static inline engine::Ref<jietu> _instance;
    // Shown when a picture cannot be written.
    static constexpr int kNotSavedText = 100141;

    engine::Ref<engine::Image> bg;
    float bgtimer = 0.3f;
    // Moved out of view after a doll capture, so the preview shows alone.
    engine::Ref<engine::Node> Body;
    // The previews; each holds a "CloseButton" whose close action waits on the back stack.
    engine::Ref<engine::Node> BodyBG;
    engine::Ref<engine::Node> TouBG;
    engine::Ref<engine::RawImage> BodyRawImage;
    engine::Ref<engine::RawImage> TouRawImage;
    engine::Ref<engine::Node> DisUI;

    void Awake() override;
    void OnDestroy() override;

    // Renders `camera` into a picture of the rectangle's size and stores it: the look picture of
    // `slot` for SaveBody, else a new time-named file in the shared-pictures folder. The picture,
    // or null when nothing could be drawn or written (the player is told; earlier files stay).
    // `flag` has no effect.
    std::shared_ptr<engine::Texture> CaptureCamera(engine::Camera* camera, engine::Rect rect, CameraType kind,
                                                   engine::Node* hide, int slot, bool flag);

    // "yyyyMMddHHmmss" on the 24-hour clock.
    static std::string ShotName(const engine::LocalDateTime& time);
    // The look picture file of `slot`, relative to the data folder.
    static std::string LookPicturePath(int slot);

    const std::string& LastFile() const { return lastFile_; }

private:
    void Flash();
    void ShowPreview(engine::Ref<engine::RawImage>& preview, const std::string& file);
    // Tells the player, shows `hidden` again; null.
    static std::shared_ptr<engine::Texture> Failed(engine::Node* hidden);

    std::string lastFile_;
};

}  // namespace dressup
