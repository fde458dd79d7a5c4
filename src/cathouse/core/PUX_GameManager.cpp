/*
 * Runs one visit to the cat-house scene, from start-up until another scene is loaded. Start
 * launches a coroutine that fills the tables one at a time, indexes the sprites and then builds
 * the panels in a single pass that ends with the first offline check. From then on it reacts to
 * the back key, focus changes and quitting. Two flags gate those reactions: loading_ holds back
 * the focus check until start-up has made its own, and the static PUX_DataManager::OnClose
 * silences them once LoadScene has begun to leave.
 */
#include "cathouse/core/PUX_GameManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "app/loading/CloundLaunchAni.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_MainPanel.h"
#include "cathouse/core/PUX_TableReader.h"
#include "cathouse/core/PUX_TimeManager.h"
#include "cathouse/core/PanelBase.h"
#include "cathouse/core/PanelController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SingletonScopes.h"
#include "platform/io/Resources.h"
#include "platform/io/TextRequest.h"
#include "platform/render/Input.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

// Each table's records go into their collection of the data holder.
void FillTable(const std::string& path, std::string_view text) {
    // The name is what follows the first slash, so "Table/KEB_level" gives "KEB_level". In the
    // keyed tables a later record replaces an earlier one with the same key, while the two lists
    // filled with push_back keep duplicates. A name with no branch here is dropped without a log
    // line, so a new entry in kTables needs a branch too.
    auto& data = PUX_DataManager::Instance();
    const std::string name = path.substr(path.find('/') + 1);
    if (name == "KEB_level") {
        PUX_TableReader::Read<PUX_LVObject>(text, path, [&](PUX_LVObject&& r) { data.LvTable()[r.level] = r; });
    } else if (name == "KEB_ballBase") {
        PUX_TableReader::Read<PUX_BallObject>(text, path, [&](PUX_BallObject&& r) { data.BallTable()[r.ballLv] = r; });
    } else if (name == "count") {
        PUX_TableReader::Read<PUX_WeightObject>(text, path,
                                                [&](PUX_WeightObject&& r) { data.WeightTable()[r.id] = r.mark; });
    } else if (name.starts_with("language_")) {
        PUX_TableReader::Read<PUX_Language>(text, path,
                                            [&](PUX_Language&& r) { data.LanguageDict()[r.Number] = r.text; });
    } else if (name == "KEB_science") {
        PUX_TableReader::Read<PUX_Privilege>(text, path, [&](PUX_Privilege&& r) { data.PrivilegeList().push_back(r); });
    } else if (name == "KEB_signIn") {
        PUX_TableReader::Read<PUX_SigninObject>(text, path, [&](PUX_SigninObject&& r) { data.SigninDict()[r.day] = r; });
    } else if (name == "turntable") {
        PUX_TableReader::Read<PUX_TurnObejct>(text, path, [&](PUX_TurnObejct&& r) { data.TurnDict()[r.Id] = r; });
    } else if (name == "timeprops") {
        PUX_TableReader::Read<PUX_TimePropObj>(text, path, [&](PUX_TimePropObj&& r) { data.TimePropTable()[r.Id] = r; });
    } else if (name == "KEB_ach") {
        PUX_TableReader::Read<PUX_AchieveObject>(text, path,
                                                 [&](PUX_AchieveObject&& r) { data.AchieveTable().push_back(r); });
    }
}

// The stored choice when it names one of the three tables; English (logged) for anything else.
std::string KnownLanguage(const std::string& stored) {
    for (const char* known : {PUX_Const::PUX_DefaultLanguage, PUX_Const::PUX_English, PUX_Const::PUX_ChineseTraditional})
        if (stored == known) return stored;
    spdlog::error("the cat-house language \"{}\" is not one of its tables; reading English", stored);
    return PUX_Const::PUX_English;
}

}  // namespace

const char* const PUX_GameManager::kTables[] = {"KEB_level",  "KEB_ballBase", "count",     "",       "KEB_science",
                                                "KEB_signIn", "turntable",    "timeprops", "KEB_ach"};

void PUX_GameManager::DropVisitSingletons() { engine::SingletonScopes::Drop(engine::SingletonScope::CatHouse); }

void PUX_GameManager::Awake() {
    _instance = this;
    // The flag is static and LoadScene left it true, so without this reset a second visit would
    // ignore the back key, focus changes and any request to leave.
    PUX_DataManager::OnClose = false;
    engine::Input::multiTouchEnabled = false;
    engine::Scene& scene = engine::SceneManager::ActiveScene();
    // Stops at the first root that has one. Finding none leaves the reference empty, which
    // BuildPanels and LoadScene both test for.
    for (int i = 0; i < scene.RootCount() && !CloudControler; ++i)
        CloudControler = scene.GetRoot(i)->GetComponentInChildren<app::CloundLaunchAni>(true);
}

void PUX_GameManager::Start() { StartCoroutine(StartUp()); }

engine::Routine PUX_GameManager::StartUp() {
    // The order is required: PUX_Item checks its saved level against the cat table as it wakes and
    // empties the cell when the level is absent, so the tables must be filled before anything
    // holding cells is instantiated.
    co_await LoadTables();
    co_await LoadSprites();
    BuildPanels();
}

engine::Routine PUX_GameManager::LoadTables() {
    for (const char* table : kTables) {
        auto& data = PUX_DataManager::Instance();
        // An entry without a name marks the place of the language table. The checked name is
        // stored in LoadedLanguage first because the path below is built from it.
        if (*table == '\0') data.LoadedLanguage = KnownLanguage(data.GameData().Language());
        const std::string path = std::string("Table/") + (*table != '\0' ? std::string(table) : data.LoadedLanguage);
        auto request = engine::Resources::LoadTextAsync(path);
        auto loaded = [request] { return request->IsDone(); };
        co_await engine::WaitUntil{loaded};
        if (!request->Text()) {
            spdlog::error("the cat-house table {} is missing or unreadable; going on without it", path);
            // This table's collection simply gets no records, so code that reads it must allow for
            // a failed lookup, as PUX_Item does.
            continue;
        }
        FillTable(path, *request->Text());
    }
}

engine::Routine PUX_GameManager::LoadSprites() {
    // The cat house's own pictures first: a name the dress-up game also uses keeps this meaning.
    PUX_AssetManager::Instance().IndexSprites("UI/PUX");
    PUX_AssetManager::Instance().IndexSprites("UI");
    co_await engine::NextFrame{};
}

// Runs without yielding, so all the panels are placed before Init is broadcast. Each becomes a
// child of this node in call order, so moving a line changes which panel covers which.
void PUX_GameManager::BuildPanels() {
    auto& assets = PUX_AssetManager::Instance();
    auto place = [&](const char* path) { return assets.Instantiate(std::string("Panel/") + path, GetNode()); };
    if (engine::Node* main = place("MainPanel")) mainPanelCtr = main->GetComponent<PUX_MainPanel>();
    for (const char* path : {"StorePanel", "GMPanel", "NewCubeRawardPanel", "LvUpRawardPanel", "CompoundPanel"})
        place(path);
    if (engine::Node* air = place("AirDropPanel")) airDropPanel = air->GetComponent<PanelBase>();
    for (const char* path : {"SpeedDoublePanel", "SigninPanel", "TurnPanel", "TimePropPanel", "TaskPanel", "SetPanel",
                             "SkinPanel", "PropertiesPanel", "GetFreeCoinPanel", "HighAirDropPanel", "EnergyPanel"})
        place(path);
    auto& pool = PUX_DataManager::Instance().GamePool();
    // Made ready in the pool, out of sight until the level-up reward takes it.
    pool.MyDestory(pool.CreateObject("BlickEffect", "Effects/BlickEffect", GetNode()));
    // The flag means the guide is finished, so this block is for players who have not completed
    // it. The event is sent even when the guide template is absent.
    if (!PUX_DataManager::Instance().GameData().IsGuide()) {
        services::AnalyticsEvents::Events(services::EventTypeId::isGuide);
        if (assets.HasTemplate("Other/Guide")) assets.Instantiate("Other/Guide", GetNode());
    }
    place("OfflinePanel");
    EventCenter::Broadcast(EventType::Init);
    // Comes after OfflinePanel is placed, since the check may open it, and before loading_ is
    // cleared, so a focus event during start-up cannot run the check early.
    OfflineCheck();
    loading_ = false;
    if (CloudControler) CloudControler->Open();
}

void PUX_GameManager::OfflineCheck() {
    const int away = PUX_TimeManager::Instance().GetOfflineTimeToInt(TimeType::Second);
    // An absence of exactly ExitGameTime still counts as none. Longer ones are capped at
    // MaxExitTime, and ExitTime is written before the panel opens so the value is already in
    // place.
    if (away <= PUX_Const::ExitGameTime) return;
    PUX_DataManager::Instance().ExitTime = std::min(away, PUX_Const::MaxExitTime);
    PanelController::Instance().GotoPanel(PUX_PanelType::Offline);
}

void PUX_GameManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || PUX_DataManager::OnClose) return;
    // With one panel or none on the stack the key does nothing, so the last panel cannot be closed
    // this way.
    if (PUX_DataManager::Instance().PanelStack().size() > 1) PanelController::Instance().BackFunction();
}

void PUX_GameManager::OnApplicationFocus(bool focused) {
    if (PUX_DataManager::OnClose) return;
    if (!focused) {
        SetExitTime();
        return;
    }
    if (!loading_) OfflineCheck();
}

void PUX_GameManager::OnApplicationQuit() {
    // After LoadScene the moment is already stored and the visit's singletons are dropped, so a
    // quit during the closing clouds must not store again.
    if (!PUX_DataManager::OnClose) SetExitTime();
}

void PUX_GameManager::OnDestroy() {
    // The next scene's manager may already have registered itself in Awake; clearing without the
    // test would wipe its entry.
    if (_instance == this) _instance = nullptr;
}

void PUX_GameManager::SetExitTime() { PUX_TimeManager::Instance().SetLastTime(); }

void PUX_GameManager::DelayCall(float seconds, std::function<void()> action) { Invoke(seconds, std::move(action)); }

void PUX_GameManager::LoadScene(const std::string& sceneName) {
    // Makes a second request during the closing delay harmless: it neither queues another load nor
    // touches the dropped data.
    if (PUX_DataManager::OnClose) return;
    SetExitTime();
    // The boost's countdown stores itself only now and then; the visit's data goes next.
    PUX_DataManager::Instance().GameData().SaveSpeedTime();
    if (CloudControler) CloudControler->Close();
    // The delay gives the clouds 0.4 seconds to close. The name is captured by value because the
    // caller's string may be gone by then.
    DelayCall(0.4f, [sceneName] { engine::SceneManager::LoadScene(sceneName); });
    DropVisitSingletons();
    // Until the next Awake, the handlers here and PUX_Item::Update return early, which keeps them
    // off the dropped singletons while the delay runs.
    PUX_DataManager::OnClose = true;
}

}  // namespace PUX_Cat
