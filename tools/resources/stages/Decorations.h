#pragma once

#include <cairo.h>

#include <string_view>

#include "resources/stages/StageSource.h"

namespace blixes::art {

// Trees stand behind the terrain (their roots go into the ground); everything else is painted over it.
bool decorationStandsBehind(std::string_view style);
// Paints the decoration standing on the top edge of its cell, centred on the cell.
void paintDecoration(cairo_t* cr, const Decoration& decoration);

}  // namespace blixes::art
