#pragma once

#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace dressup {

// A text showing one balance: read when created, redrawn on every change event of that balance.
template <EventManager::CoinChangeDelegate EventManager::*Changed, int (DataManager::*Read)()>
class BalanceText : public engine::Component {
public:
    void Awake() override {
        (EventManager::Instance().*Changed).template Connect<&BalanceText::Show>(this);
        Show((DataManager::Instance().*Read)());
    }
    void OnDestroy() override {
        // A dropped hub took the subscription with it.
        if (EventManager::Exists()) (EventManager::Instance().*Changed).template Disconnect<&BalanceText::Show>(this);
    }

private:
    void Show(int balance) {
        if (auto* text = GetComponent<engine::Text>()) text->SetText(std::to_string(balance));
    }
};

// The coin balance.
class CoinUI : public BalanceText<&EventManager::CoinChangeEvent, &DataManager::Coin> {};
// The diamond balance.
class DiamondUI : public BalanceText<&EventManager::DiamondChangeEvent, &DataManager::Diamond> {};

}  // namespace dressup
