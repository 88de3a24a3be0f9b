#pragma once
#include <memory>
#include <vector>

#include "engine/Backend.h"
#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"
#include "platform/render/Sprite.h"

// The game driver: the tray, the piece colours and the engine behind the board.
class GameController : public platform::Component {
public:
    // The running driver; set on start when empty or when it refers to a driver that no longer exists.
    inline static platform::WeakRef<GameController> GameControllerIns;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{GameControllerIns};

    std::vector<platform::Sprite> SpriteOnePiece;  // the colours a piece can have, by colour index
    platform::Sprite spSquare;                     // sprite of the piece being dragged
    std::unique_ptr<Backend> BackEnd;              // engine facade and worker, created on start

    GameController() = default;
    // A copy of the driver gets its own engine when it starts; the worker is never shared.
    GameController(const GameController& other)
        : platform::Component(other), SpriteOnePiece(other.SpriteOnePiece), spSquare(other.spSquare) {}

protected:
    void Awake() override;
    void Start() override;
};
