#pragma once

#include <optional>

#include "data/Settings.h"
#include "platform/DisplayMode.h"
#include "platform/Platform.h"

namespace blixes {

// The two display-settings records: the desktop's mode as it was at start-up, and the
// game's 800 x 600 mode at the chosen depth and refresh rate.
struct DisplayRecords {
    std::optional<DisplayMode> desktopMode;
    std::optional<DisplayMode> gameMode;

    static constexpr std::uint32_t GameModeFields = DisplayMode::BitsPerPelField | DisplayMode::PelsWidthField |
                                                    DisplayMode::PelsHeightField |
                                                    DisplayMode::DisplayFrequencyField;

    // Both start from the current settings; the game's then takes 800 x 600 and the Settings' values.
    void build(Platform& platform, const Settings& settings);

    void switchToGameMode(Platform& platform, int flags) const;
    // Without a desktop record (before start-up made one) the desktop's own mode is restored.
    void switchToDesktopMode(Platform& platform, int flags) const;

    // The Refresh Rate and Colour Quality choices: the game's mode follows at once.
    void setRefreshRate(Platform& platform, Settings& settings, int hertz);
    void setColourDepth(Platform& platform, Settings& settings, int bits);
};

}  // namespace blixes
