/*
 * Checks reading and writing of a background file: two 32-bit sizes, then three bytes per pixel in
 * the order red, green, blue, rows from the top and without padding. The parser is tested on bytes
 * in memory, and the last test goes through the disk. A refusal comes back as a DataError, whose
 * detail, message and follow-up action are compared as well as the failure itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/BackgroundFile.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

// Only a label for the in-memory tests: nothing is opened under it, but it must stand at the front
// of each fault text.
constexpr const char* FileName = "res/Stage01/Stage01.bgd";

// 3 x 2 pixels, each row from the left: red, green, blue, then white, black, a grey of 0x102030.
Bytes threeByTwo() {
    // 8 bytes of sizes and 3 * 2 * 3 = 18 bytes of colour make 26, the length quoted in the faults
    // below.
    return Bytes().i32(3).i32(2).u8({255, 0, 0, 0, 255, 0, 0, 0, 255}).u8({255, 255, 255, 0, 0, 0, 0x10, 0x20, 0x30});
}

TEST(BackgroundFile, ReadsRowsFromTheTopAsRedGreenBlue) {
    auto background = parseBackgroundFile(threeByTwo().data(), FileName);
    ASSERT_TRUE(background) << background.error().detail;
    EXPECT_EQ(background->width, 3);
    EXPECT_EQ(background->height, 2);
    EXPECT_EQ(background->pixelAt(0, 0), 0xff0000u);
    EXPECT_EQ(background->pixelAt(1, 0), 0x00ff00u);
    EXPECT_EQ(background->pixelAt(2, 0), 0x0000ffu);
    EXPECT_EQ(background->pixelAt(0, 1), 0xffffffu);
    EXPECT_EQ(background->pixelAt(1, 1), 0x000000u);
    EXPECT_EQ(background->pixelAt(2, 1), 0x102030u);
    // Writing the parsed picture must give back the same bytes, which ties the writer to the
    // layout the parser accepts.
    EXPECT_EQ(writeBackgroundFile(*background), threeByTwo().data());
}

TEST(BackgroundFile, RefusesASizeThatDisagreesWithTheFile) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;
    };
    // The negative sizes carry the 18 bytes that 3 x 2 would need, and -3 times -2 is a positive
    // 6, so neither the length nor the product reveals them; the signs must be tested. 8193 x 8192
    // is one row of 8192 above the cap. The last product does not fit in 32 bits and must be
    // computed wider to be reported correctly.
    const Case cases[] = {
        {"empty-file", Bytes(), "at byte 0, the width: asked for 4 bytes"},
        {"no-height", Bytes().i32(3), "at byte 4, the height: asked for 4 bytes"},
        {"zero-width", Bytes().i32(0).i32(2), "at byte 0, the size is 0 x 2, but a background needs a width"},
        {"negative-height", Bytes().i32(3).i32(-2).zeros(18), "at byte 0, the size is 3 x -2, but"},
        {"both-negative", Bytes().i32(-3).i32(-2).zeros(18), "at byte 0, the size is -3 x -2, but"},
        {"last-row-cut-short", threeByTwo().cut(1),
         "at byte 0, the size 3 x 2 needs a file of 26 bytes, but the file has 25"},
        {"bytes-after-the-last-row", threeByTwo().u8({0}),
         "at byte 0, the size 3 x 2 needs a file of 26 bytes, but the file has 27"},
        {"size-past-pixel-cap", Bytes().i32(8193).i32(8192),
         "at byte 0, the size is 8193 x 8192, 67117056 pixels, more than the 67108864 allowed"},
        {"size-past-32-bits", Bytes().i32(0x7fffffff).i32(0x7fffffff),
         "at byte 0, the size is 2147483647 x 2147483647, 4611686014132420609 pixels, more than the 67108864"},
    };
    for (const Case& c : cases) {
        auto background = parseBackgroundFile(c.bytes.data(), FileName);
        if (background) {
            ADD_FAILURE() << c.fixture << " is accepted";
            // Carries on with the next case, since there is no error to inspect and an ASSERT
            // would end the whole table.
            continue;
        }
        const DataError& e = background.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr(std::string(FileName) + ": " + c.fault)) << c.fixture;
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        EXPECT_EQ(e.message.caption, "") << c.fixture;
        EXPECT_TRUE(e.message.errorIcon) << c.fixture;
        EXPECT_EQ(e.after, AfterRefusal::ShutDown) << c.fixture;
    }
}

TEST(BackgroundFile, AMissingFileGivesMissingTheFileAndShutsDown) {
    TempFolder folder;
    auto read = readBackgroundFile(folder.write("res/Stage05/Stage05.bgd", threeByTwo()));
    ASSERT_TRUE(read) << read.error().detail;
    EXPECT_EQ(read->pixelAt(2, 1), 0x102030u);

    // This path is never written, so the read fails on the absent file and not on its contents.
    auto path = folder.path("res/Stage06/Stage06.bgd");
    auto background = readBackgroundFile(path);
    ASSERT_FALSE(background);
    const DataError& e = background.error();
    EXPECT_TRUE(e.missing);
    // Here the message has wording of its own, unlike a malformed file, where it repeats the
    // detail. generic_string gives the path with forward slashes on each platform.
    EXPECT_EQ(e.message.text, "Missing The File " + path.generic_string());
    EXPECT_EQ(e.message.caption, "");
    EXPECT_TRUE(e.message.errorIcon);
    EXPECT_TRUE(e.message.ownedByMainWindow);
    EXPECT_EQ(e.after, AfterRefusal::ShutDown);
}

}  // namespace
}  // namespace blixes
