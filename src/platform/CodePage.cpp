/*
 * Converts text between single-byte code pages and UTF-8, one character at a time. decodeByte is
 * the one definition of both mappings: toUtf8 passes its result to appendUtf8, and fromUtf8 goes
 * the other way through toByte, which searches decodeByte's results for a match. A change to the
 * table or the ranges therefore affects both directions. The functions share no mutable state.
 */
#include "platform/CodePage.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace blixes {
namespace {

constexpr char32_t Undefined = U'\uFFFD';

// 0x80..0x9F of code page 1252. Code page 1255 has the same characters there but for the Latin letters with
// carons, the ligatures and Y with diaeresis (0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F), which it leaves undefined.
constexpr std::array<char32_t, 32> Western80 = {
    U'\u20AC', Undefined, U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', Undefined, U'\u017D', Undefined,
    Undefined, U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', Undefined, U'\u017E', U'\u0178',
};

bool latinOnly(unsigned char byte) {
    return byte == 0x8A || byte == 0x8C || byte == 0x8E || byte == 0x9A || byte == 0x9C || byte == 0x9E || byte == 0x9F;
}

// 0xA0..0xFF of code page 1255: Latin-1's signs but for the shekel, times and divide; the Hebrew points, the
// punctuation and ligatures, the letters, and the direction marks.
char32_t hebrewHigh(unsigned char byte) {
    // These three signs differ from Latin-1, so they must be tested before the range below, which
    // returns the byte itself as the code point.
    if (byte == 0xA4) return U'\u20AA';
    if (byte == 0xAA) return U'\u00D7';
    if (byte == 0xBA) return U'\u00F7';
    if (byte <= 0xBF) return byte;
    // Each range maps by its offset from the first byte: 0xFA in the letters gives U+05D0 + 26 =
    // U+05EA. Bytes in the gaps, such as 0xCA, fall through to Undefined.
    if (byte <= 0xC9) return U'\u05B0' + (byte - 0xC0);
    if (byte >= 0xCB && byte <= 0xD3) return U'\u05BB' + (byte - 0xCB);
    if (byte >= 0xD4 && byte <= 0xD8) return U'\u05F0' + (byte - 0xD4);
    if (byte >= 0xE0 && byte <= 0xFA) return U'\u05D0' + (byte - 0xE0);
    if (byte == 0xFD) return U'\u200E';
    if (byte == 0xFE) return U'\u200F';
    return Undefined;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+05D0 becomes 0xD7 0x90: the top five bits, 0x17, then the low six, 0x10.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Every character of the two code pages lies in the Basic Multilingual Plane.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

int toByte(char32_t c, CodePage page) {
    if (c == U'\n' || c == U'\t' || (c >= 0x20 && c < 0x7F)) return static_cast<int>(c);
    // Without this test the search below would match U+FFFD to the first undefined byte, 0x81.
    if (c == Undefined) return -1;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (decodeByte(static_cast<unsigned char>(byte), page) == c) return byte;
    return -1;
}

}  // namespace

char32_t decodeByte(unsigned char byte, CodePage page) {
    if (byte < 0x80) return byte;
    if (byte < 0xA0) {
        // Must precede the lookup, since the shared table holds code page 1252's letters at these
        // positions.
        if (page == CodePage::Hebrew1255 && latinOnly(byte)) return Undefined;
        return Western80[byte - 0x80];
    }
    return page == CodePage::Western1252 ? char32_t{byte} : hebrewHigh(byte);
}

std::string toUtf8(std::string_view text, CodePage page) {
    std::string out;
    // Only a minimum: a byte from 0x80 up grows to two or three.
    out.reserve(text.size());
    for (char c : text)
        appendUtf8(out, decodeByte(static_cast<unsigned char>(c), page));
    return out;
}

std::string fromUtf8(std::string_view utf8, CodePage page) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) throw std::runtime_error("broken UTF-8 at byte " + std::to_string(i));
        // The mask keeps the lead's payload bits: for n = 2 it is 0x1F, so 0xD7 gives 0x17, and
        // the continuation 0x90 then makes 0x5D0.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) throw std::runtime_error("broken UTF-8 at byte " + std::to_string(i));
            c = (c << 6) | (cont & 0x3F);
        }
        int byte = toByte(c, page);
        if (byte < 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            throw std::runtime_error(std::string("the character ") + code + " (\"" + std::string(utf8.substr(i, n)) +
                                     "\") has no place in code page " +
                                     (page == CodePage::Western1252 ? "1252" : "1255"));
        }
        out.push_back(static_cast<char>(byte));
        i += n;
    }
    return out;
}

}  // namespace blixes
