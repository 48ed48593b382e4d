#pragma once

#include "game/Game.h"

namespace blixes {

// Passes control to the next (forward) or previous living Character and pans the Camera to it. With all three
// lost, raises the Stage-lost request instead. When no living Character can take control (only Little Blix is
// alive, riding on Mr Blix), nothing changes.
void switchCharacter(Game& game, bool forward);

// Slides the Camera from where it is to the current Character's own camera position, step by step over a picture
// of the whole Stage, while the tick's timer stands still. A change key pressed during the slide switches on at once.
void cameraPan(Game& game);

}  // namespace blixes
