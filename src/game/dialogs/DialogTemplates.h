#pragma once

#include "platform/Geometry.h"

namespace blixes {

// The dialog templates' font, "MS Sans Serif" 8, has base units of 6 x 13 pixels: a dialog unit is a quarter of
// the width and an eighth of the height.
inline constexpr int DialogBaseUnitX = 6;
inline constexpr int DialogBaseUnitY = 13;

// Where the dialog of a template lies on the screen, in pixels, clipped to the 800 x 600 window. An unknown
// template gives an empty rectangle.
Rect dialogArea(int templateId);

}  // namespace blixes
