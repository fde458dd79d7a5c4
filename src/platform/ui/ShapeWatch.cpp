#include "platform/ui/ShapeWatch.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace engine {
namespace {

// A vector walked every frame: most elements sit in hidden panels, so the walk must stay cheap.
std::vector<ShapeWatch*>& Watches() {
    static std::vector<ShapeWatch*> watches;
    return watches;
}

}  // namespace

// The first shape is seen when the element's node is marked anyway, as it is attached.
ShapeWatch::ShapeWatch(const Component& element, ShapeOf shape)
    : element_(element), shape_(shape), seen_(0), index_(Watches().size()) {
    Watches().push_back(this);
}

ShapeWatch::~ShapeWatch() {
    auto& watches = Watches();
    watches[index_] = watches.back();
    watches[index_]->index_ = index_;
    watches.pop_back();
}

void ShapeWatch::MarkChanged() {
    for (ShapeWatch* watch : Watches()) {
        const Component& element = watch->element_;
        // An enabled element outside the active tree waits: activating its branch lays all of it out.
        if (element.Enabled() && !element.IsLive()) continue;
        Node* node = element.GetNode();
        if (node == nullptr) continue;
        const std::size_t shape = watch->shape_(element);
        if (shape == watch->seen_) continue;
        watch->seen_ = shape;
        node->MarkLayoutChanged();
    }
}

}  // namespace engine
