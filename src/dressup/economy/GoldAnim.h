#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace dressup {

// A burst of coins (or diamonds) flying to a balance display. Its children "Lv1" to "Lv5" each
// hold a few images; the level says how many groups take part. The effect removes itself about a
// second after its last image was launched.
class GoldAnim : public engine::Component {
public:
    enum class Level { Lv1 = 0, Lv2, Lv3, Lv4, Lv5 };

    // How far the odd images swing right of the target before they land, in canvas units.
    static constexpr float kSwing = 70;
    static constexpr float kOutSeconds = 0.4f;
    static constexpr float kInSeconds = 0.25f;

    void Play(engine::Node* target, Level level);
    // An effect whose holder is hidden (another effect finished first) goes with it.
    void OnDisable() override;

private:
    engine::Routine Fly(engine::Node* group, engine::Ref<engine::Node> target);
    void Launch(engine::Node* image, int index, engine::Vec3 to, engine::Ref<engine::Node> target) const;
    void Finish();

    bool playing_ = false;
    bool finished_ = false;
};

}  // namespace dressup
