#include "cathouse/core/PUX_StorePanel.h"

#include <memory>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_StoreCubeItem.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {

void PUX_StorePanel::Create() {
    PopPanel::Create();
    auto& data = PUX_DataManager::Instance();
    const int count = static_cast<int>(data.BallTable().size());
    for (int level = 1; level <= count; ++level) {
        engine::Node* row = content ? engine::Templates::Instantiate("Prefabs/Other/StoreCubeItem", content->GetNode()) : nullptr;
        data.StoreCubeList()[level] = std::make_unique<PUX_StoreCubeItem>(row, level);
    }
    EventCenter::AddListener(EventType::CubeMaxChange, CallBack<int>::Bind<&PUX_StorePanel::OnCubeMax>(this));
    EventCenter::AddListener(EventType::Discount, CallBack<float>::Bind<&PUX_StorePanel::OnDiscount>(this));
}

void PUX_StorePanel::OnDestroy() {
    PopPanel::OnDestroy();
    if (EventCenter::HasListeners(EventType::CubeMaxChange))
        EventCenter::RemoveListener(EventType::CubeMaxChange, CallBack<int>::Bind<&PUX_StorePanel::OnCubeMax>(this));
    if (EventCenter::HasListeners(EventType::Discount))
        EventCenter::RemoveListener(EventType::Discount, CallBack<float>::Bind<&PUX_StorePanel::OnDiscount>(this));
}

void PUX_StorePanel::OnInit() {
    PopPanel::OnInit();
    ApplyStates(PUX_DataManager::Instance().GameData().CubeMaxLv());
}

void PUX_StorePanel::OnCubeMax(int m) { ApplyStates(m); }

void PUX_StorePanel::OnDiscount(float factor) {
    for (auto& [level, row] : PUX_DataManager::Instance().StoreCubeList()) row->OnDiscountChange(factor);
}

void PUX_StorePanel::ApplyStates(int m) {
    auto& rows = PUX_DataManager::Instance().StoreCubeList();
    const int last = static_cast<int>(rows.size());
    auto each = [&](int from, int to, void (PUX_StoreCubeItem::*state)()) {
        for (int level = std::max(1, from); level <= std::min(to, last); ++level)
            if (rows.contains(level)) (rows.at(level).get()->*state)();
    };
    if (m <= 5) {
        each(1, 1, &PUX_StoreCubeItem::SetCoinType);
        each(2, last, &PUX_StoreCubeItem::SetUnlock);
        return;
    }
    if (m == 6 || m == 7) {
        each(1, m - 4, &PUX_StoreCubeItem::SetCoinType);
        each(m - 3, m - 2, &PUX_StoreCubeItem::SetDiamondType);
        each(m - 1, last, &PUX_StoreCubeItem::SetUnlock);
        return;
    }
    const int adsRow = m >= 16 ? m - 6 : m - 5;
    each(1, m - 4, &PUX_StoreCubeItem::SetCoinType);
    each(adsRow, adsRow, &PUX_StoreCubeItem::SetAdsType);
    each(m - 3, m - 2, &PUX_StoreCubeItem::SetDiamondType);
    each(m - 1, last, &PUX_StoreCubeItem::SetUnlock);
    if (rows.contains(adsRow)) rows.at(adsRow)->LocaTionAds(content.Get(), 430);
}

}  // namespace PUX_Cat
