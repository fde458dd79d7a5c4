#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace dressup {

// The highlight of the chosen wardrobe tab: one tab image at a time shows selectBG.
class SelectBGctr : public engine::Component {
public:
    static inline engine::Ref<SelectBGctr> _instance;

    std::shared_ptr<engine::Sprite> selectBG;
    std::shared_ptr<engine::Sprite> unSelectBG;

    void Awake() override;
    void OnDestroy() override;
    // The tab highlighted before gets unSelectBG, `image` gets selectBG.
    void ChangeBG(engine::Image* image);

private:
    engine::Ref<engine::Image> current_;
};

}  // namespace dressup
