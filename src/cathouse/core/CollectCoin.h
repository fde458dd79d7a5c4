#pragma once

#include <functional>
#include <string>

#include "cathouse/core/CurrencyAnim.h"
#include "platform/core/Component.h"

namespace PUX_Cat {

// Sits on a flying-currency object; its children are the pictures that fly.
class CollectCoin : public engine::Component {
public:
    CurrencyAnim anim;

    void Awake() override;
    // From `from` into `to`, showing `picture`; `spin` turns each piece as it bursts out.
    void PlayCoin(engine::Node* from, engine::Node* to, std::function<void()> done, const std::string& picture,
                  bool spin);
};

}  // namespace PUX_Cat
