/*
 * Handles one board cell: the cat in it, the surprise box that may cover it and the coin text that
 * pops from it. SetLv and SetUpNull change the cell's level, and both write the record to
 * BallDatas before telling the board. Boxes go through PlaceBox, which puts the cat in first and
 * then covers it until OpenSurprise. Emptying an unlocked cell can refill it at once with an owed
 * box. The periodic pop is display only and pays no coins.
 */
#include "cathouse/core/PUX_Item.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/Tool.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// trunc32 of a float product: the factor tables and boosts are small, so this never saturates
// in play; out of range still saturates instead of wrapping.
std::int32_t Trunc32(double value) {
    // NaN and infinities become 0, which GetCoin then replaces with a one-second cycle.
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

void PUX_Item::Awake() {
    // The parent's place among its siblings is the key to the saved record, so reordering the
    // cells in the scene moves the saved cats between them.
    index = GetNode()->Parent() ? GetNode()->Parent()->GetSiblingIndex() : 0;
    if (auto* board = PUX_ItemManger::_instance.Get()) board->ItemList.emplace_back(this);
    Load(IsUnlocked());
}

bool PUX_Item::IsUnlocked() const {
    return index < PUX_ItemManger::OpenCells(Game().Lv());
}

void PUX_Item::Lock() { Load(IsUnlocked()); }

void PUX_Item::Load(bool joinActive) {
    const int saved = PUX_DataManager::Instance().BallDatas().Get(index).lv;
    // A saved level the cat table lacks (a damaged or hand-edited store) is dropped: the cell
    // empties and its record is written back as empty.
    const bool known = PUX_DataManager::Instance().BallTable().contains(saved);
    if (saved != -1 && !known) spdlog::error("cell {} held a cat of level {}, which no cat has; the cell is emptied", index, saved);
    // Emptying runs the full SetUpNull, so an unlocked empty cell may receive an owed box while it
    // is still loading.
    if (saved == -1 || !known) {
        SetUpNull();
        return;
    }
    SetLv(saved);
    if (!joinActive) {
        // Must follow SetLv, whose Occupied call would otherwise be the last thing the board hears
        // about a locked cell.
        if (auto* board = PUX_ItemManger::_instance.Get()) board->Forget(this, true, false);
    }
}

void PUX_Item::SetLv(int lv) {
    if (lv == -1) {
        SetUpNull();
        return;
    }
    auto& cats = PUX_DataManager::Instance().BallTable();
    const auto cat = cats.find(lv);
    if (cat == cats.end()) {
        spdlog::error("the cat table has no level {}; cell {} stays as it is", lv, index);
        // Nothing has been changed at this point; PlaceBox relies on that and compares record.lv
        // to learn whether the level was accepted.
        return;
    }
    GetNode()->SetActive(true);
    m_table = cat->second;
    cycle = m_table.returnsTime;
    if (ball) ball->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(m_table.plan)));
    if (lvText) lvText->SetText(std::to_string(lv));
    record.lv = lv;
    record.pos = index;
    PUX_DataManager::Instance().BallDatas().Set(index, record);
    if (auto* board = PUX_ItemManger::_instance.Get()) board->Occupied(this);
}

void PUX_Item::SetUpNull() {
    // Ending the box first cancels its timer and tweens, so neither can act on the emptied cell
    // later.
    if (isSurprise_) SetIsSurprise(false);
    record.lv = -1;
    record.pos = index;
    GetNode()->SetActive(false);
    if (lvText) lvText->SetText("");
    PUX_DataManager::Instance().BallDatas().Set(index, record);
    auto* board = PUX_ItemManger::_instance.Get();
    if (board == nullptr) return;
    const bool unlocked = IsUnlocked();
    board->Freed(this, unlocked);
    if (!unlocked) return;
    // High boxes go first, and one freed cell takes at most one owed box: with 2 high and 3
    // ordinary owed, two freed cells use up the high ones and the third turns to the ordinary. The
    // cell may therefore be occupied again when this method returns.
    if (Game().HighAirOverFlow() > 0) {
        SetInsSurpriseHigh(board->surprise4, true);
        Game().SetHighAirOverFlow(Game().HighAirOverFlow() - 1);
        return;
    }
    if (Game().AirOverFlow() > 0) {
        SetInsSurprise(board->surprise2);
        Game().SetAirOverFlow(Game().AirOverFlow() - 1);
    }
}

void PUX_Item::UpLv() {
    auto& data = PUX_DataManager::Instance();
    auto& game = data.GameData();
    const auto level = data.LvTable().find(game.Lv());
    const int need = level != data.LvTable().end() && level->second.Exp > 0 ? level->second.Exp : 1;
    // EXP is a fraction of the current player level: a cat worth 50 where the level needs 200 adds
    // 0.25. This must precede SetLv, which replaces m_table with the next cat's row. A missing or
    // non-positive need counts as 1, which avoids dividing by zero.
    game.SetEXP(game.EXP() + m_table.exp / static_cast<float>(need));
    const int next = record.lv + 1;
    SetLv(next);
    if (next > game.CubeMaxLv()) {
        if (next > 5) game.SetUplvRandomIndex(10);
        game.SetCubeMaxLv(next);
    }
    // Raises the player by one level at most per call and carries the rest over: 0.9 plus 0.25
    // leaves 0.15 towards the next level.
    if (game.EXP() >= 1) {
        game.SetEXP(game.EXP() - 1);
        game.SetLv(game.Lv() + 1);
    }
    game.SetAchieveLv(next);
    game.SetAchieveLv(PUX_Const::taskCompount);
}

void PUX_Item::Delete() {
    // Pays the sale price and leaves the cell and its record alone; emptying the cell is a
    // separate step.
    Game().SetCoin(Game().Coin() + PUX_Extension::GetBigInt(m_table.goldPriceBase, m_table.goldPriceWeight));
}

engine::BigInteger PUX_Item::GetCoin() const {
    if (record.lv == -1) return 0;
    const engine::BigInteger reward = PUX_Extension::GetBigInt(m_table.goldRewardBase, m_table.goldRewardWeight);
    std::int32_t cycleMs = Trunc32(static_cast<double>(m_table.returnsTime) * 1000.0);
    if (cycleMs <= 0) cycleMs = 1000;
    // Gives coins per second, without boosts. Multiplying first keeps precision in whole-number
    // division: a reward of 50 every 4 seconds is 50000 / 4000 = 12, whereas 50 / 4000 would
    // already be 0.
    return reward * 1000 / cycleMs;
}

// The callers pass the highest cat level reached as m and a roll from 1 to 100 as n; a result of 0
// means no box. With m = 10 an ordinary box gives 4 for rolls up to 5, 5 up to 35 and 6 above, and
// a high box one more each. With m = 20 an ordinary box gives 10, or 11 above 80, and a high one
// 12. The result never exceeds m.
int PUX_Item::DrawBoxLevel(bool high, int m, int n) {
    if (m <= 1) return 0;
    if (m < 4) return high ? 2 : 1;
    if (m <= 19) {
        const int base = m / 2 + (high ? 1 : 0);
        if (n <= 5) return base - 1;
        if (n <= 35) return base;
        return base + 1;
    }
    if (high) return m - 8;
    return n > 80 ? m - 9 : m - 10;
}

void PUX_Item::SetInsSurprise(std::shared_ptr<engine::Sprite> sprite) {
    auto* board = PUX_ItemManger::_instance.Get();
    const int level = DrawBoxLevel(false, Game().CubeMaxLv(), board ? board->Random(1, 100) : 50);
    if (level == 0) return;
    PlaceBox(level, std::move(sprite), true);
}

void PUX_Item::SetInsSurpriseHigh(std::shared_ptr<engine::Sprite> sprite, bool autoOpen) {
    auto* board = PUX_ItemManger::_instance.Get();
    const int level = DrawBoxLevel(true, Game().CubeMaxLv(), board ? board->Random(1, 100) : 50);
    if (level == 0) return;
    PlaceBox(level, std::move(sprite), autoOpen);
}

void PUX_Item::SetInsStoreSurprise(int lv, std::shared_ptr<engine::Sprite> sprite) { PlaceBox(lv, std::move(sprite), true); }

// Reuses the level already in boxLv, which must be set beforehand, and starts no timer, so the box
// waits for an OpenSurprise call.
void PUX_Item::SetStoreBox(std::shared_ptr<engine::Sprite> sprite) { PlaceBox(boxLv, std::move(sprite), false); }

void PUX_Item::PlaceBox(int level, std::shared_ptr<engine::Sprite> sprite, bool autoOpen) {
    boxLv = level;
    SetLv(level);
    // The level was refused, so no box is shown over whatever the cell held before.
    if (record.lv != level) return;
    if (SurpriseImage) SurpriseImage->SetSprite(std::move(sprite));
    SetIsSurprise(true);
    // A timer left from an earlier box would open this one too soon.
    CancelInvoke(autoOpen_);
    if (autoOpen) autoOpen_ = Invoke(static_cast<float>(PUX_Const::AutoOpenSurprise), [this] { OpenSurprise(); });
}

void PUX_Item::OpenSurprise() {
    if (isSurprise_) SetIsSurprise(false);
}

void PUX_Item::SetIsSurprise(bool value) {
    isSurprise_ = value;
    engine::Node* box = SurpriseImage ? SurpriseImage->GetNode() : nullptr;
    if (value) {
        if (lvImage) lvImage->SetActive(false);
        if (box != nullptr) {
            box->SetActive(true);
            // An earlier drop still running would fight the new start position and transparency.
            surpriseSq_.Kill();
            box->SetLocalPosition({0, 1630, 0});
            SurpriseImage->SetAlpha(0);
            auto* board = PUX_ItemManger::_instance.Get();
            // Between 0.2 and 0.3 seconds, so boxes dropped together do not land in step; a roll
            // of 50 gives 0.25, the same as without a board.
            const float fall = board ? 0.2f + 0.1f * static_cast<float>(board->Random(0, 100)) / 100.0f : 0.25f;
            surpriseSq_ = engine::Tweens::NewSequence();
            surpriseSq_.Append(engine::Tweens::Fade(SurpriseImage.Get(), 1, fall));
            surpriseSq_.Join(engine::Tweens::LocalMoveY(box, -62, fall));
            surpriseSq_.Join(engine::Tweens::Scale(box, engine::Vec3{1, 0.5f, 1}, 0.3f));
            surpriseSq_.Append(engine::Tweens::Scale(box, 1.0f, 0.1f));
            // Holds a checked reference because the node may be gone by the time the box lands.
            surpriseSq_.AppendCallback([box = engine::Ref<engine::Node>(box)] {
                if (box) Tool::instance().Shake2D(box.Get(), 15, 4);
            });
            surpriseSq_.SetTarget(box);
        }
        if (ball) ball->SetEnabled(false);
        return;
    }
    CancelInvoke(autoOpen_);
    surpriseSq_.Kill();
    if (box != nullptr) {
        // Killing the sequence does not cover tweens started outside it, such as a landing shake;
        // the rotation is then reset in case one was cut short.
        engine::Tweens::Kill(box);
        box->SetLocalEulerAngles({});
        box->SetActive(false);
    }
    if (lvImage) lvImage->SetActive(true);
    if (ball) ball->SetEnabled(true);
    if (auto* board = PUX_ItemManger::_instance.Get(); board != nullptr && ball) board->Effect("CompoundEffect", ball->GetNode());
}

void PUX_Item::Update() {
    if (record.lv == -1 || PUX_DataManager::OnClose) return;
    timer += engine::Time::deltaTime;
    // Speed time halves the wait, so a 4-second cycle pops every 2 seconds. A covered cat keeps
    // counting and restarts its timer, but shows nothing.
    const float period = Game().SpeedTime() > 0 ? cycle / 2 : cycle;
    if (timer <= period) return;
    timer = 0;
    if (!isSurprise_) PopCoin();
}

void PUX_Item::PopCoin() {
    if (!addText || !lvImage || !lvImage->ActiveSelf()) return;
    const engine::BigInteger reward = PUX_Extension::GetBigInt(m_table.goldRewardBase, m_table.goldRewardWeight);
    // The factor is a percentage: a reward of 50 at 500 shows 250. Dividing last rounds just once.
    const std::int32_t factor = PUX_ItemManger::IncomeFactor();
    engine::Node* pop = addText->GetNode();
    pop->SetActive(true);
    addText->SetText("+" + PUX_Extension::GetString(reward * factor / 100));
    engine::Tweens::Kill(pop);
    // The move below is relative to the current position, so without this reset successive pops
    // would climb ever higher. The old tween is killed first, or its completion would hide the new
    // text early.
    if (auto* rect = pop->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({70, 0});
    engine::Ref<engine::Node> held(pop);
    engine::Tweens::LocalMoveY(pop, pop->LocalPosition().y + 120, 0.8f).OnComplete([held] {
        if (held) held->SetActive(false);
    });
}

}  // namespace PUX_Cat
