/*
 * Ties the scene names to their builders, connects the hooks between the games and loads the first
 * scene. Boot is the way in: it installs the tween, resource and net services on the app, has
 * RegisterScenes fill in the names, templates and hooks, and only then asks for a scene.
 */
#include "root/Scenes.h"

#include "app/loading/Loading.h"
#include "app/views/BackStack.h"
#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/features/PUX_Scene.h"
#include "dressup/data/Archive.h"
#include "dressup/data/EventManager.h"
#include "dressup/economy/EconomyTemplates.h"
#include "dressup/economy/RatingTemplates.h"
#include "dressup/room/RoomTemplates.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"
#include "platform/net/Net.h"
#include "platform/tween/Tweens.h"
#include "root/boot/SplashScene.h"
#include "root/loading/DressupLoading.h"
#include "root/loading/LoadingOverlay.h"
#include "root/start/StartSceneBuilder.h"
#include "services/AdScheduleMgr.h"
#include "services/AttributionEvents.h"

namespace app {
namespace {

// The views are built first because the overlay takes their parts and switches them off. The
// loaders then go into the Loading component that the overlay returns.
void BuildStart() {
    const StartSceneParts parts = BuildStartScene();
    FillDressupLoading(*BuildLoadingOverlay(parts));
    engine::Node::Create("AdScheduleMgr")->AddComponent<services::AdScheduleMgr>();
    engine::Node::Create("AttributionEvents")->AddComponent<services::AttributionEvents>();
}

}  // namespace

void RegisterScenes() {
    // The EventManager instance is looked up on each call, not while registering.
    BackStack::Current = []() -> BackStack::Actions& { return dressup::EventManager::Instance().androidBack; };
    BackStack::PopAndRun = [] { dressup::EventManager::Instance().OnAndroidReturn(); };
    engine::SceneManager::Register("Loading", BuildSplashScene);
    engine::SceneManager::Register("Start", BuildStart);
    engine::SceneManager::Register("PUX", PUX_Cat::BuildPUXScene);
    dressup::RegisterWardrobeTemplates();
    dressup::RegisterRoomTemplates();
    dressup::RegisterEconomyTemplates();
    dressup::RegisterRatingTemplates();
    PUX_Cat::RegisterCatHouseTemplates();
    // Gives the cat house panel the archive's getter and setter as callbacks; neither is called
    // here.
    PUX_Cat::PUX_MainPanelCtr::isFirstInCat = dressup::Archive::GetIsFirstInCat;
    PUX_Cat::PUX_MainPanelCtr::setIsFirstInCat = dressup::Archive::SetIsFirstInCat;
}

void Boot(engine::App& app, const std::string& firstScene) {
    engine::Tweens::Install(app);
    engine::Resources::Install(app);
    engine::Net::Install(app);
    // Must come before LoadScene, which is given only a registered name.
    RegisterScenes();
    engine::SceneManager::LoadScene(firstScene);
}

}  // namespace app
