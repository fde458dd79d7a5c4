/*
 * Fills a suit's picture and member thumbnails from its record and shows or hides the group.
 * Everything hangs under the component's first child, so without a child SetActiv and SetSingle do
 * nothing. SetSingle leaves the thumbnails to the static FillMembers, which works on whatever node
 * it is given.
 */
#include "dressup/wardrobe/BuySuit.h"

#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

namespace dressup {

engine::Node* BuySuit::Root() const { return GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr; }

void BuySuit::SetActiv(bool show) {
    if (engine::Node* root = Root()) root->SetActive(show);
}

void BuySuit::SetSingle(const TaoJsonObject& suit) {
    engine::Node* root = Root();
    if (root == nullptr) return;
    if (engine::Node* picture = root->FindChild("Image"))
        if (auto* image = picture->GetComponent<engine::Image>()) image->SetSprite(ItemFactory::GetImage(SuitPicturePath(suit)));
    FillMembers(root->FindChild("single"), suit);
}

std::string BuySuit::SuitPicturePath(const TaoJsonObject& suit) {
    return "SoureImage/tao/" + std::to_string(suit.packageId) + "img";
}

// The member index has to be below the size of itemId, since at() throws past the end; FillMembers
// checks this first. Member id 205 of a suit with dressType 1 gives
// "SoureImage/store_room_thumb/205thumb".
std::string BuySuit::MemberThumbPath(const TaoJsonObject& suit, std::size_t member) {
    const std::string folder = suit.dressType == 1 ? "SoureImage/store_room_thumb/" : "SoureImage/store_dressup_thumb/";
    return folder + std::to_string(suit.group.itemId.at(member)) + "thumb";
}

void BuySuit::FillMembers(engine::Node* single, const TaoJsonObject& suit) {
    if (single == nullptr) return;
    single->SetActive(suit.isShowIcon);
    if (!suit.isShowIcon) return;
    // Passing true takes in inactive images as well, which matters because an earlier, smaller
    // suit may have hidden thumbnails this one needs.
    const auto images = single->GetComponentsInChildren<engine::Image>(true);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A suit with fewer members than thumbnails leaves the rest hidden.
        const bool used = i < suit.group.itemId.size();
        images[i]->GetNode()->SetActive(used);
        if (used) images[i]->SetSprite(ItemFactory::GetImage(MemberThumbPath(suit, i)));
    }
}

}  // namespace dressup
