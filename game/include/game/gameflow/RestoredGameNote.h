#pragma once
#include "platform/scene/Component.h"

namespace game {

// Says (info) what the game scene's first frame shows of the saved game, before that frame is drawn:
// "Game: first frame shows N filled cells, score S", read from the board's cells and the score text
// themselves. Started after a crash, the start-up timing compares it with what the store held: the first
// frame of the game scene (the window's "first frame of scene 1 shown") already carries the restored game.
// The filled cells are in place from that frame on; the board's reveal then grows them to full size.
class RestoredGameNote : public platform::Component {
protected:
    void Update() override;

private:
    bool said_ = false;
};

}  // namespace game
