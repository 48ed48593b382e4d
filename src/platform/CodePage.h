#pragma once

#include <string>
#include <string_view>

namespace blixes {

// The Windows code pages the game's texts are written in: 1252 for the English build, 1255 for the Hebrew one.
// The game's own texts, its data files' texts and the file names its stage files give are bytes of one of them.
enum class CodePage { Western1252, Hebrew1255 };

// The character a byte of the code page stands for; U+FFFD for a byte the code page leaves undefined.
char32_t decodeByte(unsigned char byte, CodePage page);

// The text's bytes as UTF-8, for whatever takes UTF-8 (the state dump, the window system). Every byte converts.
std::string toUtf8(std::string_view text, CodePage page);

// The UTF-8 text in the code page's single bytes. Only the printable characters, the newline and the tab have a
// place. Throws std::runtime_error naming the first character the code page cannot hold (or a broken UTF-8
// sequence).
std::string fromUtf8(std::string_view utf8, CodePage page);

}  // namespace blixes
