/*
 * Bind records how the children are laid out. Play then shows the owner at the source, pulls the
 * pieces slightly inward and passes them to Tool's Collect for the flight to the target. The
 * finish callback hides the owner, restores the layout and only then tells the caller.
 */
#include "cathouse/core/CurrencyAnim.h"

#include <memory>
#include <random>

#include "app/views/UiBuild.h"
#include "cathouse/core/Tool.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {
namespace {

using engine::Tweens;

float RandomBetween(float low, float high) {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(low, high)(random);
}

}  // namespace

void CurrencyAnim::Bind(engine::Node* owner) {
    owner_ = owner;
    pieces_.clear();
    for (int i = 0; i < owner->ChildCount(); ++i) {
        engine::Node* child = owner->GetChild(i);
        const engine::Vec3 p = child->LocalPosition();
        const float length = p.Length();
        // The offset points along the piece's position with length 50: (300, 400, 0) has length
        // 500, so inward is (30, 40, 0) and innerStart (270, 360, 0). A piece at the centre gets
        // no offset, which avoids dividing by zero.
        const engine::Vec3 inward = length > 0 ? p * (50 / length) : engine::Vec3{};
        pieces_.push_back({child, p, p - inward, child->LocalEulerAngles()});
    }
    // One scale stands for all: Reset gives every piece the first child's scale.
    if (!pieces_.empty()) firstScale_ = pieces_.front().node->LocalScale();
}

void CurrencyAnim::Play(engine::Node* from, engine::Node* to, std::function<void()> done, const std::string& picture,
                        bool spin) {
    engine::Node* owner = owner_.Get();
    // With nothing to fly, done still runs at once, so the caller's next step is not lost.
    if (owner == nullptr || from == nullptr || to == nullptr || pieces_.empty()) {
        if (done) done();
        return;
    }
    const auto sprite = app::ui::Art(picture);
    for (const Piece& piece : pieces_)
        if (auto* image = piece.node ? piece.node->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
    owner->SetActive(false);
    owner->SetPosition(from->Position());
    owner->SetAsLastSibling();
    owner->SetActive(true);
    playing_ = true;

    std::vector<engine::Node*> nodes;
    for (const Piece& piece : pieces_)
        if (piece.node) nodes.push_back(piece.node.Get());
    engine::Ref<engine::Node> goal(to);
    auto finish = [this, held = engine::Ref<engine::Node>(owner), done = std::move(done)] {
        if (!held) return;
        held->SetActive(false);
        playing_ = false;
        // The layout is restored and playing_ cleared before done runs, so that callback can start
        // another Play from the original positions.
        Reset();
        if (done) done();
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        engine::Node* node = nodes[i];
        if (spin) Tweens::Rotate(node, RandomBetween(0, 359), 0.4f).SetEase(engine::Ease::InCirc);
        // The last piece takes the full 0.4 seconds, the upper limit for the others, so its
        // completion can start the collecting for the whole group.
        const bool last = i + 1 == nodes.size();
        engine::Tween gather = Tweens::LocalMove(node, pieces_[i].innerStart, last ? 0.4f : RandomBetween(0.1f, 0.4f))
                                   .SetEase(engine::Ease::OutCirc);
        if (!last) continue;
        gather.OnComplete([nodes, goal, finish] {
            if (!goal) return;
            Tool::instance().Collect(nodes, goal.Get(), 0.7f, finish);
        });
    }
}

void CurrencyAnim::Reset() {
    for (const Piece& piece : pieces_) {
        if (!piece.node) continue;
        piece.node->SetLocalPosition(piece.laidOut);
        piece.node->SetLocalEulerAngles(piece.rotation);
        piece.node->SetLocalScale(firstScale_);
    }
}

}  // namespace PUX_Cat
