/*
 * Turns a virtual key code into the name shown for a key binding. Named keys are matched first,
 * then letters and digits by range, and any other code gives an empty string. Shift, Ctrl, Insert
 * and the digits read the same in both languages.
 */
#include "game/dialogs/DialogTexts.h"

#include "platform/VirtualKeys.h"

namespace blixes {
namespace {

// The Hebrew letter on each of A..Z of the standard Israeli keyboard.
constexpr std::array<const char*, 26> HebrewLetters = {"ש", "נ", "ב", "ג", "ק", "כ", "ע", "י", "ן", "ח", "ל", "ך", "צ",
                                                       "מ", "ם", "פ", "/", "ר", "ד", "א", "ו", "ה", "w", "ס", "ט", "ז"};

}  // namespace

std::string keyName(int virtualKey, bool hebrew) {
    switch (virtualKey) {
        case vk::Shift:
            return "Shift";
        case vk::Control:
            return "Ctrl";
        case vk::Space:
            return hebrew ? "מקש רווח " : "Space";
        case vk::Left:
            return hebrew ? "חץ שמאלה" : "Left Arrow";
        case vk::Up:
            return hebrew ? "חץ למעלה" : "Up Arrow";
        case vk::Right:
            return hebrew ? "חץ ימינה" : "Right Arrow";
        case vk::Down:
            return hebrew ? "חץ למטה" : "Down Arrow";
        case vk::Insert:
            return "Insert";
        default:
            break;
    }
    // Letter and digit codes equal their ASCII characters, so the code itself serves as the
    // English name. In Hebrew it becomes a table index: LetterA + 1 gives entry 1, "נ", where
    // English gives "B".
    if (virtualKey >= vk::LetterA && virtualKey < vk::LetterA + 26) {
        if (hebrew) return HebrewLetters[static_cast<std::size_t>(virtualKey - vk::LetterA)];
        return std::string(1, static_cast<char>(virtualKey));
    }
    if (virtualKey >= vk::Digit0 && virtualKey < vk::Digit0 + 10) return std::string(1, static_cast<char>(virtualKey));
    return "";
}

}  // namespace blixes
