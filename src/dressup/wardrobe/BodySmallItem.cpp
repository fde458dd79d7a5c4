#include "dressup/wardrobe/BodySmallItem.h"

#include "dressup/data/JsonManager.h"
#include "dressup/wardrobe/ItemFactory.h"

namespace dressup {

bool BodySmallItem::IsLocked() const { return lockImage && lockImage->Enabled(); }

void BodySmallItem::SetLockImage(bool locked) { SetCatLockImage(locked); }

void BodySmallItem::SetCatLockImage(bool locked) {
    if (lockImage) lockImage->SetEnabled(locked);
}

void BodySmallItem::SetNew(bool isNew) {
    if (newImage) newImage->SetEnabled(isNew);
}

void BodySmallItem::SetChildImage(std::shared_ptr<engine::Sprite> sprite) {
    if (childImage) childImage->SetSprite(std::move(sprite));
}

CoinType BodySmallItem::BuyType() {
    return MyDataFormJson && MyDataFormJson->isUnlock == 2 ? CoinType::Diamond : CoinType::Gold;
}

void BodySmallItem::OnClickBuySucceed() {
    if (!IsLocked()) return;
    SetLockImage(false);
    if (MyDataFormJson && MyDataFormJson->BigEquipTypeID != BigEquipTypeID::Cat)
        JsonManager::Instance().WriteBodyBuyItem(MyDataFormJson);
}

std::shared_ptr<engine::Sprite> BodySmallItem::GetMySprite() {
    return MyDataFormJson ? ItemFactory::GetGridSprite(*MyDataFormJson) : nullptr;
}

}  // namespace dressup
