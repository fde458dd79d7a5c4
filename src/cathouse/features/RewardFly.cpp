/*
 * Hands the callback to the front canvas along with the flight, or runs it at once when there is
 * no canvas, so the reward that waits on it still arrives. `done` must hold a function, as the
 * fallback calls it unchecked.
 */
#include "cathouse/features/RewardFly.h"

#include "cathouse/core/PUX_FrontCanvas.h"

namespace PUX_Cat {

void RewardFly::Coins(std::function<void()> done) {
    if (PUX_FrontCanvas* front = PUX_FrontCanvas::_instance.Get()) {
        front->CollectCoin(std::move(done));
        return;
    }
    done();
}

void RewardFly::Diamonds(std::function<void()> done) {
    if (PUX_FrontCanvas* front = PUX_FrontCanvas::_instance.Get()) {
        front->CollectDiamond(std::move(done));
        return;
    }
    done();
}

}  // namespace PUX_Cat
