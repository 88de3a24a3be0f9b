/*
 * Places the live, active children of its object in a centred grid and gives each the cell size.
 * An update compares the settings and the child ids with those the last layout kept in laid_, and
 * lays out again only on a difference.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectSize.h"

namespace platform {

// Row 0 is the top one and the full grid is centred on the origin. With 3 columns, 5 cells make (5
// + 2) / 3 = 2 rows, and index 4 falls in row 1, column 1: x is 0 and y is half a step below the
// centre.
Vector2 GridLayout::CellPosition(int index, int count) const {
    const int columns = std::max(constraintCount, 1);
    const int rows = (std::max(count, 1) + columns - 1) / columns;
    const int r = index / columns, c = index % columns;
    return {(float(c) - float(columns - 1) * 0.5f) * (cellSize.x + spacing.x),
            (float(rows - 1) * 0.5f - float(r)) * (cellSize.y + spacing.y)};
}

bool GridLayout::Changed() const {
    if (laid_->columns != constraintCount || !(laid_->cellSize == cellSize) || !(laid_->spacing == spacing))
        return true;
    size_t n = 0;
    const SceneObject* o = gameObject();
    for (int i = 0; i < o->childCount(); ++i) {
        const SceneObject* child = o->GetChild(i);
        if (!child->IsAlive() || !child->activeSelf()) continue;
        // Ids are compared in child order, so a mere reordering counts as a change too.
        if (n >= laid_->children.size() || laid_->children[n] != child->GetInstanceID()) return true;
        ++n;
    }
    return n != laid_->children.size();
}

void GridLayout::Update() {
    if (Changed()) SetLayout();
}

void GridLayout::SetLayout() {
    SceneObject* o = gameObject();
    if (!o) return;
    std::vector<uint64_t>& children = laid_->children;
    children.clear();
    for (int i = 0; i < o->childCount(); ++i) {
        const SceneObject* child = o->GetChild(i);
        if (child->IsAlive() && child->activeSelf()) children.push_back(child->GetInstanceID());
    }
    const int count = int(children.size());
    for (int i = 0, placed = 0; i < o->childCount(); ++i) {
        SceneObject* child = o->GetChild(i);
        if (!child->IsAlive() || !child->activeSelf()) continue;
        const Vector2 p = CellPosition(placed++, count);
        child->localPosition.x = p.x;
        child->localPosition.y = p.y;
        RectSize::Set(*child, cellSize);
    }
    laid_->columns = constraintCount;
    laid_->cellSize = cellSize;
    laid_->spacing = spacing;
}

}  // namespace platform
