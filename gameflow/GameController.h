#pragma once
#include <memory>
#include <vector>

#include "Backend.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

// The game driver: the tray, the piece colours and the engine behind the board.
class GameController : public platform::Component {
public:
    // The running driver; set on start when empty or when it refers to a driver that no longer exists.
    inline static platform::Ref<GameController> GameControllerIns;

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
