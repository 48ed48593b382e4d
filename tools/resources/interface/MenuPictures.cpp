#include <algorithm>
#include <cmath>

#include "game/dialogs/DialogTemplates.h"
#include "resources/art/Canvas.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"
#include "resources/interface/Scenery.h"

namespace blixes::art {
namespace {

constexpr Rgb PlankWood{0.62, 0.38, 0.20};
constexpr Rgb LitWood{0.98, 0.72, 0.26};

struct Words {
    const char* english;
    const char* hebrew;
};

Words wordsOf(MenuItem item) {
    switch (item) {
        case MenuItem::NewGame:
            return {"New Game", "משחק חדש"};
        case MenuItem::Password:
            return {"Password", "סיסמא"};
        case MenuItem::Options:
            return {"Options", "הגדרות"};
        case MenuItem::Exit:
            return {"Exit", "יציאה"};
    }
    return {"", ""};
}

// The outline of a signpost board pointing left: a pointed tip at the left, a rounded end at the right.
void boardPath(cairo_t* cr, double x, double y, double w, double h) {
    double tip = h * 0.42, r = h * 0.22;
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + tip, y);
    cairo_line_to(cr, x + w - r, y);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_line_to(cr, x + tip, y + h);
    cairo_close_path(cr);
}

void drawBoard(cairo_t* cr, double x, double y, double w, double h, bool lit) {
    const Rgb wood = lit ? LitWood : PlankWood;
    if (lit) {
        // A warm glow around the lit board.
        boardPath(cr, x - 2.5, y - 2.5, w + 5, h + 5);
        setColour(cr, palette::Cream);
        cairo_fill(cr);
    }
    boardPath(cr, x, y, w, h);
    fillInked(cr, wood, 2.5);
    // Wood grain: long gentle strokes along the board.
    cairo_save(cr);
    boardPath(cr, x + 3, y + 3, w - 6, h - 6);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        double gy = y + h * (0.22 + 0.19 * i);
        cairo_move_to(cr, x, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + 2.5 * std::sin(i * 1.7), x + w * 0.6, gy - 2.5, x + w, gy + 1.5);
        setColour(cr, shade(wood, -0.18));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // A bevel along the top edge, and two nails.
    cairo_move_to(cr, x + h * 0.42 + 2, y + 3.5);
    cairo_line_to(cr, x + w - h * 0.22, y + 3.5);
    setColour(cr, shade(wood, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double nx : {x + h * 0.62, x + w - h * 0.32}) {
        ellipsePath(cr, nx, y + h / 2, 3, 3);
        fillInked(cr, lit ? shade(palette::Stone, 0.3) : palette::Stone, 1.4);
    }
}

}  // namespace

MenuSign menuSign(MenuItem item, bool hebrew) {
    // The menu draws the items stepping right down the signpost; the boards end together near the screen's edge.
    // Each keeps within its row (the next item starts below it) and within the screen.
    switch (item) {
        case MenuItem::NewGame:
            return {517, 315, 274, 58};
        case MenuItem::Password:
            return {hebrew ? 518 : 540, 376, hebrew ? 274 : 252, 54};
        case MenuItem::Options:
            return {hebrew ? 517 : 560, 432, hebrew ? 274 : 232, 56};
        case MenuItem::Exit:
            return {hebrew ? 515 : 590, 492, hebrew ? 276 : 202, 49};
    }
    return {};
}

Picture menuButton(MenuItem item, bool hebrew) {
    const MenuSign sign = menuSign(item, hebrew);
    const Words words = wordsOf(item);
    const char* text = hebrew ? words.hebrew : words.english;
    std::vector<PictureFrame> frames;
    for (bool lit : {false, true}) {
        Canvas canvas(sign.width, sign.height);
        cairo_t* cr = canvas.cr();
        // The board keeps right of the dialogs that open over the menu (Sound Settings reaches furthest right), so
        // that their texts never lie over it; its picture's left part stays clear.
        const double inset = 3, left = std::max(inset, dialogArea(152).right + 4.0 - sign.x);
        const double w = sign.width - left - inset, h = sign.height - 2 * inset;
        drawBoard(cr, left, inset, w, h, lit);
        Lettering font{"Aharoni CLM", h * 0.6, true};
        while (font.size > 12 && measure(cr, font, text).width > w - h * 0.42 - 14)
            font.size -= 1;
        double cx = left + h * 0.42 / 2 + w / 2;
        double baseline = inset + h / 2 + font.size * 0.36;
        if (lit) {
            letter(cr, font, text, cx, baseline, Rgb{1, 1, 0.92}, palette::Cream, 3.2, shade(palette::Berry, -0.45));
        } else {
            letter(cr, font, text, cx, baseline, palette::Cream, shade(palette::Sun, -0.05), 3.0);
        }
        if (lit) {
            sparkle(cr, left + h * 0.42 + 8, inset + 6, 6, Rgb{1, 1, 0.9});
            sparkle(cr, sign.width - inset - 10, sign.height - inset - 7, 5, Rgb{1, 1, 0.9});
        }
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

Picture passwordLetters() {
    // Cream capitals with a dark edge, for the dark field of the password box. The menu measures a letter by its
    // rightmost point, so every letter starts at x 0; all share one baseline.
    std::vector<PictureFrame> frames;
    const Lettering font{"Aharoni CLM", 27, true};
    for (char c = 'A'; c <= 'Z'; ++c) {
        Canvas canvas(44, 30);
        cairo_t* cr = canvas.cr();
        std::string text(1, c);
        letter(cr, font, text, 22, 24, Rgb{1, 0.97, 0.85}, palette::Sun, 2.2);
        PictureFrame frame = canvas.toFrame();
        int minX = 1000;
        for (const auto& p : frame.points)
            minX = std::min<int>(minX, p.x);
        for (auto& p : frame.points)
            p.x = static_cast<std::int16_t>(p.x - minX);
        frames.push_back(std::move(frame));
    }
    return pictureOf(std::move(frames));
}

namespace {

constexpr int BoxW = 288, BoxH = 57;
// The field where the letters appear: they are drawn from x 546, y 565 to 590 on the screen.
constexpr double FieldX = 26, FieldY = 15, FieldW = 256, FieldH = 37;

// The plinth of the signpost: courses of stone around the field.
void stoneFrame(cairo_t* cr) {
    stoneLedge(cr, 2, 2, BoxW - 2, BoxH - 1, false);
    // A light lip around the field, as if it were cut into the stone.
    roundedRectPath(cr, FieldX - 4, FieldY - 4, FieldW + 8, FieldH + 8, 6);
    setColour(cr, shade(palette::Stone, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bricks(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    const double bh = h / 3, bw = 32;
    for (int row = 0; row < 3; ++row) {
        for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw) {
            double l = std::max(bx, x), r = std::min(bx + bw, x + w);
            if (r - l < 4) continue;
            roundedRectPath(cr, l + 0.8, y + row * bh + 0.8, r - l - 1.6, bh - 1.6, 2);
            double tint = std::fmod(bx * 0.37 + row * 0.21, 0.2) - 0.1;
            fillInked(cr, shade(colour, tint), 1.2);
        }
    }
}

}  // namespace

Picture passwordBox() {
    std::vector<PictureFrame> frames;
    for (bool bricked : {false, true}) {
        Canvas canvas(BoxW, BoxH);
        cairo_t* cr = canvas.cr();
        stoneFrame(cr);
        roundedRectPath(cr, FieldX - 2, FieldY - 2, FieldW + 4, FieldH + 4, 5);
        fillFlatInked(cr, palette::Outline, 1.5);
        if (bricked) {
            bricks(cr, FieldX, FieldY, FieldW, FieldH, shade(palette::Tangerine, -0.3));
            // A keyhole plate in the middle of the bricked-up slot.
            roundedRectPath(cr, FieldX + FieldW / 2 - 10, FieldY + 5, 20, FieldH - 10, 4);
            fillInked(cr, palette::Sun, 1.6);
            ellipsePath(cr, FieldX + FieldW / 2, FieldY + 14, 3.2, 3.2);
            cairo_move_to(cr, FieldX + FieldW / 2 - 2, FieldY + 15);
            cairo_line_to(cr, FieldX + FieldW / 2 + 2, FieldY + 15);
            cairo_line_to(cr, FieldX + FieldW / 2 + 3, FieldY + 25);
            cairo_line_to(cr, FieldX + FieldW / 2 - 3, FieldY + 25);
            cairo_close_path(cr);
            setColour(cr, palette::Outline);
            cairo_fill(cr);
        } else {
            // The open field: a dark slot with an inner shadow at its top.
            roundedRectPath(cr, FieldX, FieldY, FieldW, FieldH, 4);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, FieldY, 0, FieldY + FieldH);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.03, 0.02, 0.05);
            cairo_pattern_add_color_stop_rgb(g, 0.3, 0.10, 0.08, 0.16);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.12, 0.22);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // The screen's edge cuts the box on the right; its stones end there.
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

}  // namespace blixes::art
