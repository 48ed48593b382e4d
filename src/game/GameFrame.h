#pragma once

#include "game/Game.h"
#include "render/StageFrame.h"

namespace blixes {

// The pictures the InterfaceBar is drawn from.
InterfaceBarPictures interfaceBarPictures(const Game& game);

// The Enemies' drawing through a camera: into the BackBuffer for a frame, into the whole Stage's picture for the
// camera's slide.
std::function<void(Surface& target, CameraView camera, const ClipRect& clip)> enemyDrawing(Game& game);

// What the frame of the loaded Stage is drawn from now. The Stage must be loaded.
FrameScene frameSceneOf(Game& game);

// Draws a frame of play into the window and shows it; nothing without a Stage, nor in the ending.
void drawGameFrame(Game& game);

// The whole picture again, as when the window must be painted: the immovable objects into the StagePicture, the
// whole InterfaceBar, then a frame with the bar's portraits and slots.
void repaintInFull(Game& game);

// The music's service step: the tune of the phase goes on, loops, and gives way to the guitar while Zureva works.
void serviceMusic(Game& game);

// The InterfaceBar's hearts of Character i, straight to the window.
void drawEnergyToWindow(Game& game, int i);

}  // namespace blixes
