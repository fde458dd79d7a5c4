#pragma once

#include <cstdint>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// One tile of the skins gallery: a cat level in colour with its name once reached, a black
// silhouette under the lock caption before. Tapping a reached tile opens that cat's card.
class PUX_SkinItem {
public:
    enum class State : std::int32_t { lockState = 0, unLockState = 1, Select = 2 };

    // Wraps the tile built from "Other/skinItem" for cat level `lv` and fills its texts and picture.
    PUX_SkinItem(engine::Node* tile, int lv);

    int lv = 0;
    State state = State::lockState;

    void SetLock();
    void SetUnLock();
    void UnSelect();
    void SetSelect();

    engine::Node* Tile() const { return tile_.Get(); }

private:
    void ShowOpen();
    // Reads only the level, so a tap never reaches a dropped item.
    static void OnTap(int lv);

    engine::Ref<engine::Node> tile_;
    engine::Ref<engine::Image> picture_;
    engine::Ref<engine::Node> mask_;
    engine::Ref<engine::Node> lockTitle_;
    engine::Ref<engine::Node> select_;
    engine::Ref<engine::Text> name_;
};

}  // namespace PUX_Cat
