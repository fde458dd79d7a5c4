#pragma once

namespace engine {

// A component that knows the size its content wants, in canvas units.
class ILayoutElement {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;

protected:
    virtual ~ILayoutElement() = default;
};

// A component that places or sizes rectangles during the layout pass.
class ILayoutController {
public:
    virtual void SetLayout() = 0;

protected:
    virtual ~ILayoutController() = default;
};

}  // namespace engine
