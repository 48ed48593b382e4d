#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace blixes {

// The help files ("res/Help", "res/hebrewHelp") are records of a 32-bit little-endian byte count followed by that
// many bytes of code-page text; record k, counting from 1, is help item k. The game reads no more of an item than
// this.
inline constexpr std::size_t HelpItemMaxBytes = 1500;

// Help item k of the file, cut to HelpItemMaxBytes, or nothing when the file cannot be opened or ends before the
// item begins (an item the file cuts short gives the bytes it holds). The file is opened and closed for this one
// item; a file that did not open is never read.
std::optional<std::string> readHelpItem(const std::filesystem::path& path, int item);

// The credits file ("res/credits", "res/HebrewCredits"): one 32-bit little-endian byte count and that many bytes of
// code-page text whose lines are separated by line feeds. Nothing when the file cannot be opened or holds no count;
// a text the file cuts short gives the bytes it holds.
std::optional<std::string> readCreditsText(const std::filesystem::path& path);

}  // namespace blixes
