/*
 * Holds at most one renderer for each back end: adopting another destroys the old one, takes a
 * fresh epoch and makes this back end current.
 */
#include "platform/render/RenderBackend.h"

#include <SDL.h>

namespace engine {

RenderBackend::~RenderBackend() { DestroyRenderer(); }

std::uint64_t RenderBackend::LiveEpoch() {
    return current_ != nullptr && current_->renderer_ != nullptr ? current_->epoch_ : 0;
}

void RenderBackend::Adopt(SDL_Renderer* renderer) {
    DestroyRenderer();
    renderer_ = renderer;
    // Counts up before use, so epochs start at 1 and 0 can mean no live renderer.
    epoch_ = ++nextEpoch_;
    current_ = this;
}

void RenderBackend::DestroyRenderer() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    // Another back end may have become current since, and must stay so.
    if (current_ == this) current_ = nullptr;
}

}  // namespace engine
