#include "game/gameflow/GameController.h"

#include "game/gameflow/GameBoard.h"
#include "game/playfield/SquareController.h"

using namespace platform;

// Created: the saved mirror of the board is converted once per installation, then loaded.
void GameController::Awake() {
    GameBoard::ConvertWhenDue();
    GameBoard::Instance()->LoadBoard();
}

void GameController::Start() {
    if (!GameControllerIns) GameControllerIns = this;
    BackEnd = std::make_unique<Backend>(SquareController::MaxSquare);
}
