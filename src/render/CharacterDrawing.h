#pragma once

#include <array>

#include "characters/Character.h"
#include "drawing/Blitter.h"
#include "world/CameraView.h"

namespace blixes {

// The order the Characters are drawn in: the two others first, then the current one, so that it is on top.
std::array<int, 3> characterDrawOrder(int currentCharacter);

// Draws a Character in the world at its position through the camera, after the drawing gate, with the row and
// frame its state chooses; nothing when its box does not touch the clip rectangle.
void drawCharacter(Surface& target, Character& c, CameraView camera, const std::optional<ClipRect>& clip);

// Zureva's thrown object in flight, from the throw's sixth tick on.
void drawThrownObject(Surface& target, const Character& c, CameraView camera, const std::optional<ClipRect>& clip);

// The same without advancing anything: the row and frame the Character shows now, for a still picture.
void drawCharacterStill(Surface& target, const Character& c, CameraView camera);

// The row and frame the Character shows now, drawn masked at a place of the screen (a portrait on a text screen),
// whatever its place in the world; nothing when its state shows nothing or its sheet lacks the row or frame.
void drawCharacterAt(Surface& target, const Character& c, int x, int y);

}  // namespace blixes
