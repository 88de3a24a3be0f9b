#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/NotCopied.h"

namespace platform {

// Places the active children of its object in a grid of `constraintCount` columns, filled row by row
// from the top left, the whole block centred on the object: the centre of cell (row r, column c) is
//     x = (c - (columns - 1) / 2) * (cellSize.x + spacing.x),  y = ((rows - 1) / 2 - r) * (cellSize.y + spacing.y),
// with `rows` the rows the children fill. Every child's rectangle (its graphics, or its RectSize) is
// sized to cellSize. The layout is redone in Update whenever the active children or the settings
// changed since the last one, and at once by SetLayout.
class GridLayout : public Component {
public:
    int constraintCount = 1;  // the fixed number of columns
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};

    void SetLayout();
    // The local position the layout gives to the child at `index` among `count` laid-out children.
    Vector2 CellPosition(int index, int count) const;

protected:
    void OnEnable() override { SetLayout(); }
    void Update() override;

private:
    bool Changed() const;

    struct Laid {
        std::vector<uint64_t> children;  // instance ids, in order
        int columns = 0;
        Vector2 cellSize, spacing;
    };
    NotCopied<Laid> laid_;
};

}  // namespace platform
