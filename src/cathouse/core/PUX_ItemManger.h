#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {

class PUX_Item;

// The board: 12 cells unlocked by the player's level, the coins every 3 s, the gift boxes every
// 20 s while a cell is free, and the drag ghosts.
class PUX_ItemManger : public engine::Component {
public:
    static inline engine::Ref<PUX_ItemManger> _instance;

    std::vector<engine::Ref<engine::Node>> cells;
    std::vector<engine::Ref<PUX_Item>> ItemList;
    // Cells holding a cat or a box.
    std::vector<engine::Ref<PUX_Item>> ActiveList;
    // Unlocked empty cells, in the order they became empty: the first is filled next.
    std::vector<engine::Ref<PUX_Item>> DisableList;
    engine::BigInteger allAddCoin;
    int RandomAdsUpLvSum = 30;
    std::shared_ptr<engine::Sprite> surprise1, surprise2, surprise3, surprise4;
    std::vector<engine::Ref<engine::Image>> ball_List;
    float boxTimer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A cat of level lv in the first free cell; false when none is free.
    bool CreateItem(int lv);
    // A store box holding lv in the first free cell; false when none is free.
    bool CreateStoreItem(int lv);
    // Income per second with every factor; also shown through SecChange.
    engine::BigInteger GetAllCoin();
    // Earnings x five-fold x speed, in hundredths: what the cats' coins are multiplied by.
    static std::int32_t IncomeFactor();
    // The cats' base coins per second, without factors.
    engine::BigInteger GetOfflineAllCoin();
    // Adds three seconds of income to the coins.
    void AutoAddCoin();
    // A half-transparent ghost picture from the pool.
    engine::Image* CreateImage(std::shared_ptr<engine::Sprite> sprite);
    engine::Node* DeleteIcon() const { return deleteIcon_.Get(); }
    engine::Sequence& DeleteSq() { return deleteSq_; }

    // Unlocks cells 0 .. CheckNum-1 of `level`.
    void Unlock(int level);
    // How many cells the player's `level` opens; past the table's last level, as many as it opens.
    static int OpenCells(int level);
    void OnLvUp(int level);
    void OnSurpriseNum(int count);

    // Uniform integer in [low, high] from the board's random source.
    int Random(int low, int high);
    // Makes the draws repeatable.
    void SeedRandom(unsigned seed) { random_.seed(seed); }
    // Shows a pooled effect at `at`'s position for 0.5 s.
    void Effect(const std::string& name, engine::Node* at);

    // The cell's list memberships, kept by the cells themselves.
    void Occupied(PUX_Item* item);
    void Freed(PUX_Item* item, bool unlocked);
    void Forget(PUX_Item* item, bool fromActive, bool fromDisable);

private:
    void Layout();
    engine::Ref<engine::Node> deleteIcon_;
    engine::Sequence deleteSq_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace PUX_Cat
