#pragma once

namespace blixes {

// The keyboard's state kept between ticks: the per-press latches and the inventory.
struct KeyboardState {
    // Per-press latches: the key was down and has not been seen up since.
    bool tabLatch = false;
    bool escapeLatch = false;
    bool eatLatch = false;
    bool action1Latch = false;
    bool changeRightLatch = false;
    bool changeLeftLatch = false;
    bool functionLatches[7] = {};  // F1 .. F7
    bool escapeSwallow = false;    // the next Escape release opens nothing (the Help dialog closed by Escape)
    // The inventory, opened with Tab: the world stands still while it is open.
    bool inventoryMode = false;
    int selectedSlot = 0;       // the inventory cursor, 0..3
    bool movingItem = false;    // the selected item is being handed over
    int giverIndex = 0;         // Party index of the Character holding the item being handed over
    bool movingIconShown = true;  // the handed item's icon blinks
    int blinkCounter = 0;       // 0..4
    bool inventoryLatches[6] = {};  // Space, Right, Left, Up, Down, Tab inside the inventory
};

}  // namespace blixes
