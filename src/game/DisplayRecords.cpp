/*
 * Keeps the desktop's and the game's display modes and switches between them; build must run
 * before the first switch, or the game's mode would be recorded as the desktop's.
 */
#include "game/DisplayRecords.h"

namespace blixes {

void DisplayRecords::build(Platform& platform, const Settings& settings) {
    desktopMode = platform.currentDisplayMode();
    DisplayMode game = platform.currentDisplayMode();
    // Members not set here keep the desktop's values.
    game.bitsPerPel = settings.colourDepth;
    game.pelsWidth = 800;
    game.pelsHeight = 600;
    game.displayFrequency = settings.refreshRate;
    game.fields = GameModeFields;
    gameMode = game;
}

void DisplayRecords::switchToGameMode(Platform& platform, int flags) const {
    if (gameMode) platform.changeDisplayMode(&*gameMode, flags);
}

void DisplayRecords::switchToDesktopMode(Platform& platform, int flags) const {
    platform.changeDisplayMode(desktopMode ? &*desktopMode : nullptr, flags);
}

void DisplayRecords::setRefreshRate(Platform& platform, Settings& settings, int hertz) {
    settings.refreshRate = hertz;
    // Before build has run, only the setting changes, and build picks it up later; the switch
    // below then does nothing, but the window is still maximized.
    if (gameMode) gameMode->displayFrequency = hertz;
    switchToGameMode(platform, display_change::Fullscreen);
    platform.showMainWindow(ShowState::Maximized);
}

void DisplayRecords::setColourDepth(Platform& platform, Settings& settings, int bits) {
    settings.colourDepth = bits;
    if (gameMode) gameMode->bitsPerPel = bits;
    switchToGameMode(platform, display_change::Fullscreen);
    platform.showMainWindow(ShowState::Maximized);
}

}  // namespace blixes
