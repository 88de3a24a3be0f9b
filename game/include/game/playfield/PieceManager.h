#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"

namespace game {

// The pool of cell objects the tray's pieces are drawn with, so that dealing creates no objects. Objects
// are handed out with UseOnePiece and all taken back at once with NotUseGameObject; none is destroyed.
class PieceManager : public platform::Component {
public:
    inline static platform::WeakRef<PieceManager> PiceManagerIns;  // the single pool
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{PiceManagerIns};

    std::vector<platform::SceneObject*> ListOnePieceNotUsed;  // free cells, hidden, under the pool
    std::vector<platform::SceneObject*> ListOnePiceUsed;  // cells handed out to pieces
    int32_t maxPiece = 75;  // cells created per InitListOnePiece
    platform::WeakRef<platform::SceneObject> OnePieceObj;  // template cell: an image
    platform::Color ColorGameOver{0.6f, 0.6f, 0.6f, 1.0f};  // tint of GameOverColor

    void InitListOnePiece();
    platform::SceneObject* UseOnePiece();
    void NotUseGameObject();
    void GameOverColor();
};

}  // namespace game
