/*
 * Checks the ByteReader, which walks through a block of bytes and names the file, the offset and
 * the field when something does not fit. The tests build the bytes, read them in order and compare
 * the values, the position and the exact fault text. After the first fault the reader stays
 * failed, so a caller may read several fields and ask ok() once at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestFiles.h"
#include "data/ByteReader.h"

namespace blixes {
namespace {

using datatest::Bytes;
using ::testing::HasSubstr;

TEST(DataByteReader, ReadsLittleEndianFieldsInOrder) {
    Bytes b;
    // fe ff read as a signed 16-bit value is -2. The four fields fill all 12 bytes, so nothing
    // remains afterwards.
    b.u8({0x34, 0x12}).u8({0xfe, 0xff}).u32(0xdeadbeef).i32(-2);
    ByteReader in(b.data(), "f");
    EXPECT_EQ(in.readUint16("a"), 0x1234);
    EXPECT_EQ(in.readInt16("b"), -2);
    EXPECT_EQ(in.readUint32("c"), 0xdeadbeefu);
    EXPECT_EQ(in.readInt32("d"), -2);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0u);
}

// A read past the end names the file, the offset, what was asked and how much was left, and the first fault is the
// one kept: later reads give zero and do not move.
TEST(DataByteReader, AShortReadIsRefusedWithWhereAndWhat) {
    Bytes b;
    // Six bytes: the first word takes four, and the two left over are too few for the next.
    b.u32(7).u8({1, 2});
    ByteReader in(b.data(), "res/x.thd");
    EXPECT_EQ(in.readInt32("the first word"), 7);
    EXPECT_EQ(in.readInt32("the frame count"), 0);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.error(), "res/x.thd: at byte 4, the frame count: asked for 4 bytes, but the file ends after 2 bytes");
    EXPECT_EQ(in.readUint16("more"), 0);
    // One byte would still fit in the two that remain, so the empty result comes from the earlier
    // fault and not from a lack of data.
    EXPECT_TRUE(in.readBytes(1, "more").empty());
    EXPECT_EQ(in.offset(), 4u);
    EXPECT_THAT(in.error(), HasSubstr("the frame count"));
}

TEST(DataByteReader, ACountMustFitInTheRestOfTheFile) {
    struct Case {
        std::int32_t count;
        std::size_t recordSize;
        std::size_t following;
        bool accepted;
        const char* fault;
    };
    // Three records of 8 bytes need 24, so 24 following bytes pass and 23 do not. In the last case
    // the product is 25769803764, more than 32 bits hold, and must not wrap into a small number
    // that seems to fit.
    const Case cases[] = {
        {0, 8, 0, true, ""},
        {3, 8, 24, true, ""},
        {3, 8, 23, false, "is 3, which needs at least 24 bytes, but the file ends after 23 more bytes"},
        {-1, 8, 100, false, "is -1, which is negative"},
        {0x7fffffff, 12, 16, false, "is 2147483647"},
    };
    for (const Case& c : cases) {
        Bytes b;
        // The leading word moves the count to byte 4, which shows that the fault gives the count's
        // own offset.
        b.u32(0).i32(c.count).zeros(c.following);
        ByteReader in(b.data(), "f");
        in.readInt32("skip");
        std::size_t n = in.readCount("the point count", c.recordSize);
        EXPECT_EQ(in.ok(), c.accepted) << c.count;
        // A refused count comes back as 0, so a loop over it runs no rounds.
        EXPECT_EQ(n, c.accepted ? static_cast<std::size_t>(c.count) : 0u) << c.count;
        if (!c.accepted) {
            EXPECT_THAT(in.error(), HasSubstr("f: at byte 4, the point count "));
            EXPECT_THAT(in.error(), HasSubstr(c.fault));
        }
    }
}

TEST(DataByteReader, NamesAreLengthPrefixedAndBounded) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        bool accepted;
        const char* fault;
    };
    // The offset tells what was wrong: 0 for a bad length, 4 for characters that run out, and 5
    // for the zero byte, which follows the 4-byte length and the letter a.
    const Case cases[] = {
        {"empty-name", Bytes().name(""), true, ""},
        {"name-at-the-limit", Bytes().name("abcde"), true, ""},
        {"name-longer-than-allowed", Bytes().name("abcdef"), false, "at byte 0, the length of n is 6, longer than the 5"},
        {"negative-name-length", Bytes().i32(-1), false, "at byte 0, the length of n is -1, which is negative"},
        {"name-past-end", Bytes().i32(4).text("abc"), false, "at byte 4, n: asked for 4 bytes"},
        {"name-with-zero-byte", Bytes().i32(3).u8({'a', 0, 'b'}), false, "at byte 5, n holds a zero byte"},
    };
    for (const Case& c : cases) {
        ByteReader in(c.bytes.data(), "f");
        std::string name = in.readName("n", 5);
        EXPECT_EQ(in.ok(), c.accepted) << c.fixture;
        if (c.accepted) {
            // An accepted name uses up the whole input: its characters and the four bytes of
            // length.
            EXPECT_EQ(name.size() + 4, c.bytes.size()) << c.fixture;
        } else {
            EXPECT_THAT(in.error(), HasSubstr(c.fault)) << c.fixture;
        }
    }
}

TEST(DataByteReader, SeekingPastTheEndIsRefused) {
    Bytes b;
    b.zeros(10);
    ByteReader in(b.data(), "f");
    // Position 10 in a file of 10 bytes is the end itself and is allowed, as there is nothing to
    // read yet; 11 lies beyond it.
    in.seek(10, "the end");
    EXPECT_TRUE(in.ok());
    in.seek(11, "the pixel data");
    EXPECT_FALSE(in.ok());
    EXPECT_THAT(in.error(), HasSubstr("the pixel data is at byte 11, but the file ends after 10 bytes"));
}

}  // namespace
}  // namespace blixes
