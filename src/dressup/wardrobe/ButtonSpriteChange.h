#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace dressup {

// The open/close toggle of the wardrobe or room panel. Others find it by its tag: "poston" for the
// wardrobe panel, "postonRoom" for the room panel.
class ButtonSpriteChange : public engine::Component {
public:
    std::string tag;
    // True while the panel is open.
    bool State = true;
    // Closes the panel when played forward, opens it when played backwards.
    engine::Tween dta;
    engine::Ref<engine::Image> image;
    // Shown while the panel is open (press to close) and while it is closed (press to open).
    std::shared_ptr<engine::Sprite> suo;
    std::shared_ptr<engine::Sprite> shen;
    // Moved with the panel when set: down while it is closed, back up when it opens.
    engine::Ref<engine::Node> bodyPos;

    // The live toggle carrying `tag`, or null.
    static ButtonSpriteChange* FindWithTag(std::string_view tag);

    void Awake() override;
    void OnDestroy() override;
    void OnClickButton();
};

}  // namespace dressup
