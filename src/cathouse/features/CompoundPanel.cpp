/*
 * Listens for OnCompound events and, when a higher cat exists, fills a dialog with the current cat
 * and the one it could become, then opens it. The offer lives in item_ and levels_ between
 * OnCompound and OnClickAds. Watching the video runs a callback that closes the dialog and levels
 * the cat up. Listening begins in Create and ends in OnDestroy.
 */
#include "cathouse/features/CompoundPanel.h"

#include <spdlog/fmt/fmt.h>

#include <string>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/RewardVideo.h"
#include "cathouse/features/SceneRandom.h"
#include "platform/tween/Tweens.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

void Show(engine::Image* image, engine::Text* text, const PUX_BallObject& cat) {
    if (image) image->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(cat.plan)));
    if (text == nullptr) return;
    text->font = PUX_Look::LanguageFont();
    text->SetText(fmt::format("Lv.{0} {1}", cat.ballLv, PUX_DataManager::Instance().Text(cat.name)));
}

}  // namespace

// The best cat picks the odds and the roll picks the step: best level 7 with a roll of 85 gives 3,
// while best level 4 with the same roll gives 2.
int CompoundPanel::RollLevels(int maxLevel, int roll) {
    if (maxLevel <= 5) return roll <= 70 ? 1 : 2;
    if (maxLevel <= 8) return roll <= 80 ? 2 : 3;
    return roll <= 30 ? 2 : 3;
}

void CompoundPanel::Create() {
    PopPanel::Create();
    if (AdsButton) {
        LoopWhileShown(Tool::instance().BtnBounce(AdsButton->GetNode()));
        AdsButton->onClick.Connect([this] { OnClickAds(); });
    }
    if (icon) {
        engine::Node* arrow = icon.Get();
        auto* image = arrow->GetComponent<engine::Image>();
        engine::Sequence loop = engine::Tweens::NewSequence();
        // Each round starts by resetting the arrow, because the round before left it at x 45.2 and
        // fully faded. The references are checked because the node or its image may be gone when
        // the callback runs.
        loop.AppendCallback([arrow = engine::Ref<engine::Node>(arrow), image = engine::Ref<engine::Image>(image)] {
            if (arrow) arrow->SetLocalPosition({-42, arrow->LocalPosition().y, 0});
            if (image) image->SetAlpha(0.3f);
        });
        loop.Append(engine::Tweens::LocalMoveX(arrow, 45.2f, 0.8f));
        if (image != nullptr) {
            loop.Join(engine::Tweens::Fade(image, 1, 0.8f));
            loop.Append(engine::Tweens::Fade(image, 0, 0.15f));
        }
        loop.SetLoops(-1).SetAutoKill(false).SetPaused(true).SetTarget(arrow);
        LoopWhileShown(loop);
    }
    EventCenter::AddListener(EventType::OnCompound, CallBack<PUX_Item*>::Bind<&CompoundPanel::OnCompound>(this));
}

void CompoundPanel::OnDestroy() {
    PopPanel::OnDestroy();
    if (EventCenter::HasListeners(EventType::OnCompound))
        EventCenter::RemoveListener(EventType::OnCompound, CallBack<PUX_Item*>::Bind<&CompoundPanel::OnCompound>(this));
}

void CompoundPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(upText.Get(), 2055);
    PUX_Look::SetText(adsButtonText.Get(), 2054);
}

void CompoundPanel::OnCompound(PUX_Item* item) {
    if (item == nullptr || PUX_DataManager::OnClose) return;
    auto& data = PUX_DataManager::Instance();
    const int level = item->record.lv;
    const auto current = data.BallTable().find(level);
    if (current == data.BallTable().end()) return;
    // The odds follow the highest cat reached, while the step is added to the level of the cat in
    // the event.
    int levels = RollLevels(data.GameData().CubeMaxLv(), SceneRandom::Range(1, 100));
    // Near the top the step stops at the last cat there is; the top cat gets no offer.
    while (levels > 0 && !data.BallTable().contains(level + levels)) --levels;
    if (levels == 0) return;
    item_ = item;
    levels_ = levels;
    Show(currentImage.Get(), currentText.Get(), current->second);
    Show(NextImage.Get(), nextText.Get(), data.BallTable().at(level + levels));
    PanelController::Instance().GotoPanel(PUX_PanelType::CompoundFreeUpLv);
}

void CompoundPanel::OnShown() {
    if (AdsButton) AdsButton->interactable = true;
}

void CompoundPanel::OnClickAds() {
    if (!IsShown()) return;
    engine::Ref<CompoundPanel> self(this);
    // The callback keeps its own copies, since a later OnCompound may overwrite item_ and levels_
    // before the video ends.
    engine::Ref<PUX_Item> item = item_;
    const int levels = levels_;
    const bool shown = RewardVideo::Play("ads_Compound", [self, item, levels] {
        services::AnalyticsEvents::Events(services::EventTypeId::ads_Compound, std::to_string(levels));
        // BackFunction is called only while this dialog is on top, so it cannot act on another
        // panel opened meanwhile. The levels are given even if the dialog has gone, but not if the
        // cat has.
        if (self && self->IsShown() && PanelController::Instance().Top() == self.Get())
            PanelController::Instance().BackFunction();
        if (!item) return;
        for (int i = 0; i < levels; ++i) item->UpLv();
    });
    // A video that did not start leaves the button usable for another try; OnShown enables it
    // again for the next offer.
    if (shown && AdsButton) AdsButton->interactable = false;
}

}  // namespace PUX_Cat
