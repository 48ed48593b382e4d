#include <gtest/gtest.h>

#include "game/DisplayRecords.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes {
namespace {

// The game's mode follows a chosen refresh rate or depth at once, full-screen, and the window
// is shown maximised again; the desktop's record never changes.
TEST(DisplayRecords, ChoosingARateOrADepthSwitchesTheGamesModeAtOnce) {
    HeadlessPlatform p{HeadlessOptions{}};
    Settings settings;
    settings.refreshRate = 60;
    settings.colourDepth = 32;
    DisplayRecords records;
    records.build(p, settings);
    const DisplayMode desktop = *records.desktopMode;
    EXPECT_EQ(records.gameMode->pelsWidth, 800);
    EXPECT_EQ(records.gameMode->fields, 0x5C0000u);

    records.setRefreshRate(p, settings, 85);
    records.setColourDepth(p, settings, 16);
    EXPECT_EQ(settings.refreshRate, 85);
    EXPECT_EQ(settings.colourDepth, 16);
    const auto& changes = p.record().displayChanges;
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].mode.displayFrequency, 85);
    EXPECT_EQ(changes[0].mode.bitsPerPel, 32);
    EXPECT_EQ(changes[1].mode.bitsPerPel, 16);
    for (const auto& c : changes) EXPECT_EQ(c.flags, display_change::Fullscreen);
    ASSERT_EQ(p.record().windowShows.size(), 2u);
    EXPECT_EQ(p.record().windowShows[1].state, ShowState::Maximized);
    EXPECT_EQ(*records.desktopMode, desktop);

    // Restoring the desktop before its record exists asks for the desktop's own mode.
    DisplayRecords none;
    none.switchToDesktopMode(p, display_change::Fullscreen);
    EXPECT_TRUE(p.record().displayChanges.back().desktop);
}

}  // namespace
}  // namespace blixes
