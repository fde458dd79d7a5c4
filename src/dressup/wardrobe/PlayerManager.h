#pragma once

#include <memory>
#include <vector>

#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/RoomJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dressup {

// The doll manager of the dressing scene: the main doll, the suit lists and the room.
// The doll side lives in PlayerManager.cpp, the room side in dressup/room/PlayerManagerRoom.cpp.
class PlayerManager : public engine::Component {
public:
    static inline engine::Ref<PlayerManager> Instance;

    engine::Ref<engine::Node> PlayerTransform;
    engine::Ref<engine::Node> TaoTransform;
    engine::Ref<engine::Node> RoomTaoTransform;
    engine::Ref<engine::Node> RoomTransform;
    engine::Ref<engine::Node> Good_Parent;
    // The rating prompt may appear.
    static inline bool isAppear = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- doll side
    // Puts `item` on the doll node `doll`; `flag` goes to the colour controller unchanged.
    void ChangeBodyImage(std::shared_ptr<BodyJsonObject> item, engine::Node* doll, bool flag);
    // The records the main doll wears, for saving a look.
    const std::vector<std::shared_ptr<BodyJsonObject>>& BodyCurrentSaveJson();
    void SetColorBodyPos();
    void SetColorBodyResetPos();
    static void ExitGame();
    static void OnClickOpenStore();
    static void OpenAppStore();

    // --- room side
    // Places a record in the room (a copy of it), as tapping its thumbnail does.
    void RoomChangeImage(std::shared_ptr<RoomJsonObject> item);
    // Copies of the placed items' records with their current place, for saving a room.
    const std::vector<std::shared_ptr<RoomJsonObject>>& RoomCurrentSaveJson();

private:
    std::vector<std::shared_ptr<BodyJsonObject>> currentLook_;
    std::vector<std::shared_ptr<RoomJsonObject>> currentRoom_;
    int childCount_ = 0;
};

}  // namespace dressup
