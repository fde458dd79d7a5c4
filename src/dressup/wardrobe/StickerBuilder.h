#pragma once

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

// The text sticker: its own layer above the doll, following the dressing view `view` while
// `shownWith` is active, and one style button per sticker style on the wardrobe page `stylePage`.
class StickerBuilder {
public:
    static void Build(engine::RectTransform* view, engine::Node* shownWith, engine::Node* stylePage);
};

}  // namespace dressup
