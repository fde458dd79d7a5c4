#pragma once

#include <cstddef>

namespace engine {

class Component;

// A layout element whose preferred size follows plain fields (a text's font and size, an image's
// sprite) carries one. Before each layout pass the watches compare their element's shape with the
// one they last saw and mark a changed element for layout, so the pass never walks the tree to
// find it. Only live elements are watched: a branch that becomes active is laid out whole, and a
// disabled element has no size in a layout.
class ShapeWatch {
public:
    using ShapeOf = std::size_t (*)(const Component&);

    ShapeWatch(const Component& element, ShapeOf shape);
    ~ShapeWatch();
    ShapeWatch(const ShapeWatch&) = delete;
    ShapeWatch& operator=(const ShapeWatch&) = delete;

    // The element's Component::LiveChanged.
    void SetLive(bool live);

    // Marks every live element whose shape changed since the last call.
    static void MarkChanged();

private:
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    const Component& element_;
    ShapeOf shape_;
    std::size_t seen_;
    std::size_t index_ = kUnlisted;
};

}  // namespace engine
