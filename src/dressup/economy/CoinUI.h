#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace dressup {

// A text showing the coin balance, redrawn whenever the balance changes.
class CoinUI : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int balance);
};

// A text showing the diamond balance, redrawn whenever the balance changes.
class DiamondUI : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int balance);
};

}  // namespace dressup
