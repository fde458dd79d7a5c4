/*
 * Keeps two text displays equal to the coin and diamond balances. Each subscribes to its own
 * change event on Awake and then draws the stored balance at once, since the event only reports
 * later changes. The subscription is ended on destruction.
 */
#include "dressup/economy/CoinUI.h"

#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"

namespace dressup {
namespace {

void Write(engine::Component& owner, int balance) {
    // A node without a Text is tolerated; the balance is just not drawn.
    if (auto* text = owner.GetComponent<engine::Text>()) text->SetText(std::to_string(balance));
}

}  // namespace

void CoinUI::Awake() {
    EventManager::Instance().CoinChangeEvent.Connect<&CoinUI::Show>(this);
    Show(DataManager::Instance().Coin());
}

void CoinUI::OnDestroy() {
    if (EventManager::Exists()) EventManager::Instance().CoinChangeEvent.Disconnect<&CoinUI::Show>(this);
}

void CoinUI::Show(int balance) { Write(*this, balance); }

void DiamondUI::Awake() {
    EventManager::Instance().DiamondChangeEvent.Connect<&DiamondUI::Show>(this);
    Show(DataManager::Instance().Diamond());
}

void DiamondUI::OnDestroy() {
    if (EventManager::Exists()) EventManager::Instance().DiamondChangeEvent.Disconnect<&DiamondUI::Show>(this);
}

void DiamondUI::Show(int balance) { Write(*this, balance); }

}  // namespace dressup
