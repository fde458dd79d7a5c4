/*
 * Carries a cat through a drag on the merge board and decides what its release does. A drag lifts
 * the picture out of its cell, leaves a translucent ghost there and lights up cells of the same
 * level; the release undoes this first and then raycasts the pointer to choose between merging,
 * swapping, moving and selling. While the first-run guide is on, OnDrag hands the movement over to
 * Update, and the release goes through GuideDrop, which does not sell. Changes of level go through
 * PUX_Item, while the board supplies ghosts, effects and the list of active cats.
 */
#include "cathouse/core/PUX_Ball.h"

#include "app/views/Palette.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/VibrateCtr.h"
#include "cathouse/features/Guide.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace PUX_Cat {
namespace {

PUX_ItemManger* Board() { return PUX_ItemManger::_instance.Get(); }

// The cell item a node under the pointer belongs to, if it is that cell's cat picture.
PUX_Ball* BallAt(engine::Node* node) {
    return node != nullptr && node->Name() == "Ball" ? node->GetComponent<PUX_Ball>() : nullptr;
}

}  // namespace

void PUX_Ball::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!item || !item->IsSurprise() || PUX_DataManager::OnClose) return;
    // The box's picture is compared before OpenSurprise runs, so the test sees the box as it was
    // pressed. Only a box showing surprise3 goes on to empty the cell and open the HighAir panel.
    const bool high = Board() != nullptr && item->SurpriseImage && item->SurpriseImage->GetSprite() == Board()->surprise3;
    item->OpenSurprise();
    if (!high) return;
    item->SetUpNull();
    PanelController::Instance().GotoPanel(PUX_PanelType::HighAir);
}

// IsGuide() counts as "guide finished" here, hence the negation.
bool PUX_Ball::Guiding() { return !PUX_DataManager::Instance().GameData().IsGuide(); }

// Needs homeAt_ to be set. The ghost goes there and not to the picture's current position, because
// a guided drag calls this again after the picture has left its cell.
void PUX_Ball::TakeGhostAndHighlights() {
    PUX_ItemManger* board = Board();
    if (board == nullptr || !picture) return;
    engine::Image* ghost = board->CreateImage(picture->GetSprite());
    ghost->color = app::ui::Translucent(app::ui::kWhite, 0.5f);
    ghost->GetNode()->SetPosition(homeAt_);
    ghost->GetNode()->SetLocalScale({1, 1, 1});
    ghost->GetNode()->SetAsLastSibling();
    alphaBall_List.emplace_back(ghost);
    FindSameLv(item.Get());
}

void PUX_Ball::OnBeginDrag(engine::PointerEventData& eventData) {
    PUX_ItemManger* board = Board();
    if (!item || !picture || !picture->Enabled() || board == nullptr || PUX_DataManager::OnClose) return;
    // Flag is cleared on the other cats of the level during a guided drag, which keeps a second
    // one from being picked up.
    if (!Flag) return;
    dragging_ = true;
    if (board->DeleteSq()) board->DeleteSq().Restart();
    if (item->shadow) item->shadow->SetActive(false);
    // Keeps the lifted picture from taking pointer hits while it covers the cells; OnEndDrag turns
    // this back on.
    picture->raycastTarget = false;
    // Parent and world position are recorded before the picture is moved to another parent, since
    // the ghost and the way back both depend on them.
    home_ = GetNode()->Parent();
    homeAt_ = GetNode()->Position();
    TakeGhostAndHighlights();
    engine::Node* above = board->GetNode()->Parent();
    // The picture keeps its world position under the board's parent and becomes the last sibling,
    // so it is drawn over the cells.
    GetNode()->SetParent(above, true);
    GetNode()->SetSiblingIndex(std::min(1, above->ChildCount() - 1));
    GetNode()->SetAsLastSibling();
    FollowPointer(eventData.position);
}

// Outside the guide each event moves the picture. In the guide only the first event passes the
// isGuideFlag test; it sets gatherState, and from then on Update does the following.
void PUX_Ball::OnDrag(engine::PointerEventData& eventData) {
    if (!dragging_) return;
    if (!Guiding()) {
        if (Flag) FollowPointer(eventData.position);
        return;
    }
    if (!Flag || !isGuideFlag) return;
    // The first movement of a guided drag: the other cats of this level hold still until it ends.
    gatherState = true;
    isGuideFlag = false;
    const engine::Vec3 at = GetNode()->Position();
    // OnBeginDrag has already made a ghost and highlights; clearing them first keeps the lists
    // from holding two sets.
    RecoverCellSprite();
    TakeGhostAndHighlights();
    GetNode()->SetPosition(at);
    // The list holds highlight nodes, so the way to each cat leads up to the cell and down through
    // "Item" to "Ball". The dragged cat is not among them, because FindSameLv skips its source.
    for (const auto& glow : sameLvList) {
        engine::Node* itemNode = glow && glow->Parent() ? glow->Parent()->FindChild("Item") : nullptr;
        engine::Node* ballNode = itemNode ? itemNode->FindChild("Ball") : nullptr;
        if (auto* other = ballNode ? ballNode->GetComponent<PUX_Ball>() : nullptr) other->Flag = false;
    }
}

void PUX_Ball::Update() {
    if (!gatherState) return;
    if (engine::Input::GetMouseButton(0)) {
        if (engine::Node* root = engine::SceneManager::Find("PUX_GameManager")) {
            auto* rect = root->GetComponent<engine::RectTransform>();
            engine::Vec3 world;
            if (rect != nullptr && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                                       *rect, engine::Input::MousePosition(), nullptr, world))
                GetNode()->SetPosition(world);
        }
        return;
    }
    // The button is up. With dragging_ still set, OnEndDrag has yet to run and will put the
    // picture back itself; otherwise it is put back here.
    gatherState = false;
    if (dragging_) return;
    HideBallResetParent();
}

// The pointer is converted in the plane of the current parent's rectangle; without such a
// rectangle, or when the conversion fails, the picture stays where it is.
void PUX_Ball::FollowPointer(engine::Vec2 screen) {
    auto* parentRect = GetNode()->Parent() ? GetNode()->Parent()->GetComponent<engine::RectTransform>() : nullptr;
    if (parentRect == nullptr) return;
    engine::Vec3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parentRect, screen, nullptr, world))
        GetNode()->SetPosition(world);
}

void PUX_Ball::FindSameLv(PUX_Item* source) {
    PUX_ItemManger* board = Board();
    if (board == nullptr || source == nullptr) return;
    for (const auto& other : board->ActiveList) {
        if (!other || other.Get() == source || other->record.lv != source->record.lv) continue;
        // An equal level is not enough: an item whose cat picture is missing or disabled gets no
        // highlight.
        if (!other->ball || !other->ball->Enabled()) continue;
        engine::Node* cell = other->GetNode()->Parent();
        engine::Node* glow = cell ? cell->FindChild("highlightImg") : nullptr;
        if (glow == nullptr) continue;
        glow->SetActive(true);
        sameLvList.emplace_back(glow);
    }
}

void PUX_Ball::RecoverCellSprite() {
    for (auto& glow : sameLvList)
        if (glow) glow->SetActive(false);
    sameLvList.clear();
    for (auto& ghost : alphaBall_List)
        if (ghost) ghost->GetNode()->SetActive(false);
    alphaBall_List.clear();
}

// Does nothing before the first drag, when home_ is still empty. Index 1 and the offset {0, 40}
// repeat what BuildCell gives "Ball", between the shadow and the level badge, so a change there
// has to be made here too.
void PUX_Ball::HideBallResetParent() {
    if (!home_) return;
    GetNode()->SetParent(home_.Get(), false);
    GetNode()->SetSiblingIndex(std::min(1, home_->ChildCount() - 1));
    GetNode()->SetLocalPosition({0, 40, 0});
    GetNode()->SetLocalScale({1, 1, 1});
}

void PUX_Ball::OnEndDrag(engine::PointerEventData& eventData) {
    if (!dragging_) return;
    dragging_ = false;
    if (Guiding()) {
        gatherState = false;
        // The guide steps aside for the new-cat panel the merge may open.
        if (engine::Node* root = engine::SceneManager::Find("PUX_GameManager"))
            if (Guide* guide = Guide::_instance.Get()) guide->SinkBelow(root->FindChild("NewCubeRawardPanel"));
        // This has to come before RecoverCellSprite, which empties sameLvList; afterwards the
        // other cats could no longer be reached and would keep Flag false.
        for (const auto& glow : sameLvList) {
            engine::Node* itemNode = glow && glow->Parent() ? glow->Parent()->FindChild("Item") : nullptr;
            engine::Node* ballNode = itemNode ? itemNode->FindChild("Ball") : nullptr;
            if (auto* other = ballNode ? ballNode->GetComponent<PUX_Ball>() : nullptr) other->Flag = true;
        }
        Flag = true;
        isGuideFlag = true;
    }
    if (item && item->shadow) item->shadow->SetActive(true);
    RecoverCellSprite();
    if (picture) picture->raycastTarget = true;
    // The picture returns to its own cell before the drop is resolved. A drop changes the levels
    // of the items; the pictures themselves never change cells.
    HideBallResetParent();
    if (Guiding())
        GuideDrop(eventData.position);
    else
        Drop(eventData.position);
    if (PUX_ItemManger* board = Board(); board != nullptr && board->DeleteSq()) board->DeleteSq().PlayBackwards();
}

void PUX_Ball::Drop(engine::Vec2 screen) {
    PUX_ItemManger* board = Board();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (board == nullptr || events == nullptr || !item || PUX_DataManager::OnClose) return;
    const auto hits = events->RaycastAll(screen);
    // Only the topmost hit decides. A release over the cat's own picture matches none of the cases
    // below and leaves the board as it was.
    if (hits.empty() || !hits.front().node) return;
    engine::Node* under = hits.front().node.Get();
    PUX_Item* source = item.Get();

    if (PUX_Ball* other = BallAt(under); other != nullptr && other != this && other->item) {
        DropOnCat(other);
        return;
    }
    // The background node is a sibling of "Item", and an inactive "Item" is what marks the cell as
    // free. The level is copied before the source is emptied.
    if (under->Name() == "Cell(Clone)") {
        engine::Node* itemNode = under->Parent() ? under->Parent()->FindChild("Item") : nullptr;
        auto* empty = itemNode ? itemNode->GetComponent<PUX_Item>() : nullptr;
        if (empty == nullptr || itemNode->ActiveSelf()) return;
        itemNode->SetActive(true);
        empty->SetLv(source->record.lv);
        source->SetUpNull();
        return;
    }
    // The hit may be the trash can itself or a direct child of it.
    if (under == board->DeleteIcon() || (under->Parent() != nullptr && under->Parent() == board->DeleteIcon())) {
        DeleteIconAni(board->DeleteIcon());
        source->Delete();
        source->SetUpNull();
        AudioCtr::Effect("DelectCoin");
    }
}

// Level 3 dropped on level 5 swaps them: the target becomes 3 and the source 5. Two cats of level
// 3 merge if the table has level 4: the source empties at once, and the target goes up when the
// animation ends. A surprise box as target changes nothing.
void PUX_Ball::DropOnCat(PUX_Ball* other) {
    PUX_Item* source = item.Get();
    PUX_Item* target = other->item.Get();
    if (source == nullptr || target == nullptr || target->IsSurprise()) return;
    const int level = source->record.lv;
    if (target->record.lv != level) {
        const int theirs = target->record.lv;
        target->SetLv(level);
        source->SetLv(theirs);
        return;
    }
    // The table's top cat has no next level: two of them stay as they are.
    if (!PUX_DataManager::Instance().BallTable().contains(level + 1)) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(6013));
        return;
    }
    source->SetUpNull();
    // The callback runs later, so it holds a Ref and does nothing if the target has gone or the
    // cat house has closed by then.
    engine::Ref<PUX_Item> merged(target);
    CompoundLv(other->GetNode(), [merged] {
        if (!merged || PUX_DataManager::OnClose) return;
        merged->UpLv();
        AudioCtr::Effect("compound");
        VibrateCtr::Vibrate(VibrateCtr::kMerge);
    });
}

void PUX_Ball::GuideDrop(engine::Vec2 screen) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr || !item || PUX_DataManager::OnClose) return;
    const auto hits = events->RaycastAll(screen);
    // Unlike Drop, this searches the whole stack of hits, so a cat is found even with another node
    // lying over it.
    for (const auto& hit : hits) {
        PUX_Ball* other = hit.node ? BallAt(hit.node.Get()) : nullptr;
        if (other == nullptr || other == this || !other->item) continue;
        DropOnCat(other);
        return;
    }
    // No cat there: an empty cell takes the cat; the trash can sells nothing during the guide.
    if (hits.empty() || !hits.front().node || hits.front().node->Name() != "Cell(Clone)") return;
    engine::Node* cell = hits.front().node->Parent();
    engine::Node* itemNode = cell ? cell->FindChild("Item") : nullptr;
    auto* empty = itemNode ? itemNode->GetComponent<PUX_Item>() : nullptr;
    if (empty == nullptr || itemNode->ActiveSelf()) return;
    itemNode->SetActive(true);
    empty->SetLv(item->record.lv);
    item->SetUpNull();
}

void PUX_Ball::CompoundLv(engine::Node* target, std::function<void()> done) {
    PUX_ItemManger* board = Board();
    // Without a board, target or picture there is no animation, but `done` still runs so that the
    // merge completes.
    if (board == nullptr || target == nullptr || !picture) {
        if (done) done();
        return;
    }
    const engine::Vec3 at = target->Position();
    // Apart by about half a cell each way, in world units.
    float step = 1.48f;
    if (auto* rect = target->GetComponent<engine::RectTransform>()) {
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal, so their x difference is the width: a target 2 units wide
        // sends each ghost out by 1.2.
        step = (corners[2].x - corners[0].x) * 0.6f;
    }
    engine::Ref<engine::Node> goal(target);
    engine::Ref<PUX_ItemManger> owner(board);
    std::vector<engine::Ref<engine::Image>> pair;
    // The left ghost is made first, so `pair` holds both when the right one's callback copies it.
    // Only that sequence has a callback, so `done` runs once, after 0.15 + 0.07 = 0.22 seconds.
    for (float side : {-1.0f, 1.0f}) {
        engine::Image* ghost = board->CreateImage(picture->GetSprite());
        ghost->color = engine::Color::White();
        ghost->GetNode()->SetPosition(at);
        ghost->GetNode()->SetLocalScale({1, 1, 1});
        ghost->GetNode()->SetAsLastSibling();
        pair.emplace_back(ghost);
        engine::Sequence move = engine::Tweens::NewSequence();
        move.Append(engine::Tweens::Move(ghost->GetNode(), at + engine::Vec3{side * step, 0, 0}, 0.15f));
        move.Append(engine::Tweens::Move(ghost->GetNode(), at, 0.07f));
        if (side > 0) {
            move.AppendCallback([pair, goal, owner, done] {
                for (const auto& ghostImage : pair)
                    if (ghostImage) ghostImage->GetNode()->SetActive(false);
                if (owner && goal) owner->Effect("CompoundEffect", goal.Get());
                if (done) done();
            });
        }
        move.SetTarget(ghost->GetNode());
    }
}

void PUX_Ball::DeleteIconAni(engine::Node* icon) {
    if (PUX_ItemManger* board = Board()) board->Effect("DeleteIconEffect", icon);
}

}  // namespace PUX_Cat
