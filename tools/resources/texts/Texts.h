#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/TextPages.h"
#include "resources/ResWriter.h"

namespace blixes {

// The help pages and the credits: "res/Help" and "res/hebrewHelp" (items 1 to 84), "res/credits" and
// "res/HebrewCredits", built from the editable sources in SRC/texts/.
void buildTexts(const std::filesystem::path& source, const ResWriter& res);

// The game's help files hold 84 items, each at most 1500 bytes.
inline constexpr int HelpItemCount = 84;
inline constexpr std::size_t HelpItemLimit = HelpItemMaxBytes;

// The items of a help source: lines "number: text"; blank lines and lines starting with '#' are skipped.
// Every item 1..84 must be given exactly once. Throws std::runtime_error naming the file and line.
std::vector<std::string> readHelpSource(const std::filesystem::path& path);

}  // namespace blixes
