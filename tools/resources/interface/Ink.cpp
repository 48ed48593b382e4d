/*
 * Turns paths and text into inked shapes on a cairo context. The fill helpers take the current
 * path, paint it and leave it empty, while limb() and letter() build their own. Outline widths
 * come in device pixels and are converted under the matrix in force at the call, so
 * transformations must be set before. Text is put in visual order both when measured and when
 * drawn, so that the two agree.
 */
#include "resources/interface/Ink.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace blixes::art {

double ink(cairo_t* cr, double px) {
    // A horizontal device vector is taken back through the matrix and its length measured, so
    // rotation and mirroring don't matter: at scale 3, 3 pixels become 1 unit.
    double dx = px, dy = 0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

namespace {

void strokeOutline(cairo_t* cr, double px) {
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, ink(cr, px));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void fillInked(cairo_t* cr, Rgb base, double px) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    // The gradient's end lies 45% across the box at the bottom, which tilts the light towards the
    // top left.
    cairo_pattern_t* light = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.45, y1);
    Rgb hi = shade(base, 0.35), lo = shade(base, -0.28);
    cairo_pattern_add_color_stop_rgb(light, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(light, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only the local one is dropped.
    cairo_pattern_destroy(light);
    if (px > 0) {
        strokeOutline(cr, px);
    } else {
        // Without an outline nothing has used up the preserved path, and it would leak into the
        // next shape.
        cairo_new_path(cr);
    }
}

void fillFlatInked(cairo_t* cr, Rgb base, double px) {
    setColour(cr, base);
    cairo_fill_preserve(cr);
    if (px > 0) {
        strokeOutline(cr, px);
    } else {
        cairo_new_path(cr);
    }
}

void limb(cairo_t* cr, const std::vector<Point>& joints, double thickness, Rgb colour, double px) {
    if (joints.empty()) return;
    // Each stroke consumes the path, so it is built anew for outline, colour and highlight.
    auto path = [&] {
        cairo_move_to(cr, joints[0].x, joints[0].y);
        for (std::size_t i = 1; i < joints.size(); ++i)
            cairo_line_to(cr, joints[i].x, joints[i].y);
        // A lone point needs a zero-length segment, or the round cap would draw nothing.
        if (joints.size() == 1) cairo_line_to(cr, joints[0].x, joints[0].y);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path();
    setColour(cr, palette::Outline);
    // The outline is a wider stroke underneath: thickness 4 with 2 pixels at scale 2 gives 6,
    // leaving 1 unit visible on both sides.
    cairo_set_line_width(cr, thickness + 2 * ink(cr, px));
    cairo_stroke(cr);
    path();
    setColour(cr, colour);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    // A thin highlight along the lit side keeps limbs round rather than flat.
    cairo_save(cr);
    cairo_translate(cr, -thickness * 0.18, -thickness * 0.18);
    path();
    setColour(cr, shade(colour, 0.3));
    cairo_set_line_width(cr, thickness * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Point reach(Point from, double angle, double length) {
    return Point{from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipsePath(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.06, alpha);
    cairo_fill(cr);
}

std::string visualOrder(std::string_view utf8) {
    std::vector<std::string_view> characters;
    bool hebrew = false;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t n = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // Keeps a sequence cut off at the end of the text from reaching past it.
        n = std::min(n, utf8.size() - i);
        if (lead == 0xd6 || lead == 0xd7) hebrew = true;  // U+0590..U+05FF
        characters.push_back(utf8.substr(i, n));
        i += n;
    }
    // Whole characters are reversed, not bytes, so each UTF-8 sequence stays intact.
    if (hebrew) std::reverse(characters.begin(), characters.end());
    std::string out;
    for (auto c : characters)
        out += c;
    return out;
}

namespace {

void selectFont(cairo_t* cr, const Lettering& font) {
    cairo_select_font_face(cr, font.family, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

}  // namespace

TextExtent measure(cairo_t* cr, const Lettering& font, std::string_view utf8) {
    // The font stays selected on the context, and centredTextPath() relies on that for its text
    // path.
    selectFont(cr, font);
    std::string shown = visualOrder(utf8);
    cairo_text_extents_t e;
    cairo_text_extents(cr, shown.c_str(), &e);
    return TextExtent{e.x_bearing, e.y_bearing, e.width, e.height, e.x_advance};
}

namespace {

// Adds the outline of the text to the path with its ink centred on cx and its baseline at y.
void centredTextPath(cairo_t* cr, const Lettering& font, std::string_view utf8, double cx, double baseline) {
    TextExtent e = measure(cr, font, utf8);
    std::string shown = visualOrder(utf8);
    // The bearing is taken off so that the ink, not the pen, is centred: width 40, left 2 and cx
    // 100 start the pen at 78 and the ink at 80.
    cairo_move_to(cr, cx - e.width / 2 - e.left, baseline);
    cairo_text_path(cr, shown.c_str());
}

}  // namespace

void letter(cairo_t* cr, const Lettering& font, std::string_view utf8, double cx, double baseline, Rgb top, Rgb bottom,
            double px, Rgb edge) {
    TextExtent e = measure(cr, font, utf8);
    centredTextPath(cr, font, utf8, cx, baseline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, edge);
    // Doubled because the fill painted afterwards covers the inner half of the stroke.
    cairo_set_line_width(cr, ink(cr, px) * 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline + e.top, 0, baseline + e.top + e.height);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void releaseFontCaches() {
    // cairo's cached fonts hold fontconfig patterns, so they go before fontconfig shuts down.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace blixes::art
