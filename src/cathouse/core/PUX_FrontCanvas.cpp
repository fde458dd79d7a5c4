/*
 * Shows toasts, sends currency pieces flying to their balances and counts a coin balance up on
 * screen. Toasts and fly objects are children of this canvas and are reused once idle, so an
 * animation has to leave its object in a state the next search recognises: inactive for a toast,
 * not playing for a fly object. The fly animations only show a gain and then call the caller back,
 * whereas AddCoinAni also changes the saved balance. Start and end points are looked up by path in
 * the main panel, so renaming its nodes breaks the flights.
 */
#include "cathouse/core/PUX_FrontCanvas.h"

#include <algorithm>
#include <string_view>

#include "cathouse/core/CollectCoin.h"
#include "cathouse/core/DateText.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace PUX_Cat {
namespace {

using engine::Tweens;

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// A node of the main panel by its path under the panel ("UI/Spawn").
engine::Node* MainPanelNode(const std::string& path) {
    // Looked up afresh on each call, and null when the panel or the node under it is absent;
    // callers must check.
    engine::Node* panel = engine::SceneManager::Find("PUX_GameManager/MainPanel");
    return panel != nullptr ? panel->Find(path) : nullptr;
}

}  // namespace

void PUX_FrontCanvas::Awake() { _instance = this; }

void PUX_FrontCanvas::ShowTips(const std::string& text) {
    if (PUX_Tips::Observed(text)) return;
    // Drops references to destroyed toasts first, since the loop below dereferences each entry.
    std::erase_if(tips, [](const auto& tip) { return !tip; });
    engine::Node* tip = nullptr;
    for (const auto& candidate : tips)
        if (!candidate->ActiveSelf()) tip = candidate.Get();
    if (tip == nullptr) {
        tip = PUX_AssetManager::Instance().Instantiate("Other/Tips", GetNode());
        if (tip == nullptr) return;
        tips.emplace_back(tip);
    }
    tip->SetLocalPosition({0, -193, 0});
    // Moves a reused toast behind its siblings in child order, so it is drawn over the older ones.
    tip->SetAsLastSibling();
    tip->SetActive(true);
    if (engine::Node* label = tip->FindChild("Text"))
        if (auto* shown = label->GetComponent<engine::Text>()) shown->SetText(text);
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = tip->AddComponent<engine::CanvasGroup>();
    // A reused toast may still have tweens on its node or its group. Both are stopped, or an
    // earlier sequence could fade or hide the new message.
    Tweens::Kill(tip);
    Tweens::Kill(group);
    group->alpha = 0;
    // The closing callback runs later, when the toast may already be destroyed, so it holds a
    // checked reference and not the raw pointer.
    engine::Ref<engine::Node> held(tip);
    engine::Sequence rise = Tweens::NewSequence();
    rise.Append(Tweens::Fade(group, 1, 1));
    rise.Join(Tweens::LocalMoveY(tip, 320, 1));
    rise.AppendInterval(0.2f);
    rise.Append(Tweens::Fade(group, 0, 0.3f));
    rise.AppendCallback([held] {
        if (held) held->SetActive(false);
    });
    // Ties the whole sequence to the toast, which lets Kill(tip) above find it on the next use.
    rise.SetTarget(tip);
}

void PUX_FrontCanvas::CollectCoin(std::function<void()> done) {
    Fly("Prefabs/Effects/currencyAnim", "UI/Coin/Image", "UI/Static/2021", true, std::move(done));
}

void PUX_FrontCanvas::CollectDiamond(std::function<void()> done) {
    Fly("Prefabs/Effects/currencyAnim", "UI/Diamond/Image", "UI/Static/diamond", false, std::move(done));
}

void PUX_FrontCanvas::CollectEnergy(std::function<void()> done) {
    Fly("Prefabs/Effects/energyAnim", "UI/Power/Image", "UI/Static/2021", false, std::move(done));
}

void PUX_FrontCanvas::Fly(const char* templatePath, const char* target, const char* picture, bool spin,
                          std::function<void()> done) {
    engine::Node* from = MainPanelNode("UI/Spawn");
    engine::Node* to = MainPanelNode(target);
    // Idle fly objects of the same kind are reused, so a long visit does not pile them up.
    const std::string_view path(templatePath);
    // Keeps the part after the last slash, "currencyAnim" for example, which is the name BuildFly
    // gives the node. Coins and diamonds share that kind; their picture is passed anew with each
    // flight.
    const std::string kind(path.substr(path.rfind('/') + 1));
    PUX_Cat::CollectCoin* fly = nullptr;
    // The argument true includes inactive objects, which matters because BuildFly creates them
    // inactive.
    for (PUX_Cat::CollectCoin* candidate : GetNode()->GetComponentsInChildren<PUX_Cat::CollectCoin>(true))
        if (candidate->GetNode()->Name() == kind && !candidate->anim.Playing())
            fly = candidate;
    if (fly == nullptr) {
        engine::Node* made = engine::Templates::Instantiate(templatePath, GetNode());
        fly = made != nullptr ? made->GetComponent<PUX_Cat::CollectCoin>() : nullptr;
    }
    // Without an object or an end point there is no flight, but the callback still runs, so the
    // caller's next step is not lost.
    if (fly == nullptr || from == nullptr || to == nullptr) {
        if (done) done();
        return;
    }
    fly->PlayCoin(from, to, std::move(done), picture, spin);
}

void PUX_FrontCanvas::AddCoinAni(float seconds, const engine::BigInteger& /*ignored*/,
                                 const engine::BigInteger& amount, engine::Text* text, int times) {
    const engine::BigInteger before = Game().Coin();
    const engine::BigInteger after = before + amount * times;
    // The whole gain is credited before any animation starts. Closing the panel or passing no text
    // therefore costs the player nothing.
    Game().SetCoin(after);
    if (text == nullptr) return;
    // Counted on the whole balance, so the shown unit changes where the balance crosses one.
    engine::Ref<engine::Text> shown(text);
    const engine::BigInteger gain = after - before;
    // Comes after SetCoin, whose CoinChange event may have made a listener write the new balance
    // into this same text.
    text->SetText(PUX_Extension::GetString(before));
    Tweens::To<float>(
        shown, [] { return 0.0f; },
        [shown, before, gain](float part) {
            // Progress is taken in thousandths, as the balance is an integer. From 2000 with a
            // gain of 500, half way gives 2000 + 500 x 500 / 1000 = 2250, and the last step lands
            // exactly on the new balance.
            const engine::BigInteger now = before + gain * static_cast<int>(std::clamp(part, 0.0f, 1.0f) * 1000) / 1000;
            shown->SetText(PUX_Extension::GetString(now));
        },
        1.0f, std::max(seconds, 0.0f))
        .SetDelay(0.1f)
        .SetEase(engine::Ease::Linear);
}

// Only checks the energy and spends none; the caller has to lower it.
bool PUX_FrontCanvas::Power(const std::function<void()>& onEmpty) {
    if (Game().Power() > 0) return true;
    if (onEmpty) onEmpty();
    return false;
}

// Compares calendar days in local time, not elapsed hours: a login at 23:59 counts as yesterday's
// two minutes later. With no login stored, the default date in 2020 is compared.
bool PUX_FrontCanvas::GetIsNewDay() { return !DateText::SameDay(engine::WallClock::LocalNow(), Game().LoginTime()); }

}  // namespace PUX_Cat
