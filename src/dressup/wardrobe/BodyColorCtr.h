#pragma once

#include <memory>

#include "dressup/data/BigEquipTypeID.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {

class BodyItem;
struct BodyJsonObject;

// Tints a doll part through its two overlay children: 0 "white" (the mask that takes the colour)
// and 1 "line" (drawn above it). The part's own picture is never recoloured.
class BodyColorCtr : public engine::Component {
public:
    // Set before waking on the save-slot dolls: those are tinted only by direct calls.
    bool isClone = false;
    engine::Ref<engine::SpriteRenderer> white;
    engine::Ref<engine::SpriteRenderer> line;

    void Awake() override;
    void OnDestroy() override;

    // Applies palette colour `id` when the part holds an item of `category`; `flag` has no effect.
    void ChangeColor(BigEquipTypeID category, short id, bool flag);

    // The palette colour `id`; false (logged) when the palette lacks it or its text is no colour.
    static bool PaletteColor(short id, engine::Color& out);

private:
    // Finds the part item, its sprite and the overlays; a no-op once all are known.
    bool FindParts();
    bool OnSaveDoll() const;
    void SetOverlayOrders(const BodyJsonObject& record, bool coat);
    void ClearOverlays();
    // The part shows the transparent coat, its overlays empty and the mask in the last colour.
    void SwapForTransparentCoat(std::shared_ptr<BodyJsonObject> transparent);

    engine::Ref<BodyItem> partItem_;
    engine::Ref<engine::SpriteRenderer> partSprite_;
    engine::Color lastColor_ = engine::Color::White();
    bool subscribed_ = false;
};

}  // namespace dressup
