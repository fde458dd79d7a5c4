/*
 * Declares the grid group, which acts both as a controller that places its children and as an
 * element that reports its own preferred size. LayoutPadding is shared with the row and column
 * groups.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children in a grid of equal cells.
class GridLayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    // LayoutRebuilder skips nodes without this role, so SetLayout would not run in the layout
    // pass.
    GridLayoutGroup() { AddRoles(kLayoutController); }
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutPadding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; unused when Flexible, and values below 1 count
    // as 1.
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    std::vector<RectTransform*> Children() const;
    int ColumnsFor(float width, int count) const;
};

}  // namespace engine
