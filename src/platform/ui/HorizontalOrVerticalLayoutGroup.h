/*
 * Declares the shared row and column group and its two concrete forms, which differ only in the
 * flag they pass to the constructor. That flag picks the main axis for both the layout and the
 * preferred sizes.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the active children in a row (or a column), optionally sizing them to their preferred
// size and stretching them to fill the space.
class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    LayoutPadding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Along the main axis, expanding without control only spreads the children apart; on the cross
    // axis it has an effect only when that axis is controlled.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    float PreferredWidth() const override { return PreferredOnAxis(0); }
    float PreferredHeight() const override { return PreferredOnAxis(1); }

protected:
    // The role makes LayoutRebuilder call SetLayout on the node.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) { AddRoles(kLayoutController); }

private:
    std::vector<RectTransform*> Children() const;
    float ChildSize(const RectTransform* child, int axis) const;
    float PreferredOnAxis(int axis) const;

    // Main axis: y when true, x when false.
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
