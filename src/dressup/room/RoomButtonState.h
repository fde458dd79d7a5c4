#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace dressup {

// The room save slots' looks: which are unlocked ("LockRoom") and which is selected.
class RoomButtonState : public engine::Component {
public:
    static inline engine::Ref<RoomButtonState> instance;
    static constexpr const char* kUnlockedKey = "LockRoom";

    std::shared_ptr<engine::Sprite> SelectState;
    std::shared_ptr<engine::Sprite> NoSelectState;
    std::shared_ptr<engine::Sprite> LockState;
    // The slot images, slot n at index n - 1.
    std::vector<engine::Ref<engine::Image>> RoomSaveButtonArr;
    // Icons of the buy windows.
    std::shared_ptr<engine::Sprite> RoomSaveIcon;
    std::shared_ptr<engine::Sprite> buyIcon;
    std::shared_ptr<engine::Sprite> succeedIcon;

    void Awake() override;
    // Slots listed in "LockRoom" look unlocked.
    void Start() override;
    void OnDestroy() override;

    // The previous selection looks unlocked again, `image` looks selected.
    void ChangeSelectButton(engine::Image* image);
    // Records slot n as unlocked and gives it the unlocked look.
    void UpdateRoomSelect(int slot);
    // The slot numbers in "LockRoom", in unlock order.
    static std::vector<int> UnlockedSlots();

private:
    engine::Image* SlotImage(int slot) const;

    engine::Ref<engine::Image> selected_;
};

}  // namespace dressup
