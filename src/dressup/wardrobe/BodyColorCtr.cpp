/*
 * Colours a doll part by giving its two overlay sprites a picture, a drawing order and a tint.
 * Requests arrive through the hub's BodyColorEvent or, for clones, as direct calls to ChangeColor,
 * which ignores parts of another category. Coats follow their own rules: the default colour keeps
 * their present tint, and the ClearHand colour swaps the worn record for the transparent coat. The
 * last colour applied is remembered for that swap.
 */
#include "dressup/wardrobe/BodyColorCtr.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string_view>

#include "dressup/data/ConstNumber.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"

namespace dressup {
namespace {

// Compared with the parent node's whole name, so renaming that node would take the save doll's
// offset away from its overlays.
constexpr const char* kSaveDollName = "Player (1)";
// A coat without its own second order draws its overlays here, above every other part.
constexpr int kCoatOverlayOrder = 500;
constexpr int kSaveDollOverlayOffset = 600;

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHtmlColor(std::string_view text, engine::Color& out) {
    if (text.empty() || text.front() != '#') return false;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12G456" is refused for
    // not being read to its end.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (text.size() == 6) {
        out = engine::Color::Hex(value);
        return true;
    }
    // For "#11223380" the shift leaves 112233 as the colour, and the low byte 80, which is 128,
    // gives an alpha of about 0.5.
    out = engine::Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    return true;
}

engine::SpriteRenderer* OverlayAt(engine::Node* part, int index) {
    engine::Node* child = part->GetChild(index);
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void BodyColorCtr::Awake() {
    FindParts();
    // A clone never subscribes, and subscribed_ stays false so that OnDestroy does not try to
    // disconnect it.
    if (isClone) return;
    EventManager::Instance().BodyColorEvent.Connect<&BodyColorCtr::ChangeColor>(this);
    subscribed_ = true;
}

void BodyColorCtr::OnDestroy() {
    // A dropped hub took its subscriptions with it.
    if (!subscribed_ || !EventManager::Exists()) return;
    EventManager::Instance().BodyColorEvent.Disconnect<&BodyColorCtr::ChangeColor>(this);
}

bool BodyColorCtr::PaletteColor(short id, engine::Color& out) {
    const auto color = DataManager::Instance().ColorData().Get(id);
    if (!color) {
        spdlog::error("palette has no colour {}", id);
        return false;
    }
    // Labels are stored without the leading '#'. On failure `out` keeps its old value, since the
    // parser writes it only on success.
    if (!ParseHtmlColor("#" + color->colorLabel, out)) {
        spdlog::error("palette colour {} is not a colour: '{}'", id, color->colorLabel);
        return false;
    }
    return true;
}

// Looks up only what is still unknown, so ChangeColor can call it each time and pick up overlays
// that were added after waking.
bool BodyColorCtr::FindParts() {
    engine::Node* node = GetNode();
    if (!partItem_) partItem_ = node->GetComponent<BodyItem>();
    if (!partSprite_) partSprite_ = node->GetComponent<engine::SpriteRenderer>();
    if (!white) white = OverlayAt(node, 0);
    if (!line) line = OverlayAt(node, 1);
    return partItem_ && partSprite_ && white && line;
}

bool BodyColorCtr::OnSaveDoll() const {
    const engine::Node* doll = GetNode()->Parent();
    return doll != nullptr && doll->Name() == kSaveDollName;
}

void BodyColorCtr::ChangeColor(BigEquipTypeID category, short id, bool /*flag*/) {
    const bool complete = FindParts();
    const std::shared_ptr<BodyJsonObject> record = partItem_ ? partItem_->myJsonObject : nullptr;
    // Checked before completeness, so an event meant for another category passes without a
    // warning.
    if (!record || record->BigEquipTypeID != category) return;
    if (!complete) {
        spdlog::warn("part {} has no sprite or overlays to tint", GetNode()->Name());
        return;
    }
    const bool coat = category == BigEquipTypeID::外套;
    // For other parts the default colour means no overlay at all: the part's own picture shows as
    // drawn, and the choice is still recorded.
    if (!coat && id == ConstNumber::DefaultColor) {
        ClearOverlays();
        record->colorId = id;
        return;
    }
    // The default colour leaves a coat's overlays with the colour they had.
    const bool keepColour = coat && id == ConstNumber::DefaultColor;
    const bool clearCoat = coat && id == ConstNumber::ClearHand;
    // Everything the change needs is looked up first: a data error leaves the part as it was.
    std::shared_ptr<BodyJsonObject> transparent;
    if (clearCoat) {
        transparent = DataManager::Instance().BodyJson().Get(ConstNumber::transparencyID);
        if (!transparent) {
            spdlog::error("the catalogue has no transparent coat {}", ConstNumber::transparencyID);
            return;
        }
    }
    engine::Color color = lastColor_;
    // The ClearHand colour is looked up here too, so it needs a palette entry of its own or the
    // coat is not swapped.
    if (!keepColour && !PaletteColor(id, color)) return;
    line->sprite = ItemFactory::GetBodyLine(*record);
    white->sprite = ItemFactory::GetBodyWhite(*record);
    SetOverlayOrders(*record, coat);
    // By now the coat has its overlay pictures and orders again; leaving here keeps both the
    // mask's tint and lastColor_.
    if (keepColour) return;
    lastColor_ = color;
    if (clearCoat) {
        SwapForTransparentCoat(transparent);
        return;
    }
    white->color = color;
    // A coat keeps its own colour id; hair remembers the last colour applied.
    if (!coat) record->colorId = id;
}

void BodyColorCtr::SetOverlayOrders(const BodyJsonObject& record, bool coat) {
    const int saveOffset = OnSaveDoll() ? kSaveDollOverlayOffset : 0;
    int base = record.layerIndex01 + saveOffset;
    // A layerIndex01 of 40 puts the mask at 41 and the line at 42, or 641 and 642 on the save
    // doll. A coat whose layerIndex02 is 0 starts from 499, giving 500 and 501.
    if (coat) base = record.layerIndex02 != 0 ? record.layerIndex02 + saveOffset : kCoatOverlayOrder - 1 + saveOffset;
    white->sortingOrder = base + 1;
    line->sortingOrder = base + 2;
}

void BodyColorCtr::ClearOverlays() {
    white->sprite = nullptr;
    line->sprite = nullptr;
}

// Expects a record that is not null and lastColor_ already updated; ChangeColor sees to both. The
// sprite is fetched before the record is moved away. The part is pointed at another record, so the
// old coat's record is not edited.
void BodyColorCtr::SwapForTransparentCoat(std::shared_ptr<BodyJsonObject> transparent) {
    partSprite_->sprite = ItemFactory::GetBodySprite(*transparent);
    partItem_->myJsonObject = std::move(transparent);
    ClearOverlays();
    white->color = lastColor_;
}

}  // namespace dressup
