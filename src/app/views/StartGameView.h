#pragma once

#include <functional>
#include <vector>

#include "app/views/ViewType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace app {

// The start view: logo, the buttons to the dressing view, the room, the store and the cat-house
// (with the best cat), and the slides between the three views.
class StartGameView : public engine::Component {
public:
    static constexpr const char* kCatLevelKey = "PUX_CubeMaxLv";
    static constexpr int kMaxCatLevel = 50;

    engine::Ref<engine::Button> dressUpBtn;
    engine::Ref<engine::Button> roomButton;
    engine::Ref<engine::Button> CatButton;
    engine::Ref<engine::RectTransform> StartRectTransform;
    engine::Ref<engine::RectTransform> DressRectTransform;
    engine::Ref<engine::RectTransform> RoomRectTransform;
    ViewType CurruntView = ViewType::Start;
    engine::Ref<engine::Image> LogoImage;
    engine::Ref<engine::Image> StartImage;
    engine::Ref<engine::Image> RoomImage;
    engine::Ref<engine::Image> ShopImage;
    engine::Ref<engine::Image> CatImage;
    engine::Ref<engine::Text> CatLevelText;
    // The doll; hidden while the room view is shown.
    engine::Ref<engine::Node> PlayerBodys;

    // Empties the dress-up game's maps and lists before the cat-house is entered; the game fills
    // it in when it builds the view, since the shell knows no game.
    std::function<void()> clearDressupData;

    // The cat-house's highest cat level: 1 when never played, at most 50.
    static int HighestCatLevel();

    bool IsBusy() const { return busy_; }
    void SwitchToDressView();
    // Hides the banner, clears the dress-up data and closes the clouds, then loads the cat-house
    // and drops the singletons of both games' scenes.
    void EnterCatHouse();

    // The view slides; each ends at once while another one runs.
    engine::Routine ShowStart2DressView();
    engine::Routine ShowStart2RoomView();
    engine::Routine ShowDress2StartView();
    engine::Routine ShowRoom2StartView();

    void Start() override;
    // The banner the dressing and room views show belongs to this scene: it leaves with it.
    void OnDestroy() override;

private:
    struct Slide {
        engine::Ref<engine::RectTransform> panel;
        float x = 0;
    };
    // Halves each panel's distance to its target every frame until the start panel is within 5
    // units of -W (leaving) or of 0 (returning), then puts every panel exactly on its target.
    engine::Routine SlideViews(std::vector<Slide> slides, bool returning);
    bool SlideDone(bool returning, float width) const;
    static float ViewWidth();
    void ShowCatHouseBest();
    void LoadLocalisedSprites();

    bool busy_ = false;
};

}  // namespace app
