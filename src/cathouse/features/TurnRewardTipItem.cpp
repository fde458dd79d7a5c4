/*
 * Plays the reminder strip for a prize already paid. Awake builds the slide once, ShowTip fills in
 * the caption and picture, and PlaySq opens the strip and runs the slide; a timer then calls
 * StopSq to fold it away.
 */
#include "cathouse/features/TurnRewardTipItem.h"

#include "cathouse/core/PUX_Look.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {
namespace {

using engine::Tweens;

// Horizontal positions on the 1080-wide reference screen, measured from its left edge.
float FromLeft(float x) { return x - 540; }

}  // namespace

void TurnRewardTipItem::Awake() {
    GetNode()->SetLocalScale({1, 0, 1});
    slide_ = Tweens::NewSequence();
    // Each element darts in, then drifts slowly for the rest of the three seconds.
    struct Move {
        engine::Node* node;
        float fast, fastTime, slow, slowTime, delay;
        engine::Ease ease;
    };
    // Columns follow Move: the caption darts to 286, which is x = -254 from the middle, in 0.6 s,
    // then drifts towards 350 (x = -190) for 3 s.
    const Move moves[] = {
        {tipTxt ? tipTxt->GetNode() : nullptr, 286, 0.6f, 350, 3, 0, engine::Ease::OutExpo},
        {itemIcon ? itemIcon->GetNode() : nullptr, 750, 0.4f, 700, 3, 0.2f, engine::Ease::OutExpo},
        {left.Get(), 300, 0.2f, 350, 3, 0, engine::Ease::OutExpo},
        {top.Get(), 800, 0.2f, 750, 3, 0.1f, engine::Ease::OutExpo},
        {bottom.Get(), 900, 0.1f, 850, 3, 0.2f, engine::Ease::OutExpo},
    };
    for (const Move& move : moves) {
        if (move.node == nullptr) continue;
        slide_.Insert(move.delay, Tweens::LocalMoveX(move.node, FromLeft(move.fast), move.fastTime).SetEase(move.ease));
        slide_.Insert(move.delay + move.fastTime,
                      Tweens::LocalMoveX(move.node, FromLeft(move.slow), move.slowTime).SetEase(engine::Ease::Linear));
    }
    // Without auto-kill the finished sequence survives, so PlaySq can rewind and restart it for
    // every prize.
    slide_.SetAutoKill(false).SetPaused(true).SetTarget(GetNode());
    GetNode()->SetActive(false);
}

void TurnRewardTipItem::ShowTip(const std::string& caption, std::shared_ptr<engine::Sprite> image) {
    if (tipTxt) {
        tipTxt->font = PUX_Look::LanguageFont();
        tipTxt->SetText(caption);
    }
    if (itemIcon) itemIcon->SetSprite(std::move(image));
}

void TurnRewardTipItem::PlaySq() {
    engine::Node* node = GetNode();
    node->SetActive(true);
    node->SetAsLastSibling();
    Tweens::Kill(node);
    slide_.Rewind();
    node->SetLocalScale({1, 0, 1});
    // The strip opens from zero height first; the slide starts only when that is done.
    Tweens::Scale(node, engine::Vec3{1, 1, 1}, 0.2f).OnComplete([self = engine::Ref<TurnRewardTipItem>(this)] {
        if (self) self->slide_.Restart();
    });
    // Drops the timer of an earlier run, which would otherwise fold this one too soon. At 3.2 s,
    // less 0.2 s for opening, the slide has had about 3 s, so the last of the drifts is cut off.
    CancelInvoke(collapse_);
    collapse_ = Invoke(3.2f, [this] { StopSq(); });
}

void TurnRewardTipItem::StopSq() {
    slide_.Rewind();
    engine::Node* node = GetNode();
    Tweens::Scale(node, engine::Vec3{1, 0, 1}, 0.2f).OnComplete([held = engine::Ref<engine::Node>(node)] {
        if (held) held->SetActive(false);
    });
}

}  // namespace PUX_Cat
