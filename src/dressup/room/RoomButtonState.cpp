/*
 * Keeps the pictures of the room save slots in step with the unlocked list in the player
 * preferences and with the current selection. The list is text, slot numbers joined by
 * underscores: Start parses it to paint the slots, and UpdateRoomSelect appends to it. The
 * selected image is remembered, so a new selection can put the old one back.
 */
#include "dressup/room/RoomButtonState.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/io/PlayerPrefs.h"

namespace dressup {

void RoomButtonState::Awake() { instance = this; }

void RoomButtonState::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RoomButtonState::Start() {
    // An image that already shows SelectState is left alone, because the next loop finds the
    // selection by that sprite.
    for (const int slot : UnlockedSlots())
        if (engine::Image* image = SlotImage(slot); image != nullptr && image->GetSprite() != SelectState)
            image->SetSprite(NoSelectState);
    for (const auto& image : RoomSaveButtonArr)
        if (image && image->GetSprite() == SelectState) selected_ = image;
}

std::vector<int> RoomButtonState::UnlockedSlots() {
    std::vector<int> slots;
    const std::string text = engine::PlayerPrefs::GetString(kUnlockedKey, "");
    // The view points into text, which has to outlive the loop.
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view piece = rest.substr(0, rest.find('_'));
        int slot = 0;
        // A piece counts when all of it is a number: "1_2x__3" gives 1 and 3.
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), slot);
        if (error == std::errc{} && end == piece.data() + piece.size()) slots.push_back(slot);
        // Drops the piece and its underscore; the last piece has none, hence the min.
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    }
    return slots;
}

engine::Image* RoomButtonState::SlotImage(int slot) const {
    if (slot < 1 || slot > static_cast<int>(RoomSaveButtonArr.size())) return nullptr;
    return RoomSaveButtonArr[static_cast<std::size_t>(slot - 1)].Get();
}

void RoomButtonState::ChangeSelectButton(engine::Image* image) {
    if (selected_ && selected_.Get() != image) selected_->SetSprite(NoSelectState);
    selected_ = image;
    if (image != nullptr) image->SetSprite(SelectState);
}

void RoomButtonState::UpdateRoomSelect(int slot) {
    const std::string before = engine::PlayerPrefs::GetString(kUnlockedKey, "");
    const std::string number = std::to_string(slot);
    // The first unlock writes "5", the next one "5_7".
    engine::PlayerPrefs::SetString(kUnlockedKey, engine::PlayerPrefs::HasKey(kUnlockedKey) ? before + "_" + number : number);
    if (engine::Image* image = SlotImage(slot)) image->SetSprite(NoSelectState);
}

}  // namespace dressup
