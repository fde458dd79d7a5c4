#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

// Drives one flying-currency object: the pieces gather a little, then fly into the target; at
// the end every piece is put back where the template laid it out.
class CurrencyAnim {
public:
    struct Piece {
        engine::Ref<engine::Node> node;
        engine::Vec3 laidOut;
        // 50 units nearer the centre than laidOut.
        engine::Vec3 innerStart;
        engine::Vec3 rotation;
    };

    // Records the children's layout.
    void Bind(engine::Node* owner);
    void Play(engine::Node* from, engine::Node* to, std::function<void()> done, const std::string& picture, bool spin);
    bool Bound() const { return static_cast<bool>(owner_); }
    bool Playing() const { return playing_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }

private:
    void Reset();

    engine::Ref<engine::Node> owner_;
    std::vector<Piece> pieces_;
    engine::Vec3 firstScale_{1, 1, 1};
    bool playing_ = false;
};

}  // namespace PUX_Cat
