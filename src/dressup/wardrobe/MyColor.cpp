/*
 * Fills the colour panel with swatches from DataManager's colour table, a short delay after Start.
 * Pressing a swatch sends its row id through EventManager, once for each hair part, so this code
 * never touches a doll itself.
 */
#include "dressup/wardrobe/MyColor.h"

#include <spdlog/spdlog.h>

#include "dressup/data/ConstNumber.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {
namespace {

constexpr float kCreateDelay = 1;

void TintHair(short colorId) {
    EventManager& events = EventManager::Instance();
    events.BodyColorChange(BigEquipTypeID::刘海, colorId, false);
    events.BodyColorChange(BigEquipTypeID::后头发, colorId, false);
}

}  // namespace

void MyColor::Start() {
    Invoke(kCreateDelay, [this] { CreateSwatches(); });
}

void MyColor::CreateSwatches() {
    for (const auto& [rowId, color] : DataManager::Instance().ColorData()) {
        // Empty records and colours of other types are passed over without ending the loop.
        if (!color || color->type != 0) continue;
        engine::Node* swatch = ItemFactory::GetTemplate("Prefabs/ColorItem", GetNode());
        if (swatch == nullptr) {
            spdlog::error("no swatch template; the colour panel stays empty");
            return;
        }
        swatch->SetName("Color_" + std::to_string(rowId));
        engine::Node* fill = swatch->GetChild(0);
        auto* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
        engine::Color shown;
        // The default colour shows the picture instead of a flat fill. When PaletteColor finds
        // nothing for a row, the fill keeps the template's look.
        if (image != nullptr && rowId == ConstNumber::DefaultColor) image->SetSprite(sprite);
        else if (image != nullptr && BodyColorCtr::PaletteColor(rowId, shown)) image->color = shown;
        // The id is captured by value because the loop variable is gone by the time of a press.
        if (auto* button = swatch->GetComponent<engine::Button>())
            button->onClick.Connect([id = rowId] { TintHair(id); });
    }
}

}  // namespace dressup
