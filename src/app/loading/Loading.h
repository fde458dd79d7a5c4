#pragma once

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
    void FinalStep();
};

}  // namespace app
