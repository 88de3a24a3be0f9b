#pragma once
#include "engine/LineList.h"

namespace GameBrixoCore {

// The full rows and columns of a board, found without clearing them.
struct RowColumnResult {
    LineList listRow;
    LineList listCol;
};

}  // namespace GameBrixoCore
