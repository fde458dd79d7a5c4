#pragma once

#include <memory>

#include "cathouse/core/PUX_BallItemData.h"
#include "cathouse/core/TableRecords.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The content of one board cell: nothing, a cat, or a gift box holding a cat.
class PUX_Item : public engine::Component {
public:
    PUX_BallObject m_table;
    int index = 0;
    PUX_BallItemData record;
    float cycle = 3;
    float timer = 0;
    // The cat level the last drawn box holds.
    int boxLv = 0;

    engine::Ref<engine::Image> ball;
    engine::Ref<engine::Image> SurpriseImage;
    engine::Ref<engine::Node> lvImage;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> addText;
    engine::Ref<engine::Node> shadow;

    void Awake() override;
    void Update() override;

    // Puts a cat of level lv here (-1 empties the cell) and saves the cell.
    void SetLv(int lv);
    // The cat takes the next level: experience, highest cat, player level and counters follow.
    void UpLv();
    // Empties the cell; a freed cell takes a pending gift box.
    void SetUpNull();
    // Sells the cat back for its base price.
    void Delete();
    // Coins per second of this cell's cat; 0 when empty.
    engine::BigInteger GetCoin() const;
    // Reloads the saved content, joining the working cells only when the cell is unlocked.
    void Lock();
    // An ordinary gift box drawn from the highest cat; nothing while that is level 1.
    void SetInsSurprise(std::shared_ptr<engine::Sprite> sprite);
    // A high-value gift box; it opens by itself after 10 s only when autoOpen.
    void SetInsSurpriseHigh(std::shared_ptr<engine::Sprite> sprite, bool autoOpen);
    // A store box holding lv, opening by itself after 10 s.
    void SetInsStoreSurprise(int lv, std::shared_ptr<engine::Sprite> sprite);
    // A box of the last drawn level that waits to be tapped.
    void SetStoreBox(std::shared_ptr<engine::Sprite> sprite);
    void OpenSurprise();
    bool IsSurprise() const { return isSurprise_; }
    void SetIsSurprise(bool value);
    // The cell holds a cat or a box.
    bool HasContent() const { return record.lv != -1; }
    bool IsUnlocked() const;

    // The level an ordinary or high box holds for the highest cat m and a draw n of 1..100; 0: no box.
    static int DrawBoxLevel(bool high, int m, int n);

private:
    void PlaceBox(int level, std::shared_ptr<engine::Sprite> sprite, bool autoOpen);
    void Load(bool joinActive);
    void PopCoin();

    bool isSurprise_ = false;
    engine::Sequence surpriseSq_;
    engine::InvokeHandle autoOpen_;
};

}  // namespace PUX_Cat
