#pragma once

#include "app/loading/AirShow.h"
#include "app/views/DressupView.h"
#include "app/views/PopWindow.h"
#include "app/views/RoomPlanelView.h"
#include "app/views/StartGameView.h"
#include "app/views/StoreView.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace app {

// The dress-up scene's view manager: the width of one view, the windows of the scene, and the
// device back key.
class ViewMamager : public engine::Component {
public:
    static inline engine::Ref<ViewMamager> instance;

    // Set by the suit panel's wear-all button: the next back press goes to the dressing view.
    bool JumpToDress = false;
    // Width of one view in canvas units; the views measure it when they start.
    float ScenesWight = 1080;

    // The video-offer and reward windows, set by the windows that are built into the scene.
    engine::Ref<engine::Node> AdsTipWindow_;
    engine::Ref<engine::Node> RewardWindow_;
    engine::Ref<PopWindow> PopWindow_;
    engine::Ref<StoreView> StoreView_;
    engine::Ref<StartGameView> StartGameView_;
    engine::Ref<DressupView> DressupView_;
    engine::Ref<RoomPlanelView> RoomPlanelView_;
    engine::Ref<AirShow> AirShow_;

    // When JumpToDress is set: on the next frame clears it and switches to the dressing view.
    void JumpToDressNextFrame();

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    // The device back key works like a back button.
    void Update() override;

private:
    engine::Routine SwitchToDressNextFrame();
};

}  // namespace app
