#pragma once

namespace engine {

// Pointer callbacks for objects with a collider: down when pressed over the object, drag every
// later frame while held, up when released (and up-as-button when released over it again).
class IMouseHandler {
public:
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

protected:
    virtual ~IMouseHandler() = default;
};

}  // namespace engine
