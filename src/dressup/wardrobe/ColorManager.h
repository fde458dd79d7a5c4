#pragma once

#include "dressup/data/BigEquipTypeID.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

// Opens the colour panel while a hair category is chosen in the wardrobe and closes it otherwise.
class ColorManager : public engine::Component {
public:
    static inline engine::Ref<ColorManager> _instance;

    // The panel, which slides in from the left edge.
    engine::Ref<engine::RectTransform> colorPanel;
    // Its anchored x while shown; it waits just outside the left edge while hidden.
    float shownX = 0;
    float hiddenX = 0;
    engine::Tween showTween;

    void Awake() override;
    void OnDestroy() override;
    // Opens the panel for front or back hair, closes it for any other category.
    void SetSprite(BigEquipTypeID category);

private:
    void BuildTween();
};

}  // namespace dressup
