#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace dressup {

class SaveItem;

// The row of look save slots: which are unlocked ("LockBody") and which is selected.
class SelectBodySave : public engine::Component {
public:
    static inline engine::Ref<SelectBodySave> _instance;
    static constexpr float kFirstSelectSeconds = 2;

    // The slots' state images, slot n at index n - 1.
    std::vector<engine::Ref<engine::Image>> AllSave;
    std::shared_ptr<engine::Sprite> selectSprite;
    std::shared_ptr<engine::Sprite> noSelectSprite;
    // A freshly unlocked slot; also the picture of the unlock offer.
    std::shared_ptr<engine::Sprite> selectBg;
    std::shared_ptr<engine::Sprite> jiesuoBG;
    std::shared_ptr<engine::Sprite> spriteIcon;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Highlights slot n among the unlocked ones.
    void OnClickBodySave(int n);
    // Records slot n as unlocked.
    void UpdateRoomSelect(int n);
    // Palette events reach the main doll only: every slot doll's colour controllers are marked
    // as copies, slot n's as not.
    void LockHair(int n);
    // Selects slot 1 and dresses the main doll: in the look kept from the last visit when there
    // is one, else in slot 1's look.
    void Init();
    // The slot numbers in "LockBody", in unlock order.
    static std::vector<int> UnlockedSlots();

private:
    static SaveItem* Slot(int n);
};

}  // namespace dressup
