#pragma once

#include "data/Picture.h"
#include "resources/stages/StageStyles.h"

namespace blixes {

// Draws the picture an order asks for, in the house style, with the frames its style gives (PictureOrder::frames).
// The picture fills the order's extent from its top-left corner; a note's frame 1 is the full-screen parchment,
// placed so that the game's fixed note position centres it in the view. Throws std::runtime_error naming the
// picture when its text does not fit.
Picture drawStagePicture(const PictureOrder& order);

// Where a note's frame 1 is drawn on the screen, and the room it may fill to the view's edges.
inline constexpr int NoteScreenX = 150;
inline constexpr int NoteScreenY = 100;
inline constexpr int NoteMaxWidth = 650;
inline constexpr int NoteMaxHeight = 400;

}  // namespace blixes
