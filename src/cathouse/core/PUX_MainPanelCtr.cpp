/*
 * Runs the main panel once its nodes exist. Awake finds the nodes by path, connects the clicks and
 * subscribes to the next-level and coin events; Start paints the first state and OnDestroy
 * unsubscribes. A click on the make button goes through Make, which buys the row of the stored
 * level and then lets ChooseNextMakeLv store another. OnNextMakeLv and OnCoin repaint the button
 * from the shared game data, so the panel holds no balance or price of its own.
 */
#include "cathouse/core/PUX_MainPanelCtr.h"

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_MainPanelButtons.h"
#include "cathouse/core/PUX_StoreCubeItem.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/Guide.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// Gives null for a level without a store row; callers test for that before they touch the price or
// buy.
PUX_StoreCubeItem* Row(int level) {
    auto& rows = PUX_DataManager::Instance().StoreCubeList();
    const auto found = rows.find(level);
    return found != rows.end() ? found->second.get() : nullptr;
}

}  // namespace

// A path without a node or button is skipped silently, which the table relies on: "UI/GM" is built
// only when GMPanel::Enabled is set. The actions capture a bare `this`, so the click first checks
// a Ref to the controller, and it does nothing while OnClose is set.
void PUX_MainPanelCtr::Wire(const std::string& path, std::function<void()> action) {
    engine::Node* node = GetNode()->Find(path);
    auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return;
    button->onClick.Connect([self = engine::Ref<PUX_MainPanelCtr>(this), action = std::move(action)] {
        if (self && !PUX_DataManager::OnClose) action();
    });
}

void PUX_MainPanelCtr::Awake() {
    // The guide only ever runs during the first visit.
    if (!isFirstInCat || isFirstInCat()) {
        if (setIsFirstInCat) setIsFirstInCat();
    } else {
        // True means the guide is over: Start and Make run guide steps only while the flag is
        // false.
        Game().SetIsGuide(true);
    }
    Wire("UI/DownButtonList/MakeButton", [this] { Make(); });
    for (const PUX_MainPanelButtons::Entry& entry : PUX_MainPanelButtons::Entries()) {
        const PUX_MainPanelButtons::Entry chosen = entry;
        Wire(entry.path, [this, chosen] {
            // No panel is registered under Exit, so this row has to branch off before GotoPanel.
            if (chosen.opens == PUX_PanelType::Exit) {
                LeaveForDressUp();
                return;
            }
            if (chosen.report) services::AnalyticsEvents::Events(*chosen.report);
            PanelController::Instance().GotoPanel(chosen.opens);
        });
    }
    Wire("UI/StartButton", [this] { LeaveForDressUp(); });
    Wire("UI/StartButton/Button (1)", [this] { EnergyStart(); });
    Wire("UI/CatAir", [this] { OpenAirDrop(); });
    EventCenter::AddListener(EventType::NextMakeLvChange, CallBack<int>::Bind<&PUX_MainPanelCtr::OnNextMakeLv>(this));
    EventCenter::AddListener(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_MainPanelCtr::OnCoin>(this));
    for (const char* mark : {"UI/DownButtonList/StoreButton/FreeIcon", "UI/RightButtonList/Turn/Free",
                             "UI/RightButtonList/GetFreeCoin/Free"})
        if (engine::Node* node = GetNode()->Find(mark)) Tool::instance().Shake2D(node, 15, 4);
    std::vector<engine::Node*> starts;
    if (engine::Node* group = GetNode()->Find("UI/StartButton"))
        for (int i = 0; i < group->ChildCount(); ++i) starts.push_back(group->GetChild(i));
    if (!starts.empty()) startSlide = Tool::instance().LeftToRight(starts, -427.3f, 0.3f, engine::Ease::InSine);
    Set = GetNode()->Find("UI/DownButtonList/SkinButton");
    GameBtn = GetNode()->Find("UI/DownButtonList/GameButton");
    ClassicBtn = GetNode()->Find("UI/StartButton/Button (1)");
    Btn = ClassicBtn;
    // This copies the reference, so makeImage must already be filled in when Awake runs.
    guideImage1 = makeImage;
    guideImage2_ = GetNode()->Find("UI/GuideBall/Ball");
    catAir = std::make_unique<CatAir>(GetNode()->Find("UI/CatAir"));
    catAir->Restart();
}

void PUX_MainPanelCtr::Start() {
    Game().SetCoin(Game().Coin());
    // The guide's first purchase.
    if (!Game().IsGuide()) Make();
    // Comes after the guide's purchase, which may have stored another level, so the button shows
    // the current one.
    OnNextMakeLv(Game().NextMakeLv());
}

void PUX_MainPanelCtr::Update() {
    if (catAir) catAir->OnUpdate();
}

void PUX_MainPanelCtr::OnDestroy() {
    // The bindings must name the same methods and object as in Awake for the listeners to match.
    if (EventCenter::HasListeners(EventType::NextMakeLvChange))
        EventCenter::RemoveListener(EventType::NextMakeLvChange, CallBack<int>::Bind<&PUX_MainPanelCtr::OnNextMakeLv>(this));
    if (EventCenter::HasListeners(EventType::CoinChange))
        EventCenter::RemoveListener(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_MainPanelCtr::OnCoin>(this));
}

void PUX_MainPanelCtr::LeaveForDressUp() {
    if (!Game().IsGuide()) Game().SetIsGuide(true);
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->LoadScene("Start");
}

// Power decides whether the start goes ahead; when it returns false nothing is spent and the guide
// flag stays as it was.
void PUX_MainPanelCtr::EnergyStart() {
    if (!PUX_FrontCanvas::Power([] { PanelController::Instance().GotoPanel(PUX_PanelType::Energy); })) return;
    Game().SetScenePtr(1);
    Game().SetPower(Game().Power() - 1);
    // Has to run before the flag is set below, or the end of the guide would not be reported.
    if (!Game().IsGuide()) services::AnalyticsEvents::Events(services::EventTypeId::isGuideFinedsh);
    Game().SetIsGuide(true);
}

// Child 1 of the board is the second cell. Until its "Cell(Clone)" exists the picture is returned
// unmoved and the next call tries again; after one success it is not moved again.
engine::Node* PUX_MainPanelCtr::GuideImage2() {
    engine::Node* ball = guideImage2_.Get();
    if (ball == nullptr || guideImage2Placed_) return ball;
    engine::Node* board = GetNode()->Find("UI/PUXSpace");
    engine::Node* cell = board != nullptr && board->ChildCount() > 1 ? board->GetChild(1)->FindChild("Cell(Clone)") : nullptr;
    if (cell != nullptr) {
        ball->SetPosition(cell->Position());
        guideImage2Placed_ = true;
    }
    return ball;
}

void PUX_MainPanelCtr::OpenAirDrop() {
    services::AnalyticsEvents::Events(services::EventTypeId::airOpen);
    if (catAir) catAir->Restart();
    PanelController::Instance().GotoPanel(PUX_PanelType::AirDrop);
}

// The guide step runs before the purchase and does not depend on its success. If the row is
// missing or refuses, the stored level and the free-upgrade counter stay unchanged, so the next
// click tries the same level.
void PUX_MainPanelCtr::Make() {
    if (!Game().IsGuide()) Guide::StepCurrent();
    PUX_StoreCubeItem* row = Row(Game().NextMakeLv());
    if (row == nullptr || !row->OnClickBuy()) return;
    auto& data = PUX_DataManager::Instance();
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    // The counter moves only while a board exists. The test is for equality, so the counter has to
    // be below the threshold when counting starts; a hit resets it and draws a new threshold.
    if (board != nullptr && ++data.compound == board->RandomAdsUpLvSum) {
        data.compound = 0;
        board->RandomAdsUpLvSum = board->Random(PUX_Const::compoundMix, PUX_Const::compoundMax - 1);
        // Empty references are dropped first, so that back() is the last item still alive, the one
        // offered for the upgrade.
        std::erase_if(board->ActiveList, [](const auto& item) { return !item; });
        if (!board->ActiveList.empty())
            EventCenter::Broadcast<PUX_Item*>(EventType::OnCompound, board->ActiveList.back().Get());
    }
    ChooseNextMakeLv();
}

int PUX_MainPanelCtr::DrawMakeLevel(int m, int n) {
    if (m <= 5) return 1;
    if (m == 6) return 2;
    if (m == 7) return n <= 15 ? 3 : (n <= 45 ? 2 : 1);
    if (m == 8) return n <= 20 ? 4 : (n <= 45 ? 3 : 1);
    // From here m is at least 9, so m - 8 never falls below 1. For m = 10 a draw of 15 gives 6, 50
    // gives 5, 80 gives 3 and 81 gives 2.
    if (n <= 15) return m - 4;
    if (n <= 50) return m - 5;
    if (n <= 80) return m - 7;
    return m - 8;
}

void PUX_MainPanelCtr::ChooseNextMakeLv() {
    auto& game = Game();
    const int m = game.CubeMaxLv();
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    int level = 1;
    while (true) {
        // A stored credit skips the draw and the repeat check: it yields m - 4 and is used up.
        if (game.UplvRandomIndex() >= 1) {
            level = m - 4;
            game.SetUplvRandomIndex(game.UplvRandomIndex() - 1);
            break;
        }
        level = DrawMakeLevel(m, board ? board->Random(1, 100) : 50);
        // Below 7 the level depends on m alone, so a redraw could not change it.
        if (m < 7) break;
        if (level != previousLevel) {
            repeatCount = 0;
            break;
        }
        // Counting from zero, five repeats pass with the counter at 1 to 5; the sixth is rejected
        // and goes round the loop again.
        if (++repeatCount < 6) break;
    }
    previousLevel = level;
    // The floor matters for the credit branch: m = 3 gives -1, which is stored as 1.
    game.SetNextMakeLv(std::max(1, level));
}

void PUX_MainPanelCtr::OnNextMakeLv(int level) {
    PUX_StoreCubeItem* row = Row(level);
    if (makeImage) {
        const auto& cats = PUX_DataManager::Instance().BallTable();
        if (const auto cat = cats.find(level); cat != cats.end())
            makeImage->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(cat->second.plan)));
    }
    if (row == nullptr) return;
    if (makePrice) makePrice->SetText(PUX_Extension::GetString(row->Price));
    // The button is only dimmed here; raising the alpha again is left to OnCoin.
    if (makeButton && Game().Coin() < row->Price) {
        if (auto* image = makeButton->GetNode()->GetComponent<engine::Image>()) image->SetAlpha(144.0f / 255.0f);
    }
}

// The text passed in is ignored and the balance is read again as a number, because it has to be
// compared with the price. Only the look changes: a dimmed button still accepts clicks, and the
// row's OnClickBuy decides.
void PUX_MainPanelCtr::OnCoin(std::string /*shown*/) {
    PUX_StoreCubeItem* row = Row(Game().NextMakeLv());
    if (row == nullptr || !makeButton) return;
    if (makePrice) makePrice->SetText(PUX_Extension::GetString(row->Price));
    auto* image = makeButton->GetNode()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    image->SetAlpha(Game().Coin() > row->Price ? 1.0f : 144.0f / 255.0f);
}

}  // namespace PUX_Cat
