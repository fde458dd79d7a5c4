/*
 * Keeps a one-second countdown in MonoHelper and lets an interstitial through once it has run out.
 */
#include "services/AdScheduleMgr.h"

#include "services/AdsController.h"
#include "services/AttributionEvents.h"
#include "services/MonoHelper.h"

namespace services {
namespace {

// Counts the interstitial cool-down down once a second for as long as its host lives.
engine::Routine CountDown() {
    // From 90, ninety ticks reach 0 and the next one sets the flag. At 0 the loop keeps running,
    // so a raised count is worked off again; a negative count ends it.
    for (;;) {
        MonoHelper* helper = MonoHelper::Instance();
        if (helper->CurruntChaTime < 0) co_return;
        co_await engine::WaitSeconds{1};
        helper = MonoHelper::Instance();
        if (helper->CurruntChaTime <= 0)
            helper->CanPlayChaP = true;
        else
            --helper->CurruntChaTime;
    }
}

}  // namespace

void AdScheduleMgr::Start() {
    MonoHelper* helper = MonoHelper::Instance();
    helper->CanPlayChaP = false;
    helper->CurruntChaTime = 90;
    helper->StartCoroutine(CountDown());
}

void AdScheduleMgr::ChaPing() {
    if (!MonoHelper::Instance()->CanPlayChaP) return;
    // Counted before the back end is looked up, so a chance without one counts too.
    AttributionEvents::WatchIntersAdsFinish();
    IAds* ads = AdsController::Instance().AdsInstance();
    if (ads == nullptr) return;
    ads->PlayInsertAds(nullptr, "");
}

}  // namespace services
