/*
 * Turns UTF-8 text into single bytes of code page 1252 or 1255. The encoder decodes one character
 * at a time, checks its byte pattern, and asks the mapping function for its byte; a result of -1
 * there becomes an exception that names the character, so nothing is dropped or replaced silently.
 */
#include "resources/texts/CodePages.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace blixes {
namespace {

// The characters of 0x80..0x9F that both code pages share (1252 adds the Latin letters with carons and the
// ligatures, which 1255 lacks).
struct Special {
    char32_t code;
    unsigned char byte;
    bool hebrewToo;
};
constexpr Special Specials[] = {
    {U'\u20AC', 0x80, true},  {U'\u201A', 0x82, true},  {U'\u0192', 0x83, true},  {U'\u201E', 0x84, true},
    {U'\u2026', 0x85, true},  {U'\u2020', 0x86, true},  {U'\u2021', 0x87, true},  {U'\u02C6', 0x88, true},
    {U'\u2030', 0x89, true},  {U'\u0160', 0x8A, false}, {U'\u2039', 0x8B, true},  {U'\u0152', 0x8C, false},
    {U'\u017D', 0x8E, false}, {U'\u2018', 0x91, true},  {U'\u2019', 0x92, true},  {U'\u201C', 0x93, true},
    {U'\u201D', 0x94, true},  {U'\u2022', 0x95, true},  {U'\u2013', 0x96, true},  {U'\u2014', 0x97, true},
    {U'\u02DC', 0x98, true},  {U'\u2122', 0x99, true},  {U'\u0161', 0x9A, false}, {U'\u203A', 0x9B, true},
    {U'\u0153', 0x9C, false}, {U'\u017E', 0x9E, false}, {U'\u0178', 0x9F, false},
};

int toByte(char32_t c, CodePage page) {
    // Line feed and tab are the only control characters let through; a carriage return matches no
    // rule below and ends as -1.
    if (c == U'\n' || c == U'\t' || (c >= 0x20 && c < 0x7F)) return static_cast<int>(c);
    for (const Special& s : Specials)
        if (s.code == c && (page == CodePage::Western1252 || s.hebrewToo)) return s.byte;
    // From 0xA0 up, 1252 bytes equal the code points. Lower ones must have matched the table
    // above.
    if (page == CodePage::Western1252) return c >= 0xA0 && c <= 0xFF ? static_cast<int>(c) : -1;
    // Code page 1255: the Hebrew letters, the points and the Hebrew punctuation, the shekel sign, the marks.
    if (c >= 0x05D0 && c <= 0x05EA) return static_cast<int>(c - 0x05D0 + 0xE0);
    if (c >= 0x05B0 && c <= 0x05B9) return static_cast<int>(c - 0x05B0 + 0xC0);
    // Split from the range before it because U+05BA has no byte here: U+05B9 gives 0xC9, U+05BB
    // gives 0xCB.
    if (c >= 0x05BB && c <= 0x05C3) return static_cast<int>(c - 0x05BB + 0xCB);
    if (c >= 0x05F0 && c <= 0x05F4) return static_cast<int>(c - 0x05F0 + 0xD4);
    if (c == 0x20AA) return 0xA4;
    if (c == 0x00D7) return 0xAA;
    if (c == 0x00F7) return 0xBA;
    if (c == 0x200E) return 0xFD;
    if (c == 0x200F) return 0xFE;
    // The three excluded positions are taken by the shekel, multiplication and division signs
    // above, so U+00A4 itself is refused.
    if (c >= 0xA0 && c <= 0xBF && c != 0xA4 && c != 0xAA && c != 0xBA) return static_cast<int>(c);
    return -1;
}

}  // namespace

std::string encode(std::string_view utf8, CodePage page) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) throw std::runtime_error("broken UTF-8 at byte " + std::to_string(i));
        // The shift leaves just the lead byte's payload bits: five for n = 2, four for 3, three
        // for 4. For D7 90, 0x17 shifted by six and joined with 0x10 gives U+05D0, which 1255
        // stores as 0xE0.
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
