#pragma once

#include <string>
#include <string_view>

namespace blixes {

// The Windows code pages the game's text files are written in: 1252 for the English texts, 1255 for the Hebrew.
enum class CodePage { Western1252, Hebrew1255 };

// The UTF-8 text in the code page's single bytes. Throws std::runtime_error naming the first character the code
// page cannot hold (or a broken UTF-8 sequence).
std::string encode(std::string_view utf8, CodePage page);

}  // namespace blixes
