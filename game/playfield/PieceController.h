#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"

// A piece offered below the board. For now it holds only the sizes shared with the board and the
// screen fitting; the dragging behaviour lives here too once it is written.
class PieceController : public platform::Component {
public:
    // Side of one cell in canvas units: the distance between the centres of two neighbouring cells.
    inline static float SizeOnePiecese = 54.0f;
    // Scale of an offered piece while it waits in the tray.
    inline static float sizeScalePiecese = 0.5f;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{SizeOnePiecese, sizeScalePiecese};
};
