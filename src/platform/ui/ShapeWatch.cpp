#include "platform/ui/ShapeWatch.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace engine {
namespace {

// Walked every frame; most elements sit in hidden panels and are not in it.
std::vector<ShapeWatch*>& LiveWatches() {
    static std::vector<ShapeWatch*> watches;
    return watches;
}

}  // namespace

// The first shape is seen when the element's node is marked anyway, as it goes live.
ShapeWatch::ShapeWatch(const Component& element, ShapeOf shape) : element_(element), shape_(shape), seen_(0) {}

ShapeWatch::~ShapeWatch() { SetLive(false); }

void ShapeWatch::SetLive(bool live) {
    auto& watches = LiveWatches();
    if (live == (index_ != kUnlisted)) return;
    if (live) {
        index_ = watches.size();
        watches.push_back(this);
        return;
    }
    watches[index_] = watches.back();
    watches[index_]->index_ = index_;
    watches.pop_back();
    index_ = kUnlisted;
}

void ShapeWatch::MarkChanged() {
    for (ShapeWatch* watch : LiveWatches()) {
        Node* node = watch->element_.GetNode();
        if (node == nullptr) continue;
        const std::size_t shape = watch->shape_(watch->element_);
        if (shape == watch->seen_) continue;
        watch->seen_ = shape;
        node->MarkLayoutChanged();
    }
}

}  // namespace engine
