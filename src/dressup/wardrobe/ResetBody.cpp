/*
 * On a tap of its button, asks for the bottom banner and puts Body back at local (0, 250, 0).
 */
#include "dressup/wardrobe/ResetBody.h"

#include "platform/core/Node.h"
#include "services/AdsController.h"

namespace dressup {
namespace {

constexpr engine::Vec3 kBodyPosition{0, 250, 0};
constexpr int kBottomBanner = 1;

}  // namespace

void ResetBody::Awake() {
    // A button assigned beforehand wins over the one on this node.
    if (!button) button = GetComponent<engine::Button>();
    if (button)
        button->onClick.Connect([self = engine::Ref<ResetBody>(this)] {
            if (self) self->ResetBodyPos();
        });
}

void ResetBody::ResetBodyPos() {
    services::AdsController::Instance().ShowBanner(kBottomBanner);
    if (Body) Body->SetLocalPosition(kBodyPosition);
}

}  // namespace dressup
