#pragma once
// Lays out the active children (with a RectTransform) of its object in a row
// (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), in sibling order, from
// the padded top-left corner, aligned by childAlignment when they take less room
// than the group has. The children's anchors are set to the group's top-left
// corner. With controlChildWidth/Height the group sets their sizes too: along the
// row (column) each takes an equal share when childForceExpand is set, else keeps
// its size; across it each takes the full padded height (width). fitContent grows or
// shrinks the group along its axis to hold every child (a scroll view's content).
// The canvas arranges groups before it draws and before each raycast; call
// Arrange() to see the result at once.
#include "engine/core/Component.hpp"
#include "engine/ui/UiKinds.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    float spacing = 0;
    Padding padding;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool fitContent = false;

    void Arrange();

protected:
    explicit LayoutGroup(bool horizontal) : horizontal(horizontal) { AddKindBits(UiKind::LayoutGroup); }

private:
    bool horizontal;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace sf
