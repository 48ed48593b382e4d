/*
 * Maps key codes to the text used by scripts and tools, and back. Both directions search the Named
 * table first and then work out digits, letters and function keys by arithmetic. Whatever has no
 * name is written as a decimal number.
 */
#include "platform/VirtualKeys.h"

#include <array>
#include <charconv>
#include <utility>

namespace blixes::vk {
namespace {

// Order matters for codes listed twice: name() takes the first match, so Return is written
// "Return", while "Enter" is only understood by parse(). Matching is case-sensitive.
constexpr std::array<std::pair<std::string_view, int>, 20> Named{{
    {"Back", Back},   {"Tab", Tab},       {"Return", Return}, {"Shift", Shift},   {"Control", Control},
    {"Alt", Menu},    {"Pause", Pause},   {"Escape", Escape}, {"Space", Space},   {"PageUp", Prior},
    {"PageDown", Next}, {"End", End},     {"Home", Home},     {"Left", Left},     {"Up", Up},
    {"Right", Right}, {"Down", Down},     {"Insert", Insert}, {"Delete", Delete}, {"Enter", Return},
}};

}  // namespace

std::string name(int code) {
    for (const auto& [text, value] : Named)
        if (value == code) return std::string(text);
    if (code >= Digit0 && code <= Digit0 + 9) return std::string(1, static_cast<char>(code));
    if (code >= LetterA && code <= LetterA + 25) return std::string(1, static_cast<char>(code));
    if (code >= F1 && code <= F1 + 11) return "F" + std::to_string(code - F1 + 1);
    return std::to_string(code);
}

std::optional<int> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (const auto& [name, value] : Named)
        if (name == text) return value;
    // A single digit is the digit key, so "7" gives 0x37 and not code 7.
    if (text.size() == 1) {
        char c = text[0];
        if (c >= 'A' && c <= 'Z') return LetterA + (c - 'A');
        if (c >= 'a' && c <= 'z') return LetterA + (c - 'a');
        if (c >= '0' && c <= '9') return Digit0 + (c - '0');
    }
    if ((text[0] == 'F' || text[0] == 'f') && text.size() <= 3) {
        int n = 0;
        auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), n);
        // The whole text must be used up: "F3" gives 0x72, while "F13" falls through and yields
        // nothing.
        if (ec == std::errc{} && end == text.data() + text.size() && n >= 1 && n <= 12) return F1 + n - 1;
    }
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec == std::errc{} && end == text.data() + text.size() && code > 0 && code < Count) return code;
    return std::nullopt;
}

}  // namespace blixes::vk
