#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "DataTestFiles.h"
#include "data/Picture.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

// Two frames, the second empty, with negative coordinates, a colour whose unused top byte is set, and words the game
// skips that are all different, so that a writer dropping or reordering any of them is caught.
Bytes twoFramePicture() {
    Bytes b;
    // Four header words take bytes 0 to 15; the second is the frame count.
    b.i32(111).i32(2).i32(-333).i32(444);
    // The point count at byte 16 is followed by 8 bytes a point: two signed 16-bit coordinates,
    // with both limits among them, and a 32-bit colour. Three points end at byte 43.
    b.i32(3).i16(-12).i16(5).u32(0x00332211).i16(7).i16(-1).u32(0xff000000).i16(-32768).i16(32767).u32(0x00ffffff);
    // An empty frame still stores its count, here at byte 44.
    b.i32(0);
    // The two trailing words start at byte 48 and bring the file to 56 bytes.
    b.i32(0x55667788).i32(-9);
    return b;
}

TEST(ThdFile, ReadsFramesAndPointsAndWritesThemBackByteForByte) {
    Bytes file = twoFramePicture();
    auto picture = parseThd(file.data(), "res/x.thd");
    ASSERT_TRUE(picture) << picture.error().detail;
    ASSERT_EQ(picture->frameCount(), 2);
    const std::vector<PicturePoint> first = {{-12, 5, 0x00332211}, {7, -1, 0xff000000}, {-32768, 32767, 0x00ffffff}};
    EXPECT_EQ(picture->frames[0].points, first);
    EXPECT_TRUE(picture->frames[1].points.empty());
    // 111, -333, 444 and the trailing words must come back in their places as well, so the Picture
    // has to carry them.
    EXPECT_EQ(writeThd(*picture), file.data());
}

TEST(ThdFile, AnyBytesAfterTheTrailerAreKept) {
    Bytes file = twoFramePicture();
    // Three bytes do not fill a 4-byte word, so a writer working in whole words would lose them.
    file.u8({1, 2, 3});
    auto picture = parseThd(file.data(), "res/x.thd");
    ASSERT_TRUE(picture) << picture.error().detail;
    EXPECT_EQ(writeThd(*picture), file.data());
}

TEST(ThdFile, APictureOfNoFramesIsValid) {
    Bytes file;
    // Four header words and two trailing words, 24 bytes in all, with no frame between them.
    file.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    auto picture = parseThd(file.data(), "res/empty.thd");
    ASSERT_TRUE(picture) << picture.error().detail;
    EXPECT_TRUE(picture->empty());
    EXPECT_EQ(writeThd(*picture), file.data());
    // A Picture made in code writes the same file.
    EXPECT_EQ(writeThd(Picture{}), file.data());
}

// An animation of an .ety file is read up to its last frame: it needs no trailer, and one that is there is left
// unread but still written back.
TEST(ThdFile, AnAnimationIsReadUpToItsLastFrame) {
    // Cutting 8 bytes takes off just the two trailing words, so the file ends right after frame
    // 1's count.
    Bytes withoutTrailer = twoFramePicture().cut(8);
    EXPECT_FALSE(parseThd(withoutTrailer.data(), "a.thd", ThdReading::WithTrailer));
    auto animation = parseThd(withoutTrailer.data(), "a.thd", ThdReading::FramesOnly);
    ASSERT_TRUE(animation) << animation.error().detail;
    EXPECT_EQ(animation->frameCount(), 2);
    EXPECT_EQ(writeThd(*animation), withoutTrailer.data());

    Bytes full = twoFramePicture();
    auto read = parseThd(full.data(), "a.thd", ThdReading::FramesOnly);
    ASSERT_TRUE(read) << read.error().detail;
    // The reading mode must not change the frames, so both ways of reading the full file have to
    // agree.
    EXPECT_EQ(read->frames, parseThd(full.data(), "a.thd")->frames);
    EXPECT_EQ(writeThd(*read), full.data());
}

// A whole file of the given frames, each a list of (x, y) points of one colour.
Bytes pictureOf(std::initializer_list<std::initializer_list<std::pair<int, int>>> frames) {
    Bytes b;
    b.i32(0).i32(static_cast<std::int32_t>(frames.size())).i32(0).i32(0);
    for (const auto& frame : frames) {
        b.i32(static_cast<std::int32_t>(frame.size()));
        for (const auto& [x, y] : frame) b.i16(static_cast<std::int16_t>(x)).i16(static_cast<std::int16_t>(y)).u32(0x00ffffff);
    }
    return b.i32(0).i32(0);
}

TEST(ThdFile, RefusesCorruptFilesSayingWhereAndWhat) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;
    };
    // For the point count past the end, 4 points of 8 bytes need 32, but after the count only 16
    // zeros and the 8 trailing bytes are left, which gives the 24 in the text.
    const Case cases[] = {
        {"empty-file", Bytes(), "at byte 0, the first header word: asked for 4 bytes, but the file ends after 0 bytes"},
        {"truncated-header", Bytes().i32(0).i32(0).i32(0), "at byte 12, the fourth header word"},
        {"negative-frame-count", Bytes().i32(0).i32(-1).i32(0).i32(0).i32(0).i32(0),
         "at byte 4, the frame count is -1, which is negative"},
        {"frame-count-past-end", Bytes().i32(0).i32(0x7fffffff).i32(0).i32(0).i32(0).i32(0),
         "at byte 4, the frame count is 2147483647"},
        {"negative-point-count", Bytes().i32(0).i32(1).i32(0).i32(0).i32(-5).i32(0).i32(0),
         "at byte 16, the point count of frame 0 is -5, which is negative"},
        {"point-count-past-end", Bytes().i32(0).i32(1).i32(0).i32(0).i32(4).zeros(16).i32(0).i32(0),
         "at byte 16, the point count of frame 0 is 4, which needs at least 32 bytes, but the file ends after 24"},
        {"missing-frame", twoFramePicture().cut(12), "at byte 44, the point count of frame 1: asked for 4 bytes"},
        {"truncated-trailer", twoFramePicture().cut(1), "at byte 52, the second trailing word: asked for 4 bytes"},
    };
    for (const Case& c : cases) {
        auto picture = parseThd(c.bytes.data(), "res/bad.thd");
        ASSERT_FALSE(picture) << c.fixture;
        const DataError& e = picture.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        EXPECT_EQ(e.path, "res/bad.thd") << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr(std::string("res/bad.thd: ") + c.fault)) << c.fixture;
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        // A corrupt file shows the same caption as an absent one; the missing flag tells them
        // apart.
        EXPECT_EQ(e.message.caption, "MissingFile") << c.fixture;
        EXPECT_EQ(e.after, AfterRefusal::ShutDown) << c.fixture;
    }
}

// A picture to be made into strips may cover as many pixels as the largest StagePicture, in one frame or over many
// (a stationary object keeps a bitmap for every frame); a larger one is refused as a broken picture.
TEST(ThdFile, APictureForStripsCoversNoMorePixelsThanTheLargestStage) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;  // nullptr: taken
    };
    const Case cases[] = {
        {"one-frame-as-large-as-the-largest-stage", pictureOf({{{0, 0}, {8187, 8187}}}), nullptr},
        {"frame-as-wide-as-16-bit-points-reach", pictureOf({{{-32768, 0}, {32767, 0}}}), nullptr},
        {"four-frames-of-a-quarter", pictureOf({{{0, 0}}, {}, {}, {{4091, 4091}}}), nullptr},
        {"no-frames", pictureOf({}), nullptr},
        // 44 bytes whose two points span the whole 16-bit range: 65540 x 65540 pixels, 17 GB of strip.
        {"frame-larger-than-any-stage", pictureOf({{{-32768, -32768}, {32767, 32767}}}),
         "res/big.thd: the frames cover 1 x 65540 x 65540 pixels, more than the 67108864 a picture made into strips "
         "may have"},
        // Each frame within the bound, both together beyond it.
        {"frames-together-larger-than-any-stage", pictureOf({{{0, 0}, {8187, 8187}}, {}}),
         "res/big.thd: the frames cover 2 x 8192 x 8192 pixels"},
        // The bound is on the frame the points of all frames make, not on each frame's own points.
        {"frames-reaching-apart-larger-than-any-stage", pictureOf({{{-4100, 0}}, {{4100, 8187}}}),
         "res/big.thd: the frames cover 2 x 8205 x 8192 pixels"},
    };
    for (const Case& c : cases) {
        auto picture = parseThd(c.bytes.data(), "res/big.thd");
        ASSERT_TRUE(picture) << c.fixture << ": the reader takes any picture";
        auto refused = refuseOversizedStrips(*picture, "res/big.thd");
        if (c.fault == nullptr) {
            EXPECT_FALSE(refused) << c.fixture << ": " << refused->detail;
            continue;
        }
        ASSERT_TRUE(refused) << c.fixture;
        EXPECT_FALSE(refused->missing) << c.fixture;
        EXPECT_EQ(refused->path, "res/big.thd") << c.fixture;
        EXPECT_THAT(refused->detail, HasSubstr(c.fault)) << c.fixture;
        EXPECT_EQ(refused->message.text, refused->detail) << c.fixture;
        EXPECT_EQ(refused->message.caption, "MissingFile") << c.fixture;
        EXPECT_EQ(refused->after, AfterRefusal::ShutDown) << c.fixture;
    }
}

TEST(ThdFile, ReadsAFileFromDisk) {
    TempFolder folder;
    auto path = folder.write("res/button1.thd", twoFramePicture());
    auto picture = readThd(path);
    ASSERT_TRUE(picture) << picture.error().detail;
    EXPECT_EQ(picture->frameCount(), 2);
}

// A picture that cannot be opened shows its path under the caption "MissingFile", and the game then shuts down.
TEST(ThdFile, AMissingFileGivesTheMissingFileMessage) {
    TempFolder folder;
    for (const auto& path : {folder.path("res/nothing.thd"), folder.path("")}) {
        auto picture = readThd(path);
        ASSERT_FALSE(picture);
        const DataError& e = picture.error();
        EXPECT_TRUE(e.missing);
        // The text is the path alone, written with forward slashes, without the byte position that
        // a corrupt file's text gives.
        EXPECT_EQ(e.message.text, path.generic_string());
        EXPECT_EQ(e.message.caption, "MissingFile");
        EXPECT_FALSE(e.message.errorIcon);
        EXPECT_FALSE(e.message.ownedByMainWindow);
        EXPECT_EQ(e.after, AfterRefusal::ShutDown);
    }
}

}  // namespace
}  // namespace blixes
