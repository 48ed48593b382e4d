#pragma once

namespace blixes {

// The Windows virtual-key code of a keyboard scancode, numbered as USB HID usages
// (the numbering SDL's scancodes use); 0 for keys the game has no code for.
int virtualKeyOfScancode(int scancode);

}  // namespace blixes
