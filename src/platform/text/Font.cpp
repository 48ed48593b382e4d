/*
 * Finds an installed font for a requested face and weight, then measures and draws UTF-8 text that
 * may mix Hebrew and Latin. Opening a font asks fontconfig for a file and loads it with SDL_ttf at
 * the requested height. Measuring and drawing both cut the text into the same one-direction runs
 * and walk them from left to right, adding up the run widths, so a measured size matches the space
 * the drawing takes. Each run is rendered to a temporary surface whose alpha is blended into the
 * target. The direction is state kept in the shared font handle, so it must be set before each run
 * is sized or rendered.
 */
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "platform/Text.h"

namespace blixes {
namespace {

// Face names the game uses, as the fonts installed on Linux call them.
std::string linuxFaceName(const std::string& face) {
    if (face == "FrankRuehl") return "Frank Ruehl CLM";
    if (face == "MS Sans Serif") return "DejaVu Sans";
    return face;
}

// Each step is an upper bound, so a weight between two steps goes to the heavier one: 450 becomes
// medium, and everything above 600 is bold.
int fontconfigWeight(int weight) {
    if (weight <= 300) return FC_WEIGHT_LIGHT;
    if (weight <= 400) return FC_WEIGHT_REGULAR;
    if (weight <= 500) return FC_WEIGHT_MEDIUM;
    if (weight <= 600) return FC_WEIGHT_DEMIBOLD;
    return FC_WEIGHT_BOLD;
}

std::string findFontFile(const FontRequest& request) {
    // Static, so one lock serves all callers and the fontconfig calls below run one at a time.
    static std::mutex lock;
    std::scoped_lock guard(lock);
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    std::string family = linuxFaceName(request.face);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, fontconfigWeight(request.weight));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: they add the configured aliases and fill in
    // the properties left unset, which FcFontMatch relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // This returns the closest installed font, not necessarily the requested family, so a missing
    // face normally gives a substitute rather than an empty file name.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        // The path still belongs to the match, so it is copied into the string before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

bool hasHebrew(std::string_view utf8) {
    // U+0590..U+05FF are encoded with the lead bytes 0xD6 and 0xD7.
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        // Plain char may be signed, and then 0xD6 would be negative and never equal the constants.
        auto b = static_cast<unsigned char>(c);
        return b == 0xD6 || b == 0xD7;
    });
}

// The next character of UTF-8 text and its length in bytes; a broken sequence counts as one byte.
char32_t nextCharacter(std::string_view utf8, std::size_t at, std::size_t& length) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(utf8[at + i]); };
    const unsigned char lead = b(0);
    length = 1;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // An ASCII byte, a stray continuation byte, or a sequence cut off by the end of the text is
    // returned as it is, with length 1.
    if (more == 0 || at + static_cast<std::size_t>(more) >= utf8.size()) return lead;
    // The mask keeps the payload bits of the lead byte. For 0xD7 0x90, more is 1 and the mask
    // 0x1F, leaving 0x17; shifted by 6 and joined with 0x10 that gives U+05D0.
    char32_t c = lead & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        if ((b(static_cast<std::size_t>(i)) & 0xC0) != 0x80) return lead;
        c = (c << 6) | (b(static_cast<std::size_t>(i)) & 0x3F);
    }
    length = static_cast<std::size_t>(more) + 1;
    return c;
}

enum class Strength { LeftToRight, RightToLeft, Neutral };

Strength strengthOf(char32_t c) {
    if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) return Strength::RightToLeft;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return Strength::LeftToRight;
    // Accented Latin letters, without the multiplication sign 0xD7 and the division sign 0xF7 that
    // lie among them.
    if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return Strength::LeftToRight;
    return Strength::Neutral;
}

// A stretch of the text written in one direction.
struct DirectedRun {
    std::string text;
    bool rightToLeft;
};

// The text cut into runs of one direction, in the order they stand from left to right. Text without Hebrew is one
// left-to-right run. Text with Hebrew reads right to left, with its Latin words and numbers left to right inside it:
// a space or sign between two of them belongs to them, any other one to the Hebrew around it.
std::vector<DirectedRun> visualRuns(std::string_view utf8) {
    if (!hasHebrew(utf8)) return {DirectedRun{std::string(utf8), false}};
    struct Piece {
        std::size_t at, length;
        Strength strength;
    };
    std::vector<Piece> pieces;
    // The length is at least 1 even for broken bytes, so the loop always advances and the pieces
    // cover the text without gaps.
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        const char32_t c = nextCharacter(utf8, at, length);
        pieces.push_back(Piece{at, length, strengthOf(c)});
        at += length;
    }
    // Each neutral takes the direction of the strong characters on both sides when they agree, else the Hebrew's.
    std::vector<bool> rtl(pieces.size(), true);
    // The start and the end of the text count as Hebrew, so a neutral at either edge goes right to
    // left.
    Strength before = Strength::RightToLeft;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].strength != Strength::Neutral) {
            before = pieces[i].strength;
            rtl[i] = before == Strength::RightToLeft;
            continue;
        }
        Strength after = Strength::RightToLeft;
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[j].strength != Strength::Neutral) {
                after = pieces[j].strength;
                break;
            }
        // In Hebrew text containing "12 34", the space between the numbers has left-to-right
        // neighbours on both sides and stays in their run; the spaces next to Hebrew letters join
        // the Hebrew.
        rtl[i] = !(before == Strength::LeftToRight && after == Strength::LeftToRight);
    }
    std::vector<DirectedRun> runs;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (runs.empty() || runs.back().rightToLeft != rtl[i]) runs.push_back(DirectedRun{{}, rtl[i]});
        runs.back().text.append(utf8.substr(pieces[i].at, pieces[i].length));
    }
    // The first run read stands rightmost.
    std::reverse(runs.begin(), runs.end());
    return runs;
}

}  // namespace

// Owns the SDL_ttf handle; a null handle, as when opening fails, is skipped on destruction.
struct Font::Impl {
    TTF_Font* font = nullptr;
    int height = 0;
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::string file) : impl_(std::move(impl)), file_(std::move(file)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::open(const FontRequest& request) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    std::string file = findFontFile(request);
    auto impl = std::make_unique<Impl>();
    // A height of zero or below becomes 1, so SDL_ttf is never asked for an empty size.
    impl->height = std::max(1, request.height);
    if (!file.empty()) impl->font = TTF_OpenFont(file.c_str(), impl->height);
    // Reached both when no file was found and when the file could not be opened, so a Font that
    // exists always has a handle.
    if (!impl->font) throw std::runtime_error("no font found for \"" + request.face + "\"");
    return std::shared_ptr<Font>(new Font(std::move(impl), file));
}

int Font::height() const { return TTF_FontHeight(impl_->font); }

namespace {

void setDirection(TTF_Font* font, bool rightToLeft) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rightToLeft ? "Hebr" : "Latn");
}

// A run that cannot be measured counts as zero wide and zero high.
Point runExtent(TTF_Font* font, const DirectedRun& run) {
    int w = 0, h = 0;
    setDirection(font, run.rightToLeft);
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return Point{0, 0};
    return Point{w, h};
}

// Blends the rendered glyphs (ARGB, alpha as coverage) into the target with their top-left at (x, y).
void blendGlyphs(Surface& target, SDL_Surface* argb, int x, int y, Colour colour) {
    SDL_LockSurface(argb);
    // The ink comes from the colour argument; only the alpha of the rendered pixels is used.
    const Pixel ink = colour.pixel();
    for (int row = 0; row < argb->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= target.height()) continue;
        // The pitch is in bytes and may exceed the row's pixels, so the step is made on a byte
        // pointer before the cast.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        Pixel* dst = target.row(ty);
        for (int col = 0; col < argb->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= target.width()) continue;
            unsigned a = src[col] >> 24;
            if (a == 0) continue;
            if (a == 255) {
                dst[tx] = ink;
                continue;
            }
            Pixel under = dst[tx];
            auto mix = [&](int shift) {
                unsigned f = (ink >> shift) & 0xff, b = (under >> shift) & 0xff;
                // Adding 127 rounds to the nearest value. With ink 200, background 100 and alpha
                // 130 the sum is 38500, which gives 151 where plain division would give 150.
                return ((f * a + b * (255 - a) + 127) / 255) << shift;
            };
            dst[tx] = mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(argb);
}

}  // namespace

Point Font::extent(std::string_view utf8) const {
    // Empty text still has the height of a line, so it takes up vertical space in a layout.
    if (utf8.empty()) return Point{0, height()};
    Point size{0, 0};
    for (const DirectedRun& run : visualRuns(utf8)) {
        const Point part = runExtent(impl_->font, run);
        size.x += part.x;
        size.y = std::max(size.y, part.y);
    }
    if (size.y == 0) size.y = height();
    return size;
}

void Font::draw(Surface& target, int x, int y, std::string_view utf8, Colour colour) const {
    if (utf8.empty()) return;
    SDL_Color fg{static_cast<Uint8>(colour.red()), static_cast<Uint8>(colour.green()),
                 static_cast<Uint8>(colour.blue()), 255};
    for (const DirectedRun& run : visualRuns(utf8)) {
        // Measured apart from the rendering, so x moves on even when a run fails to render and
        // later runs keep their places.
        const int width = runExtent(impl_->font, run).x;
        setDirection(impl_->font, run.rightToLeft);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(impl_->font, run.text.c_str(), fg);
        if (glyphs) {
            // blendGlyphs reads alpha from the top eight bits of each pixel, which this format
            // guarantees.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (argb) {
                blendGlyphs(target, argb, x, y, colour);
                SDL_FreeSurface(argb);
            }
        }
        x += width;
    }
}

void drawTextInBox(Surface& target, const Font& font, const Rect& box, std::string_view utf8, Colour colour,
                   TextAlign align) {
    Point size = font.extent(utf8);
    int x = box.left;
    // In a box 100 wide starting at 10, text 40 wide starts at 40. Text 140 wide starts at -10,
    // overhanging both sides equally; drawing is clipped to the target surface, not to the box.
    if (align == TextAlign::Centre) x = box.left + (box.width() - size.x) / 2;
    if (align == TextAlign::Right) x = box.right - size.x;
    int y = box.top + (box.height() - size.y) / 2;
    font.draw(target, x, y, utf8, colour);
}

}  // namespace blixes
