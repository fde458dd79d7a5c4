/*
 * Runs the start screen and slides it, the dressing panel and the room panel sideways. Each of the
 * four Show coroutines returns at once if busy_ is set; otherwise it records the new view type,
 * sets busy_ and awaits SlideViews, which moves the panels frame by frame and clears busy_ at the
 * end. Positions are counted in view widths: 0 is on screen, -w is one width to the left and w one
 * to the right. Start() connects the buttons and fills in the pictures.
 */
#include "app/views/StartGameView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/views/ResourcesManager.h"
#include "app/views/ViewMamager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SingletonScopes.h"
#include "platform/io/PlayerPrefs.h"
#include "services/AdScheduleMgr.h"
#include "services/AdsController.h"

namespace app {
namespace {

constexpr int kTopBanner = 2;
constexpr float kArrived = 5;

void SetSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite, bool nativeSize) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

// The level becomes part of a picture path, so it is kept within 1..50: a stored 0 gives 1 and a
// stored 73 gives 50.
int StartGameView::HighestCatLevel() {
    return std::clamp(engine::PlayerPrefs::GetInt(kCatLevelKey, 1), 1, kMaxCatLevel);
}

void StartGameView::Start() {
    ShowCatHouseBest();
    LoadLocalisedSprites();
    CurruntView = ViewType::Start;
    // The click handlers capture this reference instead of a bare pointer and test it before
    // touching the view.
    const engine::Ref<StartGameView> self(this);
    if (CatButton) CatButton->onClick.Connect([self] { if (self) self->EnterCatHouse(); });
    if (dressUpBtn)
        dressUpBtn->onClick.Connect([self] { if (self) self->StartCoroutine(self->ShowStart2DressView()); });
    if (roomButton)
        roomButton->onClick.Connect([self] {
            if (!self) return;
            if (self->PlayerBodys) self->PlayerBodys->SetActive(false);
            self->StartCoroutine(self->ShowStart2RoomView());
        });
}

void StartGameView::ShowCatHouseBest() {
    const int level = HighestCatLevel();
    if (CatLevelText) CatLevelText->SetText(std::to_string(level));
    SetSprite(CatImage, ResourcesManager::Instance().Load("UI/Source/skin/" + std::to_string(level)), true);
}

void StartGameView::LoadLocalisedSprites() {
    auto& resources = ResourcesManager::Instance();
    if (CatButton) {
        if (auto* image = CatButton->GetComponent<engine::Image>()) image->SetSprite(resources.LoadImage("猫屋"));
    }
    // The logo takes its picture's own size; the start, room and shop pictures keep the size of
    // their nodes.
    SetSprite(LogoImage, resources.LoadImage("logo"), true);
    SetSprite(StartImage, resources.LoadImage("start按钮 拷贝 4"), false);
    SetSprite(RoomImage, resources.LoadImage("room按钮 拷贝"), false);
    SetSprite(ShopImage, resources.LoadImage("shop按钮 拷贝 3"), false);
}

// Emits the button's click event, so it runs everything connected there, including the slide wired
// in Start(). Before Start() this view has connected nothing to it.
void StartGameView::SwitchToDressView() {
    if (dressUpBtn) dressUpBtn->onClick.Emit();
}

void StartGameView::OnDestroy() { services::AdsController::Instance().HideBanner(); }

void StartGameView::EnterCatHouse() {
    services::AdsController::Instance().HideBanner();
    if (clearDressupData) clearDressupData();
    // Captures nothing, so it can run later from the clouds' callback without relying on this
    // view. When there are no clouds it runs directly.
    auto loadCatHouse = [] {
        engine::SceneManager::LoadScene("PUX");
        engine::SingletonScopes::Drop(engine::SingletonScope::Dressup);
        engine::SingletonScopes::Drop(engine::SingletonScope::CatHouse);
    };
    AirShow* clouds = ViewMamager::instance ? ViewMamager::instance->AirShow_.Get() : nullptr;
    if (clouds == nullptr) {
        loadCatHouse();
        return;
    }
    clouds->OnOpen(loadCatHouse);
}

// Falls back to 1080 while there is no view manager.
float StartGameView::ViewWidth() { return ViewMamager::instance ? ViewMamager::instance->ScenesWight : 1080.0f; }

engine::Routine StartGameView::ShowStart2DressView() {
    // The busy test comes before the banner, the ad call and the view type, so a call refused
    // during a slide changes none of them. The other three slides keep the same order.
    if (busy_) co_return;
    services::AdsController::Instance().ShowBanner(kTopBanner);
    services::AdScheduleMgr::ChaPing();
    CurruntView = ViewType::Dress;
    if (PlayerBodys) PlayerBodys->SetActive(true);
    busy_ = true;
    const float w = ViewWidth();
    // With w = 1080 the start panel goes to -1080, the dressing panel to 0 and the room panel to
    // 1080.
    std::vector<Slide> slides{{StartRectTransform, -w}, {DressRectTransform, 0}, {RoomRectTransform, w}};
    co_await SlideViews(std::move(slides), false);
}

engine::Routine StartGameView::ShowStart2RoomView() {
    if (busy_) co_return;
    services::AdsController::Instance().ShowBanner(kTopBanner);
    services::AdScheduleMgr::ChaPing();
    CurruntView = ViewType::Room;
    busy_ = true;
    const float w = ViewWidth();
    std::vector<Slide> slides{{StartRectTransform, -w}, {RoomRectTransform, 0}};
    co_await SlideViews(std::move(slides), false);
}

engine::Routine StartGameView::ShowDress2StartView() {
    if (busy_) co_return;
    services::AdsController::Instance().HideBanner();
    CurruntView = ViewType::Start;
    if (ViewMamager::instance && ViewMamager::instance->DressupView_) ViewMamager::instance->DressupView_->ResetSavePos();
    services::AdScheduleMgr::ChaPing();
    busy_ = true;
    std::vector<Slide> slides{{StartRectTransform, 0}, {DressRectTransform, ViewWidth()}};
    co_await SlideViews(std::move(slides), true);
}

// Unlike the return from the dressing view, this leaves the banner alone; RoomBackButton hides it
// after starting the coroutine.
engine::Routine StartGameView::ShowRoom2StartView() {
    if (busy_) co_return;
    CurruntView = ViewType::Start;
    if (ViewMamager::instance && ViewMamager::instance->RoomPlanelView_)
        ViewMamager::instance->RoomPlanelView_->ResetSavePos();
    services::AdScheduleMgr::ChaPing();
    busy_ = true;
    std::vector<Slide> slides{{StartRectTransform, 0}, {RoomRectTransform, ViewWidth()}};
    co_await SlideViews(std::move(slides), true);
}

// Leaving, x falls towards -width, so x + width shrinks towards 0: at x = -1076 and width 1080 it
// is 4, which counts as arrived. Without a start panel there is nothing to measure, so the slide
// ends after its first step.
bool StartGameView::SlideDone(bool returning, float width) const {
    if (!StartRectTransform) return true;
    const float x = StartRectTransform->OffsetMin().x;
    return returning ? std::fabs(x) < kArrived : x + width < kArrived;
}

engine::Routine StartGameView::SlideViews(std::vector<Slide> slides, bool returning) {
    const float width = ViewWidth();
    // From 0 to -1080 the distance left is 540, 270, 135 and so on; the eighth step leaves about
    // 4.2, below 5, and ends the loop. Progress depends on the number of frames, not on elapsed
    // time.
    while (true) {
        for (const Slide& slide : slides) {
            if (!slide.panel) continue;
            const engine::Vec2 target{slide.x, 0};
            slide.panel->SetOffsetMin(engine::Vec2::Lerp(slide.panel->OffsetMin(), target, 0.5f));
            slide.panel->SetOffsetMax(engine::Vec2::Lerp(slide.panel->OffsetMax(), target, 0.5f));
        }
        if (SlideDone(returning, width)) break;
        co_await engine::NextFrame{};
    }
    // Arrival is judged by the start panel alone, so the others may still be further off; this
    // pass removes every remainder.
    for (const Slide& slide : slides) {
        if (!slide.panel) continue;
        slide.panel->SetOffsetMin({slide.x, 0});
        slide.panel->SetOffsetMax({slide.x, 0});
    }
    // The one place where busy_ goes back to false: an early exit added above must clear it too,
    // or later slides would be refused.
    busy_ = false;
}

}  // namespace app
