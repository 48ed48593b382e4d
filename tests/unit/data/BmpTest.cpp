/*
 * Checks the bitmap reader and writer against files assembled in memory, field by field.
 * infoHeader or coreHeader makes the header, bmpFile joins it to a colour table and pixel rows and
 * fills in the size and offset fields, and parseBmp turns the bytes into pixels or a DataError.
 * Many refusal cases damage a copy of one valid 70-byte file, so the fault they name is the one
 * that was put there. The last test goes through readBmp and real files in a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/Bitmap.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

// Pixels are compared as 0xRRGGBB, while the files store the same colour as blue, green, red. Red
// is therefore the bytes 0, 0, 0xff in a pixel row.
constexpr std::uint32_t Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, White = 0xffffff;

// The fields add up to the 40 bytes that the first one states. Width and height are signed, since
// a negative height marks rows stored top first. With coloursUsed at 0 the table has the full
// length for its depth, 256 entries at 8 bits.
Bytes infoHeader(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression = 0,
                 std::uint32_t coloursUsed = 0) {
    Bytes b;
    b.u32(40).i32(width).i32(height).u16(1).u16(bits).u32(compression).u32(0).u32(0).u32(0).u32(coloursUsed).u32(0);
    return b;
}

// Only 12 bytes long, with no compression or colour count, so the table length follows from the
// depth alone.
Bytes coreHeader(std::uint16_t width, std::uint16_t height, std::uint16_t bits) {
    Bytes b;
    b.u32(12).u16(width).u16(height).u16(1).u16(bits);
    return b;
}

// A whole file: the 14-byte file header with the true size and the pixel offset, then the information header, the
// colour table (or masks) and the pixel rows.
Bytes bmpFile(const Bytes& header, const Bytes& table, const Bytes& pixels) {
    Bytes b;
    // The size is not known yet, so a zero holds its place at byte 2. The pixel offset can be
    // worked out at once: 14 + 40 + 0 = 54 for a 24-bit file with no table.
    b.text("BM").u32(0).u32(0).u32(static_cast<std::uint32_t>(14 + header.size() + table.size()));
    b.bytes(header).bytes(table).bytes(pixels);
    // This must come after everything is appended, because the parser refuses a size field that
    // differs from the real length by even one byte.
    b.patch32(2, static_cast<std::uint32_t>(b.size()));
    return b;
}

// 2 x 2 at 24 bits, rows stored bottom first, each padded to 8 bytes: bottom row blue, green; top row red, white.
Bytes twoByTwoPixels() {
    Bytes p;
    p.u8({0xff, 0, 0, 0, 0xff, 0, 0, 0});
    p.u8({0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0});
    return p;
}

// The stored rows are blue, green and then red, white. A positive height means the first stored
// row is the bottom one, so the expected pixels have the two rows exchanged.
TEST(BmpFile, ReadsABottomUpBitmapWithTheTopRowFirst) {
    auto bitmap = parseBmp(bmpFile(infoHeader(2, 2, 24), Bytes(), twoByTwoPixels()).data(), "start2.bmp");
    ASSERT_TRUE(bitmap) << bitmap.error().detail;
    EXPECT_EQ(bitmap->width, 2);
    EXPECT_EQ(bitmap->height, 2);
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint32_t>{Red, White, Blue, Green}));
}

// The same pixel bytes as in the bottom-up test, with only the sign of the height changed, so the
// rows now stay in stored order. The height reported is 2, not -2.
TEST(BmpFile, ANegativeHeightIsATopDownBitmap) {
    auto bitmap = parseBmp(bmpFile(infoHeader(2, -2, 24), Bytes(), twoByTwoPixels()).data(), "start2.bmp");
    ASSERT_TRUE(bitmap) << bitmap.error().detail;
    EXPECT_EQ(bitmap->height, 2);
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint32_t>{Blue, Green, Red, White}));
}

// The old core header: 16-bit unsigned width and height, and a colour table of 3-byte entries.
TEST(BmpFile, ReadsTheOldCoreHeader) {
    Bytes table;
    // Three different multiples make a swapped channel visible: entry 15 is blue 15, green 30, red
    // 45, which reads as 0x2d1e0f.
    for (unsigned i = 0; i < 16; ++i) table.u8({i, 2 * i, 3 * i});  // blue, green, red
    Bytes pixels;
    // The high half of a byte is the left pixel. The low half of 0xf0 lies past the width of 3 and
    // must not become a pixel.
    pixels.u8({0x12, 0xf0, 0, 0});  // indices 1, 2, 15, padded to 4 bytes
    auto bitmap = parseBmp(bmpFile(coreHeader(3, 1, 4), table, pixels).data(), "introScreen.bmp");
    ASSERT_TRUE(bitmap) << bitmap.error().detail;
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint32_t>{0x030201, 0x060402, 0x2d1e0f}));

    // A width above 32767 is read as unsigned.
    Bytes wide;
    // A row is rounded up to whole 32-bit words: 32769 one-bit pixels give 32800 / 32 = 1025
    // words, or 4100 bytes. Taken as a signed 16-bit number the width would be -32767.
    wide.zeros((32769 + 31) / 32 * 4);
    auto wideBitmap = parseBmp(bmpFile(coreHeader(32769, 1, 1), Bytes().zeros(6), wide).data(), "wide.bmp");
    ASSERT_TRUE(wideBitmap) << wideBitmap.error().detail;
    EXPECT_EQ(wideBitmap->width, 32769);
}

TEST(BmpFile, DecodesEveryUncompressedDepthTheGameMeets) {
    struct Case {
        const char* name;
        Bytes header;
        Bytes table;
        Bytes pixels;
        std::vector<std::uint32_t> expected;
    };
    // Rows are padded to 4 bytes here too, so the third 8-bit pixel is followed by one unused
    // byte. In the 16-bit cases a full channel must widen to 255: 31 in five bits, or 63 for green
    // in the 565 layout. Compression 3 means that three channel masks stand where the colour table
    // would be. The 32-bit mask case leaves the top byte outside all masks, so 0xab123456 gives
    // 0x123456.
    const Case cases[] = {
        // A colour table shorter than the depth allows; an index past it draws black.
        {"8-bit-two-colours", infoHeader(3, 1, 8, 0, 2), Bytes().u8({0x30, 0x20, 0x10, 0, 0xff, 0xff, 0xff, 0}),
         Bytes().u8({1, 0, 5, 0}), {White, 0x102030, 0}},
        // The most significant bit is the leftmost pixel.
        {"1-bit", infoHeader(3, 1, 1), Bytes().u8({0, 0, 0, 0, 0, 0, 0xff, 0}), Bytes().u8({0xa0, 0, 0, 0}),
         {Red, 0, Red}},
        {"16-bit-555", infoHeader(2, 1, 16), Bytes(), Bytes().u16(0x7fff).u16(0x7c00), {White, Red}},
        {"16-bit-565-masks", infoHeader(2, 1, 16, 3), Bytes().u32(0xf800).u32(0x07e0).u32(0x001f),
         Bytes().u16(0x07e0).u16(0x001f), {Green, Blue}},
        // The fourth byte of a 32-bit pixel is not part of its colour.
        {"32-bit", infoHeader(2, 1, 32), Bytes(), Bytes().u8({0x33, 0x22, 0x11, 0xee, 0, 0, 0xff, 0x01}),
         {0x112233, Red}},
        {"32-bit-masks", infoHeader(1, 1, 32, 3), Bytes().u32(0x00ff0000).u32(0x0000ff00).u32(0x000000ff),
         Bytes().u32(0xab123456), {0x123456}},
    };
    for (const Case& c : cases) {
        auto bitmap = parseBmp(bmpFile(c.header, c.table, c.pixels).data(), "x.bmp");
        ASSERT_TRUE(bitmap) << c.name << ": " << bitmap.error().detail;
        EXPECT_EQ(bitmap->pixels, c.expected) << c.name;
    }
}

TEST(BmpFile, TheWriterGivesA24BitBitmapThatReadsBackTheSame) {
    // Three pixels of 3 bytes make a 9-byte row, a width that needs padding, so a writer that left
    // the padding out would fail the size check.
    Bitmap bitmap{3, 2, {Red, Green, Blue, White, 0x123456, 0}};
    std::vector<unsigned char> file = writeBmp(bitmap);
    // 54 bytes of headers, then two rows of 9 bytes padded to 12.
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // 54 + 24 = 78 fits in the lowest byte of the size field. Byte 10 is the pixel offset, and
    // byte 28 is the bit depth, 14 bytes into the information header.
    EXPECT_EQ(file[2] | (file[3] << 8), 78);
    EXPECT_EQ(file[10], 54);
    EXPECT_EQ(file[28], 24);
    // The bottom row comes first: white's bytes open the pixel data.
    EXPECT_EQ(std::vector<unsigned char>(file.begin() + 54, file.begin() + 57), (std::vector<unsigned char>{255, 255, 255}));
    // White reads the same in either byte order, so the check above cannot show swapped channels.
    // Reading back can, because 0x123456 has three different ones.
    auto back = parseBmp(file, "x.bmp");
    ASSERT_TRUE(back) << back.error().detail;
    EXPECT_EQ(*back, bitmap);
    EXPECT_EQ(writeBmp(*back), file);
}

TEST(BmpFile, RefusesABitmapThatFailsAnyCheckWithCannotLoadDibFile) {
    // 14 + 40 + 16 = 70 bytes, the length quoted in the size field faults.
    Bytes good = bmpFile(infoHeader(2, 2, 24), Bytes(), twoByTwoPixels());
    struct Case {
        const char* fixture;
        Bytes bytes;
        const char* fault;
    };
    // The size field must be right for a later check to be reached, which is why the file with its
    // last byte cut off also has its size patched to 69. 65536 x 65536 is 2 to the power 32, which
    // wraps to 0 in 32-bit arithmetic, so the pixel count needs a wider type. The next limit is
    // passed by exactly one row. A picture of width 0 needs no pixel bytes at all, so only a check
    // on the size itself can refuse it.
    const Case cases[] = {
        {"not-bm-signature", Bytes(good).set(1, 'A'), "at byte 0, the file does not begin with \"BM\""},
        {"size-field-one-byte-long", Bytes(good).patch32(2, static_cast<std::uint32_t>(good.size() + 1)),
         "at byte 2, the file size field says 71 bytes, but the file has 70"},
        {"size-field-one-byte-short", Bytes(good).patch32(2, static_cast<std::uint32_t>(good.size() - 1)),
         "at byte 2, the file size field says 69 bytes, but the file has 70"},
        {"file-shorter-than-its-headers", Bytes().text("BM").u32(14).u32(0).u32(14), "at byte 14"},
        {"header-size-too-small", Bytes(good).patch32(14, 8), "at byte 14, the information header's size is 8"},
        {"header-size-past-end", Bytes(good).patch32(14, 1000), "at byte 14, the information header's size is 1000"},
        {"negative-width", bmpFile(infoHeader(-2, 2, 24), Bytes(), twoByTwoPixels()), "the width is -2"},
        {"rle-compression", bmpFile(infoHeader(2, 2, 8, 1), Bytes().zeros(1024), Bytes().zeros(8)),
         "8 bits per pixel with compression 1"},
        {"too-many-pixels", bmpFile(infoHeader(65536, 65536, 1), Bytes().zeros(8), Bytes()), "65536 x 65536"},
        {"taller-than-any-stage", bmpFile(infoHeader(1, 67108865, 1), Bytes().zeros(8), Bytes()),
         "the picture is 1 x 67108865 pixels, more than the 67108864 allowed"},
        {"no-pixels-across-but-2147483647-rows", bmpFile(infoHeader(0, 0x7fffffff, 24), Bytes(), Bytes()),
         "at byte 18, the picture is 0 x 2147483647 pixels, which is no pixels at all"},
        {"no-rows", bmpFile(infoHeader(2, 0, 24), Bytes(), Bytes()), "the picture is 2 x 0 pixels"},
        {"no-pixels-across-in-a-core-header", bmpFile(coreHeader(0, 3, 24), Bytes(), Bytes()),
         "the picture is 0 x 3 pixels"},
        {"pixel-data-past-end", Bytes(good).cut(1).patch32(2, static_cast<std::uint32_t>(good.size() - 1)),
         "the pixel data: asked for 16 bytes, but the file ends after 15"},
        {"pixel-offset-past-end", Bytes(good).patch32(10, 500), "the pixel data is at byte 500"},
        {"colour-table-past-end", bmpFile(infoHeader(2, 2, 8), Bytes().zeros(40), Bytes()),
         "the colour table: asked for 1024 bytes"},
    };
    for (const Case& c : cases) {
        // The folder is given so that the two names can be told apart: the detail carries the
        // whole path, the caption only the file name.
        auto bitmap = parseBmp(c.bytes.data(), "res/start2.bmp");
        ASSERT_FALSE(bitmap) << c.fixture;
        const DataError& e = bitmap.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr("res/start2.bmp: ")) << c.fixture;
        EXPECT_THAT(e.detail, HasSubstr(c.fault)) << c.fixture;
        EXPECT_EQ(e.message.text, "Cannot load DIB file") << c.fixture;
        EXPECT_EQ(e.message.caption, "start2.bmp") << c.fixture;
        EXPECT_TRUE(e.message.ownedByMainWindow) << c.fixture;
        // A bad bitmap does not end the game, unlike a bad .ety file or saved game, which shuts it
        // down.
        EXPECT_EQ(e.after, AfterRefusal::GoOn) << c.fixture;
    }
}

TEST(BmpFile, ReadsTheWholeFileFromDiskAndRefusesAMissingOne) {
    TempFolder folder;
    Bytes good = bmpFile(infoHeader(2, 2, 24), Bytes(), twoByTwoPixels());
    auto bitmap = readBmp(folder.write("res/introScreen.bmp", good));
    ASSERT_TRUE(bitmap) << bitmap.error().detail;
    // With the top row first, (1, 1) is the last of the four pixels, the green one at the right of
    // the bottom row.
    EXPECT_EQ(bitmap->pixelAt(1, 1), Green);

    // One byte more on disk than the size field says.
    EXPECT_FALSE(readBmp(folder.write("res/long.bmp", Bytes(good).u8({0}))));

    auto missing = readBmp(folder.path("res/credits.bmp"));
    ASSERT_FALSE(missing);
    // The missing flag is what separates an absent file from a corrupt one here, as the message
    // text is the same for both.
    EXPECT_TRUE(missing.error().missing);
    EXPECT_EQ(missing.error().message.text, "Cannot load DIB file");
    EXPECT_EQ(missing.error().message.caption, "credits.bmp");
    EXPECT_EQ(missing.error().after, AfterRefusal::GoOn);
}

}  // namespace
}  // namespace blixes
