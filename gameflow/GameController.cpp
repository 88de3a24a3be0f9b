#include "GameController.h"

#include "GameBoard.h"
#include "SquareController.h"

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
