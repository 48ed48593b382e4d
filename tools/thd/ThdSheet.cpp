/*
 * Writes a picture's frames as a row of equal cells in one PNG and reads such a sheet back.
 * Nothing but the image carries the layout: the reader gets the frame count from the red marks on
 * the top ruler, the cell width by dividing the sheet's width by that count, and the origin from
 * the marks of the first cell. Ruler size, mark colour and the order of colour bytes must
 * therefore stay the same in both directions.
 */
#include "thd/ThdSheet.h"

#include <cairo.h>

#include <stdexcept>

#include "drawing/SpriteStrip.h"

namespace blixes {
namespace {

constexpr int Ruler = 4;
constexpr std::uint32_t RulerColour = 0xff404040;  // ARGB
constexpr std::uint32_t MarkColour = 0xffff0000;

// Rows are found by the stride in bytes, as cairo may pad them, and only then is x added in whole
// pixels. There is no bounds check: x and y must lie inside the surface.
std::uint32_t* pixelAt(cairo_surface_t* s, int x, int y) {
    unsigned char* data = cairo_image_surface_get_data(s);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s)) +
           x;
}

}  // namespace

void writeThdSheet(const Picture& picture, const std::filesystem::path& png) {
    const FrameSize size = frameSizeOf(picture);
    const int cellW = size.width + Ruler, cellH = size.height + Ruler;
    // A picture without frames still gets one cell with rulers and marks, since the reader refuses
    // a sheet without marks; it reads back as one empty frame.
    const int frames = std::max(1, picture.frameCount());
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * frames, cellH);
    if (cairo_surface_status(sheet) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
    // Cairo wants a flush before its pixels are touched directly, and the matching mark_dirty
    // after the last change.
    cairo_surface_flush(sheet);
    for (int f = 0; f < frames; ++f) {
        const int left = f * cellW;
        for (int x = 0; x < cellW; ++x)
            for (int y = 0; y < Ruler; ++y) *pixelAt(sheet, left + x, y) = RulerColour;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < Ruler; ++x) *pixelAt(sheet, left + x, y) = RulerColour;
        // The marks replace ruler pixels, so they must be drawn after both bands.
        for (int y = 0; y < Ruler; ++y) *pixelAt(sheet, left + Ruler + size.originX, y) = MarkColour;
        for (int x = 0; x < Ruler; ++x) *pixelAt(sheet, left + x, Ruler + size.originY) = MarkColour;
        if (f >= picture.frameCount()) continue;
        for (const PicturePoint& p : picture.frames[static_cast<std::size_t>(f)].points) {
            // Points are relative to the origin: with originX 5, a point at x -5 lands in the
            // first column after the ruler.
            const std::uint32_t bgr = p.colour;
            // Picture colours hold red in the lowest byte, cairo's hold blue there, so the outer
            // two bytes swap: 0x112233 becomes 0xff332211.
            const std::uint32_t argb =
                0xff000000u | ((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff);
            *pixelAt(sheet, left + Ruler + size.originX + p.x, Ruler + size.originY + p.y) = argb;
        }
    }
    cairo_surface_mark_dirty(sheet);
    const auto status = cairo_surface_write_to_png(sheet, png.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + png.string());
}

Picture readThdSheet(const std::filesystem::path& png) {
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(sheet) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(sheet);
        throw std::runtime_error(png.string() + ": not a PNG picture that can be read");
    }
    // A PNG may load in another pixel format, so it is repainted into ARGB32, the one pixelAt
    // expects. The SOURCE operator copies alpha as it is instead of blending.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(sheet),
                                                       cairo_image_surface_get_height(sheet));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(sheet);
    cairo_surface_flush(argb);
    const int width = cairo_image_surface_get_width(argb), height = cairo_image_surface_get_height(argb);
    // Frees the surface before throwing, and never returns, so the code after a failed check can
    // rely on that check.
    auto fail = [&](const std::string& why) {
        cairo_surface_destroy(argb);
        throw std::runtime_error(png.string() + ": " + why);
    };
    if (height <= Ruler || width <= Ruler) fail("too small to hold a ruler band and a frame");
    // Each cell has one red mark on its top ruler.
    std::vector<int> marks;
    for (int x = 0; x < width; ++x)
        if (*pixelAt(argb, x, 0) == MarkColour) marks.push_back(x);
    // Equal cells need a width the count divides: 3 marks on 72 pixels give cells 24 wide, of
    // which 20 are frame.
    if (marks.empty() || width % static_cast<int>(marks.size()) != 0) fail("no ruler band with one origin mark per frame");
    const int frames = static_cast<int>(marks.size());
    const int cellW = width / frames;
    // All frames share one origin, so the first cell is enough: a mark at x 14 means originX 10.
    const int originX = marks[0] - Ruler;
    int originY = -1;
    for (int y = Ruler; y < height; ++y)
        if (*pixelAt(argb, 0, y) == MarkColour) originY = y - Ruler;
    if (originX < 0 || originY < 0) fail("the origin marks are missing");
    Picture picture;
    for (int f = 0; f < frames; ++f) {
        PictureFrame frame;
        const int left = f * cellW;
        for (int y = Ruler; y < height; ++y)
            for (int x = Ruler; x < cellW; ++x) {
                const std::uint32_t p = *pixelAt(argb, left + x, y);
                // Pixels less than half opaque count as background and give no point.
                if ((p >> 24) < 128) continue;
                const std::uint32_t bgr = ((p & 0xff) << 16) | (p & 0xff00) | ((p >> 16) & 0xff);
                frame.points.push_back(PicturePoint{static_cast<std::int16_t>(x - Ruler - originX),
                                                    static_cast<std::int16_t>(y - Ruler - originY), bgr});
            }
        picture.frames.push_back(std::move(frame));
    }
    cairo_surface_destroy(argb);
    return picture;
}

}  // namespace blixes
