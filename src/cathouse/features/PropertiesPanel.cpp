/*
 * Keeps one card that is refilled each time a SkinDes event brings a cat level. Create subscribes
 * Show to that event and OnDestroy takes it off again, so the event centre doesn't keep a callback
 * to a destroyed panel.
 */
#include "cathouse/features/PropertiesPanel.h"

#include <string>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"

namespace PUX_Cat {

void PropertiesPanel::Create() {
    // Set ahead of the base Create, so the flag already holds when that runs.
    useMask = false;
    PopPanel::Create();
    EventCenter::AddListener(EventType::SkinDes, CallBack<int>::Bind<&PropertiesPanel::Show>(this));
}

void PropertiesPanel::Show(int lv) {
    auto& table = PUX_DataManager::Instance().BallTable();
    const auto cat = table.find(lv);
    // A level without a table row leaves the card as it was, with the previous cat's details.
    if (cat == table.end()) return;
    const PUX_BallObject& record = cat->second;
    if (catLevel) catLevel->SetText(std::to_string(lv));
    if (catImage) catImage->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(record.textureId)));
    PUX_Look::SetText(catName.Get(), record.name);
    if (price) price->SetText(PUX_Extension::GetString(PUX_Extension::GetBigInt(record.goldPriceBase, record.goldPriceWeight)));
    PUX_Look::SetText(des.Get(), record.description);
}

void PropertiesPanel::OnDestroy() {
    PopPanel::OnDestroy();
    // The binding names the same method and object as in Create, so it stands for the listener
    // added there.
    if (EventCenter::HasListeners(EventType::SkinDes))
        EventCenter::RemoveListener(EventType::SkinDes, CallBack<int>::Bind<&PropertiesPanel::Show>(this));
}

}  // namespace PUX_Cat
