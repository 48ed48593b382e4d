#pragma once

#include "resources/ResWriter.h"

namespace blixes {

// Every fixed picture of the interface: the splash, the menu and the credits screens, the menu's buttons, letters
// and password box, the InterfaceBar's pieces, the dialog buttons, the border file "frames", and the help pages'
// bricks, portrait frame, buttons and illustrations.
void buildInterface(const ResWriter& res);

}  // namespace blixes
