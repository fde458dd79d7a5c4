#pragma once

#include "cathouse/core/TableRecords.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {

// One day's tile of the sign-in calendar: claimed, next to claim, or still to come.
class SigninItem {
public:
    // `tile` is the tile made from "Other/SigninItem" (or "Other/BigSigninItem" for the last day).
    SigninItem(engine::Node* tile, int day, bool big);

    void SetYetSignin();
    void SetCurrentSignin();
    void SetCantSignin();

    int Day() const { return day_; }
    engine::Node* Tile() const { return tile_.Get(); }

private:
    void Apply(bool claimed, bool current);

    int day_;
    bool big_;
    PUX_SigninObject record_;
    engine::Ref<engine::Node> tile_;
    engine::Ref<engine::Image> background_;
    engine::Ref<engine::Node> yet_;
    engine::Ref<engine::Node> mask_;
    engine::Ref<engine::Image> titleImg_;
    engine::Ref<engine::Node> nexttitleImg_;
    engine::Ref<engine::Node> sunImg_;
    engine::Ref<engine::Node> star_;
    engine::Sequence sunSpin_;
};

}  // namespace PUX_Cat
