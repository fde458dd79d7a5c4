/*
 * Reacts to the data manager's gain signal by refreshing both totals and spawning a fly effect
 * toward the total that grew. The connection is made in Awake and undone in OnDestroy, so the
 * signal does not reach a destroyed component.
 */
#include "dressup/economy/CoinAnimtion.h"

#include <spdlog/spdlog.h>

#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/economy/GoldAnim.h"
#include "platform/core/Node.h"
#include "platform/io/Templates.h"

namespace dressup {

void CoinAnimtion::Awake() {
    instance = this;
    DataManager::Instance().GainAnimation.Connect<&CoinAnimtion::ShowCoin>(this);
}

void CoinAnimtion::OnDestroy() {
    // The data manager may already be gone at shutdown, so its existence is checked before
    // Instance is called.
    if (DataManager::Exists()) DataManager::Instance().GainAnimation.Disconnect<&CoinAnimtion::ShowCoin>(this);
}

void CoinAnimtion::ShowCoin(int value, CoinType type) {
    const bool gold = type == CoinType::Gold;
    if (engine::Text* total = gold ? coinNum.Get() : DiamondNum.Get()) total->SetText(std::to_string(value));
    // The panel shows both totals; the other one is the balance as it stands.
    DataManager& data = DataManager::Instance();
    if (engine::Text* other = gold ? DiamondNum.Get() : coinNum.Get())
        other->SetText(std::to_string(gold ? data.Diamond() : data.Coin()));
    if (CoinPanel) CoinPanel->SetActive(true);
    // The totals are already updated here; without a first child to hold the effect, only the
    // flight is skipped.
    if (GetNode()->ChildCount() == 0) return;
    engine::Node* holder = GetNode()->GetChild(0);
    engine::Node* effect = engine::Templates::Instantiate(gold ? kGoldTemplate : kDiamondTemplate, holder);
    auto* anim = effect ? effect->GetComponent<GoldAnim>() : nullptr;
    if (anim == nullptr) {
        spdlog::warn("no fly effect template for {}", gold ? "coins" : "diamonds");
        return;
    }
    effect->SetLocalPosition({0, 0, 0});
    anim->Play((gold ? target : targetDiamond).Get(), GoldAnim::Level::Lv1);
}

}  // namespace dressup
