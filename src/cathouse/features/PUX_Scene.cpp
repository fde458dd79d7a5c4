/*
 * Registers the cat house's templates and assembles its scene from them. RegisterCatHouseTemplates
 * has to run before BuildPUXScene, which instantiates the shared mask by its template name. The
 * scene is built in a fixed order: old singletons are dropped, then the driver's canvas, the mask,
 * the clouds and the front canvas are made, and the PUX_GameManager component is added once those
 * exist.
 */
#include "cathouse/features/PUX_Scene.h"

#include <algorithm>

#include "app/views/CloudCurtain.h"
#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/PUX_CellTemplate.h"
#include "cathouse/core/PUX_FrontCanvasTemplates.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_StoreTemplates.h"
#include "cathouse/core/PUX_MainPanelTemplate.h"
#include "cathouse/features/DailyTemplates.h"
#include "cathouse/features/GuideTemplates.h"
#include "cathouse/features/AirDropTemplates.h"
#include "cathouse/features/GMPanel.h"
#include "cathouse/features/GMPanelTemplate.h"
#include "cathouse/features/LevelRewardTemplates.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/SetTemplates.h"
#include "cathouse/features/SkinTemplates.h"
#include "cathouse/features/TempTest.h"
#include "cathouse/features/TimePanelTemplates.h"
#include "cathouse/features/TimePropTemplates.h"
#include "cathouse/features/WheelTemplates.h"
#include "platform/core/Node.h"
#include "platform/io/Templates.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {

// Order matters where two registrations use the same name, because the later one replaces the
// earlier. The plain dialogs from RegisterPanelShells must therefore come before the templates
// that take their place.
void RegisterCatHouseTemplates() {
    RegisterMainPanelTemplate();
    RegisterCellTemplates();
    RegisterFrontCanvasTemplates();
    RegisterPanelShells();
    // The store and the test panel replace their plain dialogs.
    RegisterStoreTemplates();
    RegisterGMPanelTemplate();
    RegisterDailyTemplates();
    RegisterTimePanelTemplates();
    RegisterLevelRewardTemplates();
    RegisterWheelTemplates();
    RegisterAirDropTemplates();
    RegisterTimePropTemplates();
    RegisterSkinTemplates();
    RegisterSetTemplates();
    RegisterGuideTemplates();
}

void BuildPUXScene() {
    // A fresh visit never inherits state made while the last one was closing.
    PUX_GameManager::DropVisitSingletons();

    engine::Node* driver = engine::Node::Create("PUX_GameManager");
    driver->AddComponent<engine::RectTransform>();
    driver->AddComponent<engine::Canvas>();
    // Screens wider than 9:16 keep the full height, so the board keeps its rows.
    const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(std::max(1, engine::Screen::height));
    // 0.5625 is 9:16, and the small margin keeps rounding from pushing an exact 9:16 screen over
    // the limit. 1080 by 1920 gives 0 and fits the width; 1536 by 2048 is 0.75, gives 1 and fits
    // the height.
    const float match = aspect > 0.5625f + 1e-3f ? 1.0f : 0.0f;
    driver->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = match;
    engine::Templates::Instantiate("Prefabs/Panel/mask", driver);

    engine::Node* clouds = engine::Node::Create("CloudCanvas");
    clouds->AddComponent<engine::RectTransform>();
    // Must stay above the dialogs for the clouds to cover them; the listed shells use orders from
    // 20 to 170.
    clouds->AddComponent<engine::Canvas>()->sortingOrder = 1000;
    clouds->AddComponent<engine::CanvasScaler>();
    app::CloudCurtain::Build(clouds, "Close");

    // Takes the same match value as the driver's canvas, so both scale alike.
    BuildFrontCanvas(match);
    driver->AddComponent<PUX_GameManager>();
    engine::Node::Create("AudioCtr")->AddComponent<AudioCtr>();
    if (GMPanel::Enabled) engine::Node::Create("TempTest")->AddComponent<TempTest>();
}

}  // namespace PUX_Cat
