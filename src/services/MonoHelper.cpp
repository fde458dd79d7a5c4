/*
 * Creates the scene's helper component on demand, sets up the ad back end and offers a routine
 * that repeats a layout rebuild until the width is known.
 */
#include "services/MonoHelper.h"

#include "platform/core/Node.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/AdsController.h"
#include "services/BuildSettings.h"
#include "services/MediationAds.h"

namespace services {

MonoHelper* MonoHelper::Instance() {
    // The Ref is empty once the component is destroyed, so the next call makes a new node.
    if (!instance_) instance_ = engine::Node::Create("monohelpObj")->AddComponent<MonoHelper>();
    return instance_.Get();
}

void MonoHelper::InitAds() {
    AdsController::Instance().Init(
        std::make_unique<MediationAds>(BuildSettings::AdsAppKey, "DefaultInterstitial", "DefaultBanner"));
}

engine::Routine MonoHelper::RebuildLayout(engine::Ref<engine::RectTransform> rect) {
    if (!rect) co_return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.Get());
    co_await engine::EndOfFrame{};
    // The rect is tested again after each wait, since it may be destroyed between frames.
    while (rect && rect->Size().x == 0) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.Get());
        co_await engine::EndOfFrame{};
    }
}

}  // namespace services
