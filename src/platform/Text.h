#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace blixes {

class Surface;

// A font as the game asks for it: a face name, a character height in pixels and a weight.
struct FontRequest {
    std::string face;
    int height = 0;   // character height in pixels (the magnitude of the game's negative heights)
    int weight = 400;
};

// A loaded font. The face is found through fontconfig; "FrankRuehl" resolves to Frank Ruehl CLM.
class Font {
public:
    // Never fails: an unknown face gives fontconfig's closest match.
    static std::shared_ptr<Font> open(const FontRequest& request);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& file() const { return file_; }
    int height() const;

    // Size of the text's box in pixels.
    Point extent(std::string_view utf8) const;
    // Draws text (UTF-8) with its box's top-left at (x, y); right-to-left scripts are shaped as such.
    void draw(Surface& target, int x, int y, std::string_view utf8, Colour colour) const;

    struct Impl;

private:
    explicit Font(std::unique_ptr<Impl> impl, std::string file);
    std::unique_ptr<Impl> impl_;
    std::string file_;
};

enum class TextAlign { Left, Centre, Right };

// Draws text inside a box, vertically centred, aligned as asked.
void drawTextInBox(Surface& target, const Font& font, const Rect& box, std::string_view utf8, Colour colour,
                   TextAlign align);

}  // namespace blixes
