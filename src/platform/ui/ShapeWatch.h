#pragma once

#include <cstddef>

namespace engine {

class Component;

// A layout element whose preferred size follows plain fields (a text's font and size, an image's
// sprite) carries one. Before each layout pass the watches compare their element's shape with the
// one they last saw and mark a changed element for layout, so the pass never walks the tree to
// find it.
class ShapeWatch {
public:
    using ShapeOf = std::size_t (*)(const Component&);

    ShapeWatch(const Component& element, ShapeOf shape);
    ~ShapeWatch();
    ShapeWatch(const ShapeWatch&) = delete;
    ShapeWatch& operator=(const ShapeWatch&) = delete;

    // Marks every element whose shape changed since the last call.
    static void MarkChanged();

private:
    const Component& element_;
    ShapeOf shape_;
    std::size_t seen_;
    std::size_t index_;
};

}  // namespace engine
