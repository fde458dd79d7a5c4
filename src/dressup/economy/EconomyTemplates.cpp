/*
 * Builds the coin and diamond fly effects as node trees and registers a factory for each. Both
 * share one layout: a root with GoldAnim and five groups of four images, differing only in name
 * and sprite.
 */
#include "dressup/economy/EconomyTemplates.h"

#include <array>
#include <string>

#include "app/views/UiBuild.h"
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
    engine::Node* node = app::ui::Box(name, parent, {0, 0})->GetNode();
    node->AddComponent<GoldAnim>();
    const auto picture = engine::Sprite::Load(sprite);
    for (int level = 1; level <= 5; ++level) {
        // GoldAnim looks the groups up by these names, "Lv1" to "Lv5", so the two must stay in
        // step.
        engine::RectTransform* group = app::ui::Box("Lv" + std::to_string(level), node, {0, 0});
        // Reach grows by 0.35 per group, from 1 to 2.4. In Lv3 it is 1.7, which moves the start
        // {-60, 20} to {-102, 34}.
        const float reach = 1 + 0.35f * static_cast<float>(level - 1);
        for (std::size_t i = 0; i < kSpread.size(); ++i) {
            app::ui::Decoration(app::ui::Box("Image" + std::to_string(i), group->GetNode(), {kImageSize, kImageSize},
                                             kSpread[i] * reach),
                                picture);
        }
        // Groups start hidden; GoldAnim::Play activates those its level needs.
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
