#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The gallery of every cat level: reached levels in colour, the rest as silhouettes, and a
// preview of the selected skin, which follows the highest level reached.
class SkinPanel : public PopPanel {
public:
    // "BG/Scroll View" and its content; the preview "BG/Ball/floor/ball", "BG/Ball/name", "BG/Ball/des".
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Image> ball;
    engine::Ref<engine::Text> ballName;
    engine::Ref<engine::Text> ballDes;

    // Shows level `lv` in the preview and marks its tile.
    void Preview(int lv);
    // Advances the first-run guide if it runs, then closes.
    void OnClose();

protected:
    void Create() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OnCubeMaxChange(int lv);
    void OnSelectBall(int lv);
    void SetScrolling(bool on);
};

}  // namespace PUX_Cat
