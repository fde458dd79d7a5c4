#include "dressup/economy/EconomyTemplates.h"

#include <array>
#include <string>

#include "dressup/economy/CoinAnimtion.h"
#include "dressup/economy/GoldAnim.h"
#include "platform/io/Templates.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace dressup {
namespace {

constexpr float kImageSize = 84;
// Where each group's images start, around the effect's centre; later groups spread wider.
constexpr std::array<engine::Vec2, 4> kSpread{{{-60, 20}, {50, 40}, {-20, -50}, {70, -30}}};

engine::Node* FlyEffect(engine::Node* parent, const char* name, const char* sprite) {
    auto* root = engine::RectTransform::CreateNode(name, parent);
    root->SetSizeDelta({0, 0});
    engine::Node* node = root->GetNode();
    node->AddComponent<GoldAnim>();
    const auto picture = engine::Sprite::Load(sprite);
    for (int level = 1; level <= 5; ++level) {
        auto* group = engine::RectTransform::CreateNode("Lv" + std::to_string(level), node);
        group->SetSizeDelta({0, 0});
        const float reach = 1 + 0.35f * static_cast<float>(level - 1);
        for (std::size_t i = 0; i < kSpread.size(); ++i) {
            auto* rect = engine::RectTransform::CreateNode("Image" + std::to_string(i), group->GetNode());
            rect->SetSizeDelta({kImageSize, kImageSize});
            rect->SetAnchoredPosition(kSpread[i] * reach);
            auto* image = rect->GetNode()->AddComponent<engine::Image>();
            image->SetSprite(picture);
            image->raycastTarget = false;
        }
        group->GetNode()->SetActive(false);
    }
    return node;
}

}  // namespace

void RegisterEconomyTemplates() {
    engine::Templates::Register(CoinAnimtion::kGoldTemplate,
                                [](engine::Node* parent) { return FlyEffect(parent, "GoldAnim", "UI/Static/coin"); });
    engine::Templates::Register(CoinAnimtion::kDiamondTemplate, [](engine::Node* parent) {
        return FlyEffect(parent, "DiamondAnim", "UI/Static/diamond");
    });
}

}  // namespace dressup
