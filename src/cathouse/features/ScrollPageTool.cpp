/*
 * Turns page numbers into scroll positions between 0 and 1 and moves the view there. The arrows,
 * the end of a drag and the jump to the selected skin each work out a page and pass it to GoTo,
 * which records it, moves the view and refreshes the arrows and page text. Awake must have found
 * the scroll view and filled the page positions before a drag can settle on a page.
 */
#include "cathouse/features/ScrollPageTool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cathouse/core/PUX_DataManager.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {

void ScrollPageTool::Awake() {
    // The first instance to wake keeps the shared reference; a later one leaves it alone, and
    // OnDestroy clears it only for its holder.
    if (!scrollPageTool) scrollPageTool = this;
    engine::Node* node = GetNode();
    if (engine::Node* text = node->Find("list/pageTxt")) pageTxt = text->GetComponent<engine::Text>();
    if (engine::Node* right = node->Find("list/rightBtn")) rightBtn = right->GetComponent<engine::Button>();
    if (engine::Node* left = node->Find("list/leftBtn")) leftBtn = left->GetComponent<engine::Button>();
    if (engine::Node* content = node->Find("Viewport/Content")) contentTr = content->GetComponent<engine::RectTransform>();
    sRect = node->GetComponent<engine::ScrollRect>();
    if (pageTxt) pageTxt->SetText("1/17");
    listPageValue.clear();
    // With pageCount 16 this gives 17 positions, 0, 0.0625, 0.125 and so on up to 1, because both
    // ends are pages.
    for (int page = 0; page <= static_cast<int>(pageCount); ++page) listPageValue.push_back(page / pageCount);
    if (leftBtn) leftBtn->onClick.Connect(this, [this] { BtnLeftGo(); });
    if (rightBtn) rightBtn->onClick.Connect(this, [this] { BtnRightGo(); });
    UpdatePagebtnShowState(0, pageCount, nowindex);
}

void ScrollPageTool::OnDestroy() {
    if (scrollPageTool.Get() == this) scrollPageTool = nullptr;
}

float ScrollPageTool::Position() const { return sRect ? sRect->HorizontalNormalizedPosition() : 0; }

void ScrollPageTool::UpdatePagebtnShowState(float first, float last, float current) {
    if (pageTxt)
        pageTxt->SetText(std::to_string(static_cast<int>(current) + 1) + "/" + std::to_string(static_cast<int>(last) + 1));
    if (leftBtn) leftBtn->GetNode()->SetActive(current != first);
    // Pages are whole numbers held as floats, so comparing them exactly works. The first page
    // keeps its right arrow even when it is also the last.
    if (rightBtn) rightBtn->GetNode()->SetActive(current == first || current != last);
}

void ScrollPageTool::OnBeginDrag(engine::PointerEventData&) {
    isDrag = true;
    beginDragPos = Position();
}

void ScrollPageTool::OnEndDrag(engine::PointerEventData&) {
    isDrag = false;
    endDragPos = Position();
    // The push in the drag's direction lets a short drag turn the page. From page 2 (0.125) to a
    // release at 0.15 the target is 0.2, nearest to page 3 (0.1875); without the push page 2 would
    // win. A target beyond either end still settles on the end page, since only listed positions
    // compete.
    m_targetPos = endDragPos > beginDragPos ? endDragPos + sensitivity : endDragPos - sensitivity;
    // The lower page wins a tie.
    int nearest = 0;
    for (int page = 1; page < static_cast<int>(listPageValue.size()); ++page)
        if (std::abs(listPageValue[page] - m_targetPos) < std::abs(listPageValue[nearest] - m_targetPos)) nearest = page;
    index = nearest;
    GoTo(static_cast<float>(nearest), 0.7f);
}

void ScrollPageTool::BtnLeftGo() { GoTo(std::clamp(nowindex - 1, 0.0f, pageCount), 0.7f); }

void ScrollPageTool::BtnRightGo() { GoTo(std::clamp(nowindex + 1, 0.0f, pageCount), 0.5f); }

void ScrollPageTool::LocalMaxLevel() {
    const int selected = PUX_DataManager::Instance().GameData().SelectBallLv();
    // Whole-number division groups the levels in threes: 1 to 3 give page 0, 4 to 6 page 1. Zero
    // seconds makes GoTo jump without a slide.
    GoTo(std::clamp(static_cast<float>((selected - 1) / 3), 0.0f, pageCount), 0);
}

void ScrollPageTool::GoTo(float page, float seconds) {
    // Recorded before the slide ends, so a quick second tap steps on from the page being headed
    // for, not from where the view happens to be.
    nowindex = page;
    const float target = pageCount > 0 ? page / pageCount : 0;
    if (slide_.IsAlive()) slide_.Kill();
    if (sRect) {
        // Leftover scroll inertia would otherwise keep moving the view against the new position.
        sRect->StopMovement();
        if (seconds <= 0) {
            sRect->SetHorizontalNormalizedPosition(target);
        } else {
            engine::Ref<engine::ScrollRect> view = sRect;
            slide_ = engine::Tweens::To<float>(
                sRect, [view] { return view->HorizontalNormalizedPosition(); },
                [view](float value) { view->SetHorizontalNormalizedPosition(value); }, target, seconds);
        }
    }
    UpdatePagebtnShowState(0, pageCount, nowindex);
}

}  // namespace PUX_Cat
