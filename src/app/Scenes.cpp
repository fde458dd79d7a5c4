/*
 * Boot() installs the engine services, registers a builder for each scene name along with the
 * dress-up templates, then loads the first scene. Scenes are reached by name, so a name registered
 * here must match the text passed to LoadScene or LoadSceneAsync.
 */
#include "app/Scenes.h"

#include "app/boot/SplashScene.h"
#include "app/cathouse/CatHouseScene.h"
#include "app/loading/LoadingOverlay.h"
#include "app/start/StartSceneBuilder.h"
#include "dressup/economy/EconomyTemplates.h"
#include "dressup/room/RoomTemplates.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"
#include "platform/net/Net.h"
#include "platform/tween/Tweens.h"
#include "services/AdScheduleMgr.h"
#include "services/AttributionEvents.h"

namespace app {
namespace {

void BuildStart() {
    const StartSceneParts parts = BuildStartScene();
    // The overlay is built from the parts the start scene returns, so it has to come second.
    BuildLoadingOverlay(parts);
    engine::Node::Create("AdScheduleMgr")->AddComponent<services::AdScheduleMgr>();
    engine::Node::Create("AttributionEvents")->AddComponent<services::AttributionEvents>();
}

}  // namespace

void RegisterScenes() {
    engine::SceneManager::Register("Loading", BuildSplashScene);
    engine::SceneManager::Register("Start", BuildStart);
    engine::SceneManager::Register("PUX", BuildCatHouseScene);
    dressup::RegisterWardrobeTemplates();
    dressup::RegisterRoomTemplates();
    dressup::RegisterEconomyTemplates();
}

void Boot(engine::App& app) {
    engine::Tweens::Install(app);
    engine::Resources::Install(app);
    engine::Net::Install(app);
    // Must precede the load below, which asks for "Loading" by name.
    RegisterScenes();
    engine::SceneManager::LoadScene("Loading");
}

}  // namespace app
