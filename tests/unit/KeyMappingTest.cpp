#include <gtest/gtest.h>

#include "platform/KeyMapping.h"
#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// Scancodes are USB HID usages; the codes on the right are what res/keys.vnt stores.
TEST(KeyMapping, ScancodesGiveWindowsVirtualKeys) {
    struct Case {
        int scancode;
        int virtualKey;
    };
    const Case cases[] = {
        {4, 65},    {29, 90},   // A, Z
        {30, 49},   {38, 57},   {39, 48},  // 1, 9, 0
        {89, 49},   {98, 48},   // keypad 1, keypad 0
        {40, 13},   {88, 13},   // Return, keypad Enter
        {41, 27},   {42, 8},    {43, 9},  {44, 32},  // Escape, Backspace, Tab, Space
        {58, 0x70}, {64, 0x76}, {69, 0x7B},  // F1, F7, F12
        {79, 39},   {80, 37},   {81, 40},  {82, 38},  // Right, Left, Down, Up
        {73, 45},   {76, 46},   // Insert, Delete
        {224, 17},  {228, 17},  {225, 16}, {229, 16}, {226, 18},  // Ctrl, Shift, Alt on either side
        {0, 0},     {57, 0},    {-1, 0},   {100000, 0},  // unknown, Caps Lock, out of range
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKeyOfScancode(c.scancode), c.virtualKey) << "scancode " << c.scancode;
}

TEST(KeyMapping, ScriptNamesRoundTrip) {
    for (int code : {8, 9, 13, 16, 17, 27, 32, 37, 38, 39, 40, 45, 48, 57, 65, 90, 0x70, 0x76}) {
        auto parsed = vk::parse(vk::name(code));
        ASSERT_TRUE(parsed) << vk::name(code);
        EXPECT_EQ(*parsed, code);
    }
    EXPECT_EQ(vk::parse("a"), 65);
    EXPECT_EQ(vk::parse("112"), 112);
    EXPECT_FALSE(vk::parse("F13"));
    EXPECT_FALSE(vk::parse("Nope"));
    EXPECT_FALSE(vk::parse("0x41"));
    EXPECT_FALSE(vk::parse("300"));
}

}  // namespace
}  // namespace blixes
