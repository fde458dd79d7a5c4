#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/world/SpriteRenderer.h"

namespace app {

// The loading overlay of the "Start" scene: moves its bar while the catalogues load, waits for
// the agreement toggle, then wakes the views. Also the scene-wide routine host.
class Loading : public engine::Component {
public:
    static inline engine::Ref<Loading> Instance;

    engine::Ref<engine::Button> userAgreementBtn;
    engine::Ref<engine::Button> privacyBtn;
    engine::Ref<engine::Toggle> readProtocol;
    engine::Ref<engine::Text> TipText;
    float pos = -768;
    std::vector<engine::Ref<engine::Node>> OpenObjects;
    std::vector<engine::Ref<engine::Image>> btnArray;
    std::vector<engine::Ref<engine::Node>> loadingITem;
    std::vector<engine::Ref<engine::Canvas>> CanvasArray_SaceScroll_701;
    std::vector<engine::Ref<engine::SpriteRenderer>> CanvasArray_Body_740;
    std::vector<engine::Ref<engine::Canvas>> CanvasArray_Static_700;
    engine::Ref<engine::Node> LoadingView;

    // One of the game's loaders, run once the player has agreed, and where the bar goes after it
    // (a fraction of `pos`).
    struct LoadStep {
        std::function<engine::Routine()> load;
        float barAfter = 0;
    };
    // The game's loaders in order and its final step: the game fills them in when it builds
    // the scene, since the shell knows no game.
    std::vector<LoadStep> loadSteps;
    std::function<void()> onLoaded;

    void Awake() override;
    void Start() override;

    // Moves this object's x up by 20 a frame until it reaches `target`.
    engine::Routine MoveBarTo(float target);

private:
    engine::Routine LoadingRoutine();
    engine::Routine WaitForLanguage();
    engine::Routine WaitForAgreement();
    void SetUpAnalytics();
    void OpenTheViews();
};

}  // namespace app
