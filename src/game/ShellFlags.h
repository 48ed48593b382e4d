#pragma once

namespace blixes {

// The program-wide flags of the shell: which phase is on screen and who owns the screen.
struct ShellFlags {
    bool screenOwned = false;        // only while set do focus changes switch the display and minimise
    bool gamePaused = false;         // the GameTick stops after its head
    bool introVideoRunning = false;
    bool stageVideoRunning = false;
    bool splashShowing = true;
    int splashTicks = 0;
    int creditsTick = -1;            // -1 while the credits are not running
};

}  // namespace blixes
