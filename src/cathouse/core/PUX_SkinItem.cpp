/*
 * Fills one gallery tile from a cat level's record and switches it between a locked and an open
 * look. The constructor finds the tile's parts once and keeps references; the state methods then
 * only toggle those parts and note the state, with ShowOpen as the shared open look. Taps are
 * handled apart from the object, from the level alone.
 */
#include "cathouse/core/PUX_SkinItem.h"

#include <string>

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

constexpr engine::Vec2 kPictureAt{0, 15};
constexpr engine::Vec2 kNameAt{1.4f, -135};

template <class T>
T* PartOf(engine::Node* tile, const char* path) {
    engine::Node* node = tile ? tile->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

void PlaceAt(engine::Node* node, engine::Vec2 at) {
    if (auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr) rect->SetAnchoredPosition(at);
}

}  // namespace

PUX_SkinItem::PUX_SkinItem(engine::Node* tile, int level) : lv(level), tile_(tile) {
    if (!tile) return;
    picture_ = PartOf<engine::Image>(tile, "skinItem");
    mask_ = tile->Find("skinItem/mask");
    lockTitle_ = tile->Find("skinItem/lockTitle");
    select_ = tile->Find("skinItem/select");
    name_ = PartOf<engine::Text>(tile, "skinItem/titleNameTxt");

    auto& data = PUX_DataManager::Instance();
    // A level without a record still gets its level text, lock caption and tap handler; only the
    // name and picture are left unset.
    const auto cat = data.BallTable().find(level);
    if (auto* lvText = PartOf<engine::Text>(tile, "lv")) lvText->SetText("LV." + std::to_string(level));
    if (cat != data.BallTable().end()) {
        PUX_Look::SetText(name_.Get(), cat->second.name);
        if (picture_) picture_->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(cat->second.textureId)));
    }
    PUX_Look::SetText(PartOf<engine::Text>(tile, "skinItem/lockTitle/titleTxt"), 6014);
    if (auto* button = PartOf<engine::Button>(tile, "skinItem")) button->onClick.Connect(tile, [level] { OnTap(level); });
}

void PUX_SkinItem::SetLock() {
    if (picture_) picture_->SetColor(engine::Color{0, 0, 0, 1});
    if (mask_) mask_->SetActive(false);
    if (lockTitle_) lockTitle_->SetActive(true);
    if (select_) select_->SetActive(false);
    if (name_) {
        name_->GetNode()->SetActive(false);
        PlaceAt(name_->GetNode(), kNameAt);
    }
    state = State::lockState;
}

void PUX_SkinItem::SetUnLock() {
    // The black tint from SetLock is undone here and not in ShowOpen, so a locked tile has to pass
    // through this method to regain its colours.
    if (picture_) picture_->SetColor(engine::Color::White());
    ShowOpen();
    state = State::unLockState;
}

void PUX_SkinItem::UnSelect() {
    ShowOpen();
    state = State::unLockState;
}

void PUX_SkinItem::SetSelect() {
    ShowOpen();
    state = State::Select;
}

void PUX_SkinItem::ShowOpen() {
    if (picture_) PlaceAt(picture_->GetNode(), kPictureAt);
    if (mask_) mask_->SetActive(false);
    if (lockTitle_) lockTitle_->SetActive(false);
    if (select_) select_->SetActive(false);
    if (name_) {
        name_->GetNode()->SetActive(true);
        PlaceAt(name_->GetNode(), kNameAt);
    }
}

void PUX_SkinItem::OnTap(int lv) {
    auto& data = PUX_DataManager::Instance();
    // With a highest level of 5, a tap on 5 goes on to the card and a tap on 6 only shows the tip.
    if (data.GameData().CubeMaxLv() < lv) {
        if (PUX_FrontCanvas::_instance) PUX_FrontCanvas::_instance->ShowTips(data.Text(6034));
        return;
    }
    // Stored before the panel change, so the chosen level is already set when the card opens.
    data.GameData().SetSelectCatLv(lv);
    PanelController::Instance().GotoPanel(PUX_PanelType::PropertiesCatPanel);
}

}  // namespace PUX_Cat
