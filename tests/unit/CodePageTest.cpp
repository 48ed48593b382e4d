/*
 * Checks the conversion of single-byte text in code pages 1252 and 1255 to UTF-8 and back. A table
 * pairs bytes with the UTF-8 that toUtf8 must give, a sweep over byte values sends each through
 * toUtf8 and back through fromUtf8, and a last table holds texts fromUtf8 must refuse. The two
 * directions treat bad input differently: toUtf8 puts U+FFFD in place of an undefined byte, while
 * fromUtf8 throws std::runtime_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/CodePage.h"

namespace blixes {
namespace {

constexpr CodePage Western = CodePage::Western1252, Hebrew = CodePage::Hebrew1255;

TEST(CodePage, TextsConvertToUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        CodePage page;
        std::string utf8;
    };
    // A \x escape swallows every hex digit after it, so a byte here must be followed by another
    // escape or by a character that is no hex digit. The text with a zero byte gives its length,
    // 5, because a plain literal would end at the zero.
    const Case cases[] = {
        {"plain ASCII stays", "res/Stage01/Stage01.vnt", Western, "res/Stage01/Stage01.vnt"},
        {"a Latin-1 letter", "caf\xe9.thd", Western, "café.thd"},
        {"the euro sign", "\x80", Western, "€"},
        {"the quotes and dashes of 0x91..0x97", "\x93Hi\x94 \x96 \x97", Western, "“Hi” – —"},
        {"the Latin letters with carons", "\x8a\x9a\x8e\x9e", Western, "ŠšŽž"},
        {"Y with diaeresis and y with diaeresis", "\x9f\xff", Western, "Ÿÿ"},
        {"the bytes 1252 leaves undefined", "\x81\x8d\x8f\x90\x9d", Western, "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"the Hebrew letters", "\xf9\xe5", Hebrew, "שו"},
        {"alef and tav, the ends of the alphabet", "\xe0\xfa", Hebrew, "את"},
        {"the shekel, times and divide", "\xa4\xaa\xba", Hebrew, "₪×÷"},
        {"a point, maqaf and sof pasuq", "\xc0\xce\xd3", Hebrew, "\u05B0\u05BE\u05C3"},
        {"geresh and gershayim", "\xd7\xd8", Hebrew, "\u05F3\u05F4"},
        {"the direction marks", "\xfd\xfe", Hebrew, "\u200E\u200F"},
        {"the signs both pages share", "\x80\x85\x99\xa9", Hebrew, "€…™©"},
        {"1252's Latin letters are undefined in 1255", "\x8a\x9c\x9f", Hebrew, "\uFFFD\uFFFD\uFFFD"},
        {"the bytes 1255 leaves undefined", "\xca\xd9\xdf\xfb\xfc\xff", Hebrew, "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a Latin-1 letter in 1255 is a Hebrew one", "caf\xe9", Hebrew, "cafי"},
        {"control bytes stay", std::string("a\0b\n\t", 5), Western, std::string("a\0b\n\t", 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toUtf8(c.bytes, c.page), c.utf8) << c.what;
}

// Every byte a page defines comes back from its UTF-8; the undefined ones, as U+FFFD, have no place to go back to.
TEST(CodePage, EveryDefinedByteComesBackFromItsUtf8) {
    for (CodePage page : {Western, Hebrew}) {
        // The sweep starts above the control characters, since fromUtf8 refuses some of them, such
        // as 0x01. The counter is an int because an unsigned char could never pass 0xFF to end the
        // loop.
        for (int b = 0x20; b <= 0xFF; ++b) {
            if (b == 0x7F) continue;
            const std::string byte(1, static_cast<char>(b));
            const std::string utf8 = toUtf8(byte, page);
            if (decodeByte(static_cast<unsigned char>(b), page) == U'\uFFFD')
                EXPECT_THROW(fromUtf8(utf8, page), std::runtime_error) << b;
            else
                EXPECT_EQ(fromUtf8(utf8, page), byte) << "byte " << b << " of " << static_cast<int>(page);
        }
    }
}

TEST(CodePage, TextsTheCodePageCannotHoldAreRefused) {
    struct Case {
        const char* what;
        std::string utf8;
        CodePage page;
    };
    // The last two cases are the halves of é, C3 A9 in UTF-8, each refused without the other.
    const Case cases[] = {
        {"a Hebrew letter in 1252", "ש", Western},
        {"a Latin letter with a caron in 1255", "Š", Hebrew},
        {"a character beyond the Basic Multilingual Plane", "\U0001F600", Western},
        {"a control character", "\x01", Western},
        {"a lead byte without its continuation", "caf\xc3", Western},
        {"a continuation byte alone", "\xa9", Western},
    };
    for (const Case& c : cases)
        EXPECT_THROW(fromUtf8(c.utf8, c.page), std::runtime_error) << c.what;
    // Newline and tab do go back, unlike the control character refused above.
    EXPECT_EQ(fromUtf8("café\n\t€", Western), "caf\xe9\n\t\x80");
    EXPECT_EQ(fromUtf8("שו ₪", Hebrew), "\xf9\xe5 \xa4");
}

}  // namespace
}  // namespace blixes
