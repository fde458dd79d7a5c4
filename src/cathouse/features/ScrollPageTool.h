#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Pages a horizontal scroll view three cat levels at a time: arrows step a page, a drag settles on
// the nearest page in the direction it went, and the page text shows where the view stands.
class ScrollPageTool : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static inline engine::Ref<ScrollPageTool> scrollPageTool;

    // The last page's number; pages run 0..pageCount.
    float pageCount = 16;
    // How far past the release a drag counts towards the next page.
    float sensitivity = 0.05f;
    std::vector<float> listPageValue;
    float nowindex = 0;
    float beginDragPos = 0;
    float endDragPos = 0;
    float m_targetPos = 0;
    int index = 0;
    bool isDrag = false;
    engine::Ref<engine::Text> pageTxt;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::RectTransform> contentTr;
    engine::Ref<engine::ScrollRect> sRect;

    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void UpdatePagebtnShowState(float first, float last, float current);
    void BtnLeftGo();
    void BtnRightGo();
    // Jumps to the page of the selected skin.
    void LocalMaxLevel();

private:
    void GoTo(float page, float seconds);
    float Position() const;

    engine::Tween slide_;
};

}  // namespace PUX_Cat
