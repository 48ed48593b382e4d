/*
 * Pins down the byte layout of the settings record, the volume helpers and the random generator
 * against fixed numbers. Settings go out through toBytes and come back through fromBytes, which
 * also works out the music and effects flags from the volumes. The volume and generator tests
 * stand apart and share no state with these.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/Settings.h"
#include "platform/Random.h"

namespace blixes {
namespace {

TEST(Settings, FieldsAreLittleEndianInFileOrder) {
    Settings s;
    // Eight 4-byte bindings fill bytes 0 to 31, so the last one starts at 28 and the refresh rate
    // at 32.
    s.keyBindings = {37, 39, 38, 40, 17, 32, 87, -1};
    s.refreshRate = 85;
    s.colourDepth = 16;
    s.musicVolume = 1000;
    s.effectsVolume = 0x01020304;
    auto bytes = s.toBytes();
    ASSERT_EQ(bytes.size(), Settings::FileSize);
    EXPECT_EQ(bytes[0], 37);
    EXPECT_EQ(bytes[28], 0xff);  // -1 as a 32-bit value
    EXPECT_EQ(bytes[31], 0xff);
    EXPECT_EQ(bytes[32], 85);
    EXPECT_EQ(bytes[40], 1000 & 0xff);
    EXPECT_EQ(bytes[41], 1000 >> 8);
    EXPECT_EQ(bytes[44], 4);
    EXPECT_EQ(bytes[47], 1);
    Settings back = Settings::fromBytes(bytes);
    EXPECT_EQ(back.toBytes(), bytes);
    EXPECT_EQ(back.keyBindings[7], -1);
    EXPECT_TRUE(back.musicOn);
    EXPECT_TRUE(back.effectsOn);
}

TEST(Settings, ShortOrLongFilesAndTheDerivedFlags) {
    // 43 bytes end inside the music volume's 40 to 43, so the 50 in its low byte must not count.
    std::vector<unsigned char> bytes(43, 0);
    bytes[40] = 50;  // music volume, one byte short of its last
    bytes[42] = 0;
    Settings s = Settings::fromBytes(bytes);
    EXPECT_EQ(s.musicVolume, 0);  // the field is not wholly in the file
    EXPECT_FALSE(s.musicOn);
    std::vector<unsigned char> full(60, 0);
    full[44] = 150;
    Settings t = Settings::fromBytes(full);
    EXPECT_EQ(t.effectsVolume, 150);
    EXPECT_TRUE(t.effectsOn);
    EXPECT_FALSE(t.musicOn);
    EXPECT_EQ(Settings::fromBytes({}).toBytes(), std::vector<unsigned char>(48, 0));
}

TEST(Settings, VolumeCycleAndLevels) {
    struct Case {
        int volume, next, level;
    };
    // 150 and 1000 do not follow the formula used off the cycle: it would give 300 / 200 = 1 and
    // 1150 / 200 = 5.
    const Case cases[] = {{0, 50, 0},    {50, 150, 1},  {150, 450, 2}, {450, 650, 3},
                          {650, 850, 4}, {850, 1000, 5}, {1000, 0, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(nextVolumeStep(c.volume), c.next) << c.volume;
        EXPECT_EQ(volumeLevel(c.volume), c.level) << c.volume;
    }
    EXPECT_EQ(volumeLevel(250), 2);  // off the cycle: (v + 150) / 200
    EXPECT_EQ(volumeLevel(5000), 25);
    // Any volume the file can hold, without overflow: from 2^31 - 150 up the sum is past an int.
    EXPECT_EQ(volumeLevel(std::numeric_limits<std::int32_t>::max()), 10737418);
    EXPECT_EQ(volumeLevel(std::numeric_limits<std::int32_t>::max() - 149), 10737418);
    // The division truncates towards zero: -2147483498 / 200 is -10737417.49, and rounding down
    // would give -10737418.
    EXPECT_EQ(volumeLevel(std::numeric_limits<std::int32_t>::min()), -10737417);
}

// The classic generator: seed 1 gives 41, 18467, 6334, 26500.
TEST(GameRandom, MatchesTheClassicSequence) {
    GameRandom r;
    r.seed(1);
    EXPECT_EQ(r.next(), 41);
    EXPECT_EQ(r.next(), 18467);
    EXPECT_EQ(r.next(), 6334);
    EXPECT_EQ(r.next(), 26500);
    // Max itself is a legal result, so the range is closed at both ends.
    for (int i = 0; i < 1000; ++i) {
        int v = r.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GameRandom::Max);
    }
}

}  // namespace
}  // namespace blixes
