/*
 * Checks the border picture file, which holds exactly five frames, each a 32-bit point count
 * followed by points of three 32-bit words: x, y and colour. The stored words are kept whole so
 * that writing gives back the same bytes, while the accessors and the conversion to a Picture use
 * only the low halves of x and y. A refusal here ends the program at once, where the other data
 * files ask for a shutdown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/BorderFrames.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

// Five frames with 2, 0, 1, 0 and 1 points; the stored x and y carry high bits the game does not use.
Bytes fiveFrames() {
    // The frames take 28, 4, 16, 4 and 16 bytes, 68 in all, so the last one starts at byte 52. The
    // refusal table relies on these sizes, and a change here moves its offsets.
    Bytes b;
    b.i32(2).u32(1 * 65536 + 10).u32(0xffff0005).u32(0x00112233).u32(0x0001fff6).i32(-3).u32(0x00ffffff);
    b.i32(0);
    b.i32(1).i32(0x7fff0000).i32(40000).u32(0x00808080);
    b.i32(0);
    b.i32(1).i32(-1).i32(-65536).u32(0);
    return b;
}

TEST(FramesFile, UsesOnlyTheLow16BitsOfXAndYAsSigned) {
    auto frames = parseBorderFrames(fiveFrames().data(), "res/frames");
    ASSERT_TRUE(frames) << frames.error().detail;
    const auto& corner = frames->frames[0];
    ASSERT_EQ(corner.size(), 2u);
    EXPECT_EQ(corner[0].x(), 10);
    EXPECT_EQ(corner[0].y(), 5);
    EXPECT_EQ(corner[0].colour, 0x00112233u);
    EXPECT_EQ(corner[1].x(), -10);
    EXPECT_EQ(corner[1].y(), -3);
    EXPECT_EQ(frames->frames[2][0].x(), 0);
    // 40000 is 0x9c40, whose top bit is set, so as a signed 16-bit value it is -25536.
    EXPECT_EQ(frames->frames[2][0].y(), 40000 - 65536);
    EXPECT_EQ(frames->frames[4][0].x(), -1);
    EXPECT_EQ(frames->frames[4][0].y(), 0);

    // The BorderPicture holds the same points as a Picture of five frames.
    Picture picture = frames->toPicture();
    ASSERT_EQ(picture.frameCount(), BorderFrames::FrameCount);
    EXPECT_EQ(picture.frames[0].points,
              (std::vector<PicturePoint>{{10, 5, 0x00112233}, {-10, -3, 0x00ffffff}}));
    EXPECT_TRUE(picture.frames[1].points.empty());
    EXPECT_EQ(picture.frames[2].points, (std::vector<PicturePoint>{{0, -25536, 0x00808080}}));
}

TEST(FramesFile, WritesBackTheHighBitsAndAnyBytesAfterTheFifthFrame) {
    Bytes file = fiveFrames();
    auto frames = parseBorderFrames(file.data(), "res/frames");
    ASSERT_TRUE(frames) << frames.error().detail;
    EXPECT_EQ(writeBorderFrames(*frames), file.data());

    file.u8({9, 9});
    auto longer = parseBorderFrames(file.data(), "res/frames");
    ASSERT_TRUE(longer) << longer.error().detail;
    // The two extra bytes must not change the frames; they show up only when the file is written.
    EXPECT_EQ(longer->frames, frames->frames);
    EXPECT_EQ(writeBorderFrames(*longer), file.data());
}

TEST(FramesFile, RefusesCorruptFilesAndEndsTheProgram) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;
    };
    // Cutting 16 bytes removes exactly the fifth frame, so its count is missing at byte 52.
    // Cutting 1 byte leaves that count but only 11 of the 12 bytes of its point, so the fault is
    // reported at the count and not inside the point.
    const Case cases[] = {
        {"empty-file", Bytes(), "at byte 0, the point count of frame 0: asked for 4 bytes"},
        {"only-four-frames", fiveFrames().cut(16), "at byte 52, the point count of frame 4: asked for 4 bytes"},
        {"negative-point-count", Bytes().i32(-2), "at byte 0, the point count of frame 0 is -2, which is negative"},
        {"point-count-past-end", Bytes().i32(0).i32(2).zeros(23),
         "at byte 4, the point count of frame 1 is 2, which needs at least 24 bytes, but the file ends after 23"},
        {"truncated-point", fiveFrames().cut(1), "at byte 52, the point count of frame 4 is 1, which needs at least 12"},
    };
    for (const Case& c : cases) {
        auto frames = parseBorderFrames(c.bytes.data(), "res/frames");
        ASSERT_FALSE(frames) << c.fixture;
        const DataError& e = frames.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr(std::string("res/frames: ") + c.fault)) << c.fixture;
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        EXPECT_EQ(e.message.caption, "") << c.fixture;
        EXPECT_TRUE(e.message.errorIcon) << c.fixture;
        EXPECT_EQ(e.after, AfterRefusal::ExitAtOnce) << c.fixture;
    }
}

TEST(FramesFile, AMissingFileGivesMissingTheFileAndEndsTheProgram) {
    TempFolder folder;
    ASSERT_TRUE(readBorderFrames(folder.write("res/frames", fiveFrames())));
    auto path = folder.path("res/none/frames");
    auto frames = readBorderFrames(path);
    ASSERT_FALSE(frames);
    EXPECT_TRUE(frames.error().missing);
    EXPECT_EQ(frames.error().message.text, "Missing The File " + path.generic_string());
    EXPECT_EQ(frames.error().message.caption, "");
    EXPECT_TRUE(frames.error().message.errorIcon);
    // Unlike the messages for the other missing files, this one is not owned by the main window.
    EXPECT_FALSE(frames.error().message.ownedByMainWindow);
    EXPECT_EQ(frames.error().after, AfterRefusal::ExitAtOnce);
}

}  // namespace
}  // namespace blixes
