#pragma once
#include "engine/LineList.h"

namespace GameBrixoCore {

// The rows and columns one Simplify cleared, each ascending.
class SimplifyIndex {
public:
    SimplifyIndex() = default;
    SimplifyIndex(const LineList& rows, const LineList& columns) : rows_(rows), columns_(columns) {}

    const LineList& GetRows() const { return rows_; }
    const LineList& GetColumns() const { return columns_; }

private:
    LineList rows_;
    LineList columns_;
};

}  // namespace GameBrixoCore
