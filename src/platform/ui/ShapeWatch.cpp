#include "platform/ui/ShapeWatch.h"

#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace engine {
namespace {

std::unordered_set<ShapeWatch*>& Watches() {
    static std::unordered_set<ShapeWatch*> watches;
    return watches;
}

}  // namespace

// The first shape is seen when the element's node is marked anyway, as it is attached.
ShapeWatch::ShapeWatch(const Component& element, ShapeOf shape) : element_(element), shape_(shape), seen_(0) {
    Watches().insert(this);
}

ShapeWatch::~ShapeWatch() { Watches().erase(this); }

void ShapeWatch::MarkChanged() {
    for (ShapeWatch* watch : Watches()) {
        Node* node = watch->element_.GetNode();
        if (node == nullptr) continue;
        const std::size_t shape = watch->shape_(watch->element_);
        if (shape == watch->seen_) continue;
        watch->seen_ = shape;
        node->MarkLayoutChanged();
    }
}

}  // namespace engine
