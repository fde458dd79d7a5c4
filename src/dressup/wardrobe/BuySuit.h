#pragma once

#include <memory>
#include <string>

#include "dressup/data/TaoJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dressup {

// The suit picture group of the video-offer and reward windows: its one child holds the suit's
// picture "Image" and, under "single", one thumbnail per member.
class BuySuit : public engine::Component {
public:
    static inline engine::Ref<BuySuit> _instance;

    void Awake() override { _instance = this; }

    // Shows or hides the group's root.
    void SetActiv(bool show);
    // Fills the group with the suit's picture and its members' thumbnails.
    void SetSingle(const TaoJsonObject& suit);

    // "SoureImage/tao/" + id + "img".
    static std::string SuitPicturePath(const TaoJsonObject& suit);
    // The thumbnail of the suit's i-th member: a wardrobe or a room thumbnail by the suit's kind.
    static std::string MemberThumbPath(const TaoJsonObject& suit, std::size_t member);
    // Gives the images under `single` the members' thumbnails, or hides it when the suit shows none.
    static void FillMembers(engine::Node* single, const TaoJsonObject& suit);

private:
    engine::Node* Root() const;
};

}  // namespace dressup
