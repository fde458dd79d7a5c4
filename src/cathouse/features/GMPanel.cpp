/*
 * Connects the test panel's buttons to actions that change the saved game data directly. Create
 * finds each button by its name under "BG" through Wire, and OnInit shows the current highest cat
 * level. Delete and Guide share one action, which reloads the scene and clears the preferences.
 */
#include "cathouse/features/GMPanel.h"

#include <spdlog/fmt/fmt.h>

#include <chrono>

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WallClock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

}  // namespace

void GMPanel::Create() {
    PopPanel::Create();
    // The amount does not fit in 32 bits, so it is spelled as a 64-bit integer before it becomes a
    // BigInteger.
    Wire("Coin", [] { Game().SetCoin(Game().Coin() + engine::BigInteger(std::int64_t{900000000000})); });
    Wire("Coin2", [] {
        // Without a board there is no income to read, and the click does nothing.
        if (PUX_ItemManger* board = PUX_ItemManger::_instance.Get())
            Game().SetCoin(Game().Coin() + board->GetAllCoin() * 3600);
    });
    Wire("Diamond", [] { Game().SetDiamond(Game().Diamond() + 10000); });
    Wire("Lv", [] { Game().SetLv(Game().Lv() + 1); });
    Wire("CubeLv", [self = engine::Ref<GMPanel>(this)] {
        Game().SetCubeMaxLv(Game().CubeMaxLv() + 1);
        // The level is raised in any case; only the caption needs the panel to be alive still.
        if (self) self->ShowCubeLv(Game().CubeMaxLv());
    });
    // A day back: the next start is a new sign-in day and a new day for the daily tasks.
    Wire("Signin", [] {
        // The 24 hours are taken off the clock reading before it is turned into local time.
        const engine::LocalDateTime dayAgo = engine::WallClock::ToLocal(engine::WallClock::Now() - std::chrono::hours(24));
        Game().SetSigninTime(dayAgo);
        Game().SetLoginTime(dayAgo);
    });
    Wire("Delete", [] { DeleteAllAndRestart(); });
    Wire("Guide", [] { DeleteAllAndRestart(); });
}

void GMPanel::OnInit() {
    PopPanel::OnInit();
    ShowCubeLv(Game().CubeMaxLv());
}

// A missing node or button is passed over silently, so a name here must match the template's node
// exactly. OnClose is tested at each click, not when wiring.
void GMPanel::Wire(const std::string& button, std::function<void()> action) {
    engine::Node* node = GetNode()->Find("BG/" + button);
    auto* clickable = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
    if (clickable == nullptr) return;
    clickable->onClick.Connect([action = std::move(action)] {
        if (!PUX_DataManager::OnClose) action();
    });
}

void GMPanel::ShowCubeLv(int level) {
    engine::Node* node = GetNode()->Find("BG/CubeLv/Text");
    auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) return;
    // The caption is Chinese in every language.
    text->font = engine::Font::Load("Font/ChineseFont");
    text->SetText(fmt::format("当前最高：{0}级", level));
}

void GMPanel::DeleteAllAndRestart() {
    if (PUX_DataManager::OnClose) return;
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->LoadScene("PUX");
    else
        engine::SceneManager::LoadScene("PUX");
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace PUX_Cat
