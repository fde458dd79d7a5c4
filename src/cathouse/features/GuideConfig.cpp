/*
 * Loads the guide's step table, then moves an overlay from one target to the next until it ends.
 * The constructor finds the child nodes by name and works out the screen ratios; Step then sets
 * the dialog text, picks a control on the main panel, opens the hole through Guide::FocusOn and
 * moves the finger there. Update runs a timer that Step resets, and it brings up the skip button.
 * Skipping, stepping past the end and failing to find a target lead to Finish, after which Step
 * and Update do nothing.
 */
#include "cathouse/features/GuideConfig.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_MainPanel.h"
#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/core/PUX_TableReader.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/Guide.h"
#include "platform/io/Resources.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasScaler.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

constexpr const char* kTable = "Table/KEB_guide";
// How far the drag hint swings out from the cat to merge, in reference units.
constexpr float kDragHintReach = 100;

// Goes from the game manager to its main panel and then to the controller on the same node. A gap
// anywhere in that chain gives null, which Step treats as having no target.
PUX_MainPanelCtr* MainPanel() {
    PUX_GameManager* driver = PUX_GameManager::_instance.Get();
    PUX_MainPanel* panel = driver != nullptr ? driver->mainPanelCtr.Get() : nullptr;
    return panel != nullptr ? panel->GetNode()->GetComponent<PUX_MainPanelCtr>() : nullptr;
}

engine::RectTransform* RectOf(engine::Node* node) { return node != nullptr ? engine::RectTransform::Of(node) : nullptr; }

}  // namespace

GuideConfig::GuideConfig(Guide& owner) : overlay(owner.GetNode()), guide(&owner) {
    const auto text = engine::Resources::LoadText(kTable);
    if (!text) spdlog::error("the guide table {} is missing", kTable);
    // A missing table short-circuits to not ready, so ReadTable is never given empty optional
    // text.
    ready_ = text && ReadTable(*text, guideDic);

    engine::Node* node = owner.GetNode();
    dialogBg = RectOf(node->Find("dialogBg"));
    if (engine::Node* words = node->Find("dialogBg/des")) des = words->GetComponent<engine::Text>();
    finger = node->Find("finger");
    if (engine::Node* skip = node->Find("jump")) {
        jump = skip->GetComponent<engine::Button>();
        if (engine::Node* words = skip->FindChild("Text")) jumpText = words->GetComponent<engine::Text>();
    }
    // These four are required even when the table is complete. The skip button's label is not
    // among them, so a guide without it can still be ready.
    if (!dialogBg || !des || !finger || !jump) {
        spdlog::error("the guide has no dialog, finger or skip button");
        ready_ = false;
    }
    if (jumpText) {
        jumpText->font = PUX_Look::LanguageFont();
        jumpText->SetText(fmt::format("{0} >> ", PUX_DataManager::Instance().Text(1016)));
    }
    if (jump) {
        // The handler keeps a Ref to the guide instead of `this` and reaches the config through
        // it, so a click checks that both still exist before it calls Finish.
        jump->onClick.Connect([owner = engine::Ref<Guide>(&owner)] {
            if (owner && owner->guideConfig) owner->guideConfig->Finish();
        });
    }

    // The reference size comes from the scaler on the root canvas, with 1080 by 1920 as the
    // fallback. On a 1440 by 2560 screen that fallback gives sx = sy = 1.333.
    engine::Canvas* root = owner.canvas ? owner.canvas->RootCanvas() : nullptr;
    const auto* scaler = root != nullptr ? root->GetNode()->GetComponent<engine::CanvasScaler>() : nullptr;
    const engine::Vec2 reference = scaler != nullptr ? scaler->referenceResolution : engine::Vec2{1080, 1920};
    sx = static_cast<float>(engine::Screen::width) / reference.x;
    sy = static_cast<float>(engine::Screen::height) / reference.y;
}

bool GuideConfig::ReadTable(std::string_view text, std::map<int, GuideForm>& steps) {
    // Rows are keyed by their step number, so row order does not matter and a repeated number
    // keeps the last row read.
    PUX_TableReader::Read<GuideForm>(text, kTable, [&](GuideForm&& form) { steps[form.step] = form; });
    for (int wanted = 1; wanted <= kSteps; ++wanted) {
        if (steps.contains(wanted)) continue;
        spdlog::error("the guide table {} has no step {}", kTable, wanted);
        return false;
    }
    return true;
}

void GuideConfig::Step() {
    // The finger's active flag doubles as the sign that the guide has started. It is built
    // inactive, so calls made before it is switched on leave `step` unchanged.
    if (finished_ || !finger || !finger->ActiveSelf() || !guide) return;
    ++step;
    if (step > kSteps) {
        Finish();
        return;
    }
    // operator[] would insert an all-zero form for an absent step; ReadTable's check of steps 1 to
    // kSteps is what rules that out.
    ShowDialog(guideDic[step]);

    PUX_MainPanelCtr* main = MainPanel();
    engine::RectTransform* on = nullptr;
    int type = 0;
    services::EventTypeId report = services::EventTypeId::guide_Buy;
    if (main != nullptr) {
        if (step == 1) {
            on = main->guideImage1 ? RectOf(main->guideImage1->GetNode()) : nullptr;
        } else if (step == 2) {
            on = RectOf(main->GuideImage2());
            type = 1;
            report = services::EventTypeId::guide_Compound;
        } else {
            on = RectOf(main->Set.Get());
            report = services::EventTypeId::guide_SkinPanel;
        }
    }
    if (on == nullptr) {
        spdlog::error("the guide finds nothing to show in step {}", step);
        Finish();
        return;
    }
    target = on;
    guide->FocusOn(on, type);
    services::AnalyticsEvents::Events(report);
    PlaceFinger(on);
    skipTime = 0;
    // Each step gives the player a few seconds with it before offering the way out.
    if (jump) jump->GetNode()->SetActive(false);
}

void GuideConfig::ShowDialog(const GuideForm& form) {
    PUX_Look::SetText(des.Get(), form.desc);
    if (!dialogBg) return;
    // The table places the dialog on the reference screen; it keeps that place on any screen.
    const float scale = guide && guide->canvas ? guide->canvas->ScaleFactor() : 1.0f;
    const float perUnit = scale > 0 ? scale : 1.0f;
    // sx and sy turn table units into pixels, and dividing by the canvas scale turns pixels into
    // canvas units. With sy = 1.25 and a scale of 1, a posy of 400 becomes 500.
    dialogBg->SetAnchoredPosition({sx * static_cast<float>(form.posx) / perUnit, sy * static_cast<float>(form.posy) / perUnit});
}

void GuideConfig::PlaceFinger(engine::RectTransform* on) {
    engine::Node* hand = finger.Get();
    if (hand == nullptr || on == nullptr) return;
    // The previous step's animation loops without end, so it has to be stopped before the finger
    // moves. It may stop in mid-pulse, hence the scale reset that follows.
    engine::Tweens::Kill(hand);
    hand->SetLocalScale({1, 1, 1});
    engine::Vec3 world[4];
    on->GetWorldCorners(world);
    // Corners 0 and 2 are opposite each other, so their average is the centre wherever the
    // target's pivot lies.
    const engine::Vec3 centre = (world[0] + world[2]) / 2;
    hand->SetPosition(centre);
    if (step == 2) {
        // A drag hint: from a little to the right back onto the cat, over and over.
        const engine::Vec3 at = hand->LocalPosition();
        hand->SetLocalPosition(at + engine::Vec3{kDragHintReach, 0, 0});
        engine::Tweens::LocalMoveX(hand, at.x, 0.75f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    Tool::instance().ScaleLoopWarn(hand, 1.15f, 0.3f, 1).SetLoops(-1, engine::LoopType::Restart);
}

void GuideConfig::Update(float deltaTime) {
    if (finished_ || !jump) return;
    skipTime += deltaTime;
    // With frames of 0.5 s, the sixth call after a step brings skipTime to 3.0 and shows the
    // button; the active check avoids switching it on again in later frames.
    if (skipTime >= kSkipAfter && !jump->GetNode()->ActiveSelf()) jump->GetNode()->SetActive(true);
}

void GuideConfig::Finish() {
    if (finished_) return;
    finished_ = true;
    services::AnalyticsEvents::Events(services::EventTypeId::jumpGuide);
    PUX_DataManager::Instance().GameData().SetIsGuide(true);
    if (finger) engine::Tweens::Kill(finger.Get());
    // Kept last because the overlay is the node that carries the guide, and the guide owns this
    // config.
    if (overlay) engine::Object::Destroy(overlay.Get());
}

}  // namespace PUX_Cat
