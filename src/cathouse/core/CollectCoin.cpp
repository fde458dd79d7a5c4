#include "cathouse/core/CollectCoin.h"

namespace PUX_Cat {

void CollectCoin::Awake() { anim.Bind(GetNode()); }

void CollectCoin::PlayCoin(engine::Node* from, engine::Node* to, std::function<void()> done, const std::string& picture,
                           bool spin) {
    // The template is made inactive, so the first play may come before Awake.
    if (!anim.Bound()) anim.Bind(GetNode());
    anim.Play(from, to, std::move(done), picture, spin);
}

}  // namespace PUX_Cat
