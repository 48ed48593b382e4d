/*
 * Finds installed fonts with fontconfig, and measures and draws UTF-8 text with SDL_ttf.
 * Font::open turns a request into a font file and opens it at the wanted height, or throws. extent
 * and draw both choose the writing direction from the text itself, so a measured size fits what is
 * drawn. draw has SDL_ttf render the glyphs and blends them into the target surface pixel by
 * pixel; drawTextInBox joins the two to align text in a rectangle.
 */
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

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

// Weights are rounded up to the next named step: 350 becomes regular and 700 bold.
int fontconfigWeight(int weight) {
    if (weight <= 300) return FC_WEIGHT_LIGHT;
    if (weight <= 400) return FC_WEIGHT_REGULAR;
    if (weight <= 500) return FC_WEIGHT_MEDIUM;
    if (weight <= 600) return FC_WEIGHT_DEMIBOLD;
    return FC_WEIGHT_BOLD;
}

std::string findFontFile(const FontRequest& request) {
    // Shared by all callers, so that one thread at a time works with fontconfig here.
    static std::mutex lock;
    std::scoped_lock guard(lock);
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    std::string family = linuxFaceName(request.face);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, fontconfigWeight(request.weight));
    // A bitmap font has fixed sizes, while the file found here is opened at whatever height was
    // requested.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: they add the configured aliases and fill in
    // the values left open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        // The path belongs to the match, so it is copied before the match is destroyed.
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
        // Continuation bytes lie in 0x80..0xBF, so a byte with one of these values can be nothing
        // but a lead byte.
        auto b = static_cast<unsigned char>(c);
        return b == 0xD6 || b == 0xD7;
    });
}

}  // namespace

// Owns the SDL_ttf font and closes it when the last holder of the Font lets go.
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
    impl->height = std::max(1, request.height);
    // An empty file name leaves the font null, so the check below covers both a failed search and
    // a failed opening.
    if (!file.empty()) impl->font = TTF_OpenFont(file.c_str(), impl->height);
    if (!impl->font) throw std::runtime_error("no font found for \"" + request.face + "\"");
    return std::shared_ptr<Font>(new Font(std::move(impl), file));
}

int Font::height() const { return TTF_FontHeight(impl_->font); }

Point Font::extent(std::string_view utf8) const {
    // Empty text still has the height of a line, so layouts keep their spacing; text that cannot
    // be measured is treated alike.
    if (utf8.empty()) return Point{0, height()};
    // A string_view need not end in a zero byte, which SDL_ttf expects.
    std::string text(utf8);
    int w = 0, h = 0;
    // The direction stays set in the font between calls, so it is chosen anew for each text.
    TTF_SetFontDirection(impl_->font, hasHebrew(utf8) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    if (TTF_SizeUTF8(impl_->font, text.c_str(), &w, &h) != 0) return Point{0, height()};
    return Point{w, h};
}

void Font::draw(Surface& target, int x, int y, std::string_view utf8, Colour colour) const {
    if (utf8.empty()) return;
    std::string text(utf8);
    bool rtl = hasHebrew(utf8);
    TTF_SetFontDirection(impl_->font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(impl_->font, rtl ? "Hebr" : "Latn");
    SDL_Color fg{static_cast<Uint8>(colour.red()), static_cast<Uint8>(colour.green()),
                 static_cast<Uint8>(colour.blue()), 255};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(impl_->font, text.c_str(), fg);
    if (!glyphs) return;
    // A known pixel layout puts the coverage of a glyph in the top byte, where the loop reads it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) return;
    SDL_LockSurface(argb);
    const Pixel ink = colour.pixel();
    for (int row = 0; row < argb->h; ++row) {
        int ty = y + row;
        // Rows and columns outside the target are skipped, so text may stick out on any side.
        if (ty < 0 || ty >= target.height()) continue;
        // Rows are stepped by the pitch in bytes, which may be more than the width times four.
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
                // Adding 127 rounds to the nearest value: ink 255 over 0 at coverage 128 gives
                // (32640 + 127) / 255 = 128.
                return ((f * a + b * (255 - a) + 127) / 255) << shift;
            };
            dst[tx] = mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

void drawTextInBox(Surface& target, const Font& font, const Rect& box, std::string_view utf8, Colour colour,
                   TextAlign align) {
    Point size = font.extent(utf8);
    int x = box.left;
    // Text 40 wide in a box 100 wide starts 30 from the left; wider text sticks out on both sides.
    if (align == TextAlign::Centre) x = box.left + (box.width() - size.x) / 2;
    if (align == TextAlign::Right) x = box.right - size.x;
    int y = box.top + (box.height() - size.y) / 2;
    font.draw(target, x, y, utf8, colour);
}

}  // namespace blixes
