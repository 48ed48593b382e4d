/*
 * Paints the three 800 x 600 backdrops, each on its own Canvas that is turned into a Bitmap at the
 * end. Every screen is built from back to front: sky, hills and plants, then the figures' shadows,
 * the figures and the lettering or props. The menu and the credits share duskLandscape and differ
 * in horizon and foreground. Scattered details take their numbers from one Dice per screen, passed
 * by reference, so an added, removed or reordered draw changes all scattered details after it on
 * that screen.
 */
#include <cmath>
#include <cstdint>

#include "resources/art/Canvas.h"
#include "resources/interface/Heroes.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"
#include "resources/interface/Scenery.h"

namespace blixes::art {
namespace {

constexpr int ScreenW = 800, ScreenH = 600;
constexpr Rgb PostWood{0.55, 0.34, 0.18};

// A small fixed-seed generator: the same stars and tufts on every build.
struct Dice {
    // Must start non-zero: shifts and exclusive-ors of 0 give 0 for ever, and every draw would
    // then be the same.
    std::uint32_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 24 bits divided by 2 to the 24th give a value from 0 up to, but not including,
        // 1.
        return (state & 0xffffff) / double(0x1000000);
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

// "The Blixes" in bouncing letters: each letter tilts and rises a little along a gentle arc.
void title(cairo_t* cr, double cx, double baseline, double size, double arc) {
    const std::string text = "The Blixes";
    const Lettering font{"Aharoni CLM", size, true};
    // The width of the whole text centres it on cx and scales the arc. It is measured in one
    // piece, while the letters below advance one at a time.
    double total = measure(cr, font, text).advance;
    double x = cx - total / 2;
    // Draw every letter's dark edge first, then the fills, so that neighbours never cut into each other.
    for (int pass = 0; pass < 3; ++pass) {
        double pen = x;
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::string one(1, text[i]);
            // cairo_text_path uses the font selected on the context, and measure is the call here
            // that receives the font, so it has to come before the path.
            TextExtent e = measure(cr, font, one);
            // Position along the title, from about -1 at the left end to 1 at the right, taken at
            // the letter's middle.
            double t = (pen + e.advance / 2 - cx) / (total / 2);
            // The arc is full at the centre and gone at the ends. With arc 22 a letter at t 0.5
            // rises 16.5, and the sine adds or takes up to 5 percent of the size.
            double lift = arc * (1 - t * t) + size * 0.05 * std::sin(i * 2.1);
            double tilt = 0.08 * std::sin(i * 1.7 + 0.5) - t * 0.06;
            cairo_save(cr);
            // The origin moves to the middle of the letter's foot, so the tilt turns each letter
            // about that point and the coordinates below are relative to it.
            cairo_translate(cr, pen + e.advance / 2, baseline - lift);
            cairo_rotate(cr, tilt);
            cairo_move_to(cr, -e.advance / 2, 0);
            cairo_text_path(cr, one.c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            if (pass == 0) {
                cairo_translate(cr, size * 0.04, size * 0.06);
                setColour(cr, shade(palette::Outline, 0.05));
                cairo_set_line_width(cr, size * 0.22);
                cairo_stroke(cr);
            } else if (pass == 1) {
                setColour(cr, palette::Outline);
                // A stroke straddles the letter's edge, so half of this width, 0.07 of the size,
                // shows outside once the fill covers the inner half.
                cairo_set_line_width(cr, size * 0.14);
                cairo_stroke(cr);
            } else {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, -size * 0.75, 0, 0);
                // Indexes 0 to 2 are the word "The", which gets the paler gradient; the rest of
                // the title goes from light sun to tangerine.
                Rgb top = i < 3 ? palette::Cream : shade(palette::Sun, 0.25);
                Rgb bottom = i < 3 ? palette::Sun : palette::Tangerine;
                cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
                cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
                cairo_set_source(cr, g);
                // The path is kept because it becomes the clip for the highlight. That clip lasts
                // until the cairo_restore below, so it cannot affect the next letter.
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(g);
                // A glossy highlight inside the upper part of each letter.
                cairo_clip(cr);
                cairo_rectangle(cr, -e.advance, -size, e.advance * 2, size * 0.3);
                setColour(cr, Rgb{1, 1, 1}, 0.35);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            pen += e.advance;
        }
    }
}

void stars(cairo_t* cr, Dice& dice, double x0, double y0, double x1, double y1, int count) {
    for (int i = 0; i < count; ++i) {
        // Separate declarators fix the order of the draws. Inside one call's argument list the
        // compiler could choose the order, and the picture could differ between builds.
        double x = dice.between(x0, x1), y = dice.between(y0, y1);
        double r = dice.between(0.8, 2.0);
        // Round stars fade from full strength at y0 to 0.3 at y1, towards the brighter horizon. y1
        // must differ from y0.
        double fade = 1 - (y - y0) / (y1 - y0) * 0.7;
        // About one star in eight becomes a twinkle, which keeps full strength. The draw is made
        // for every star, so each uses four numbers whichever shape it gets.
        if (dice.next() < 0.12) {
            sparkle(cr, x, y, r * 3.2, Rgb{1, 0.97, 0.85});
        } else {
            ellipsePath(cr, x, y, r, r);
            setColour(cr, Rgb{1, 0.96, 0.86}, fade);
            cairo_fill(cr);
        }
    }
}

void grassTufts(cairo_t* cr, Dice& dice, double x0, double x1, double yTop, double yBottom, Rgb colour, int count) {
    for (int i = 0; i < count; ++i) {
        double x = dice.between(x0, x1), y = dice.between(yTop, yBottom);
        double h = dice.between(5, 11);
        // Three blades on one base 9 pixels wide, the middle one the tallest at h and its
        // neighbours at 0.7 and 0.6 of it.
        cairo_move_to(cr, x - 4, y);
        cairo_line_to(cr, x - 2.5, y - h * 0.7);
        cairo_line_to(cr, x - 1, y - 1);
        cairo_line_to(cr, x + 0.5, y - h);
        cairo_line_to(cr, x + 2, y - 1);
        cairo_line_to(cr, x + 3.5, y - h * 0.6);
        cairo_line_to(cr, x + 5, y);
        cairo_close_path(cr);
        setColour(cr, shade(colour, dice.between(-0.1, 0.15)));
        cairo_fill(cr);
    }
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        // Petal centres lie at r and petals have a radius of 0.75 r, so a flower reaches 1.75 r
        // from its middle: 7 pixels for r 4. The middle goes on last to cover where the petals
        // meet.
        double a = i * 2 * M_PI / 5;
        ellipsePath(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, r * 0.75);
        fillInked(cr, petals, 1.2);
    }
    ellipsePath(cr, x, y, r * 0.6, r * 0.6);
    fillInked(cr, palette::Sun, 1.0);
}

// The dusk landscape shared by the menu and the credits: a starry sky over hills and a dark foreground.
void duskLandscape(cairo_t* cr, Dice& dice, double horizon) {
    // The sky ends 40 below the horizon because the far hill's ridge dips to horizon + 10 + 22. A
    // shorter sky would leave an unpainted gap in the dips.
    verticalGradient(cr, 0, 0, ScreenW, horizon + 40,
                     {Rgb{0.08, 0.07, 0.20}, Rgb{0.20, 0.13, 0.34}, Rgb{0.55, 0.25, 0.38}, Rgb{0.96, 0.55, 0.30}});
    stars(cr, dice, 0, 0, ScreenW, horizon - 120, 140);
    // The setting sun, half behind the far hills.
    for (int ring = 3; ring >= 1; --ring) {
        // The widest ring is painted first and the smaller ones over it, with radii 148, 122 and
        // 96. Their strengths of 0.24, 0.16 and 0.08 add up, so the glow grows towards the sun.
        ellipsePath(cr, 330, horizon - 10, 70 + ring * 26, 70 + ring * 26);
        setColour(cr, palette::Sun, 0.08 * ring);
        cairo_fill(cr);
    }
    ellipsePath(cr, 330, horizon - 10, 62, 62);
    setColour(cr, shade(palette::Sun, 0.2));
    cairo_fill(cr);
    cloud(cr, 140, horizon - 150, 150, Rgb{0.62, 0.36, 0.50});
    cloud(cr, 560, horizon - 190, 190, Rgb{0.50, 0.30, 0.48});
    // The hills follow the sun and the clouds so that they cover the sun's lower part. Both reach
    // the bottom of the screen, leaving no gap for the foreground to fill.
    hill(cr, 0, ScreenW, horizon + 10, 22, 1.6, 0.6, ScreenH, Rgb{0.36, 0.22, 0.40}, 0);
    hill(cr, 0, ScreenW, horizon + 55, 26, 1.1, 2.4, ScreenH, Rgb{0.20, 0.32, 0.24}, 0);
}

}  // namespace

Bitmap menuBackground() {
    Canvas canvas(ScreenW, ScreenH);
    cairo_t* cr = canvas.cr();
    Dice dice{0x5eed1u};
    duskLandscape(cr, dice, 360);
    // The knoll where the three Blixes stand, looking towards the signpost.
    hill(cr, -40, 520, 470, 26, 0.5, 0.2, ScreenH, Rgb{0.26, 0.44, 0.24}, 2.5);
    grassTufts(cr, dice, 0, 500, 462, 560, Rgb{0.30, 0.52, 0.26}, 70);
    for (auto [fx, fy] : {std::pair{60.0, 492.0}, {210.0, 470.0}, {455.0, 500.0}, {300.0, 520.0}})
        flower(cr, fx, fy, 4, palette::Rose);
    // The dark foreground keeps the bottom left quiet for the version line.
    hill(cr, -20, 820, 560, 12, 1.3, 1.0, ScreenH + 5, Rgb{0.10, 0.13, 0.12}, 0);
    grassTufts(cr, dice, 0, 800, 556, 600, Rgb{0.11, 0.15, 0.12}, 90);

    // The three stand left of the column where Define Keys writes the keys' names.
    groundShadow(cr, 120, 478, 34, 6);
    groundShadow(cr, 235, 476, 52, 8);
    groundShadow(cr, 345, 480, 38, 6);
    Pose cheer;
    cheer.frontArm = 1.15;
    cheer.backArm = -1.15;
    cheer.elbow = -0.2;
    cheer.face = Face::Grin;
    drawLittleBlix(cr, 120, 480, 1.9, cheer);
    Pose proud;
    proud.face = Face::Smile;
    proud.headUp = 8;
    drawMrBlix(cr, 235, 478, 1.9, proud);
    Pose ready;
    ready.frontArm = 0.9;
    ready.elbow = 0.9;
    ready.stickTurn = -0.6;
    ready.face = Face::Smile;
    drawZureva(cr, 345, 482, 1.9, ready);

    title(cr, 260, 150, 92, 22);
    // The motto stands at the foot of the screen, below every dialog that opens over the menu.
    Lettering sub{"Aharoni CLM", 22, true};
    // Comes after the dark foreground and its tufts, which would otherwise be painted over the
    // words.
    letter(cr, sub, "Three friends, one way out", 320, 590, palette::Cream, shade(palette::Rose, 0.2), 2.4);

    // The signpost the menu's boards are nailed to, with its lantern, standing on the stone of the password box.
    const double postX = 748;
    // The post runs from y 268 to 568, past both ends of the boards, which menuSign places from
    // 315 to 541. It therefore shows above the first and below the last.
    roundedRectPath(cr, postX - 11, 268, 22, 300, 4);
    fillInked(cr, shade(PostWood, -0.2), 2.5);
    // Eight grain strokes, the last from 549 to 567, just inside the foot of the post.
    for (double gy = 290; gy < 560; gy += 37) {
        cairo_move_to(cr, postX - 5, gy);
        cairo_line_to(cr, postX - 4, gy + 18);
        setColour(cr, shade(PostWood, -0.4));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, postX - 16, 258, 32, 12, 4);
    fillInked(cr, shade(palette::Stone, -0.25), 2.2);
    // The glow is laid before the lantern, widest ring first, and shares its centre at y 232 with
    // the flame drawn last.
    for (int ring = 4; ring >= 1; --ring) {
        ellipsePath(cr, postX, 232, 18 + ring * 9, 18 + ring * 9);
        setColour(cr, palette::Sun, 0.07 * ring);
        cairo_fill(cr);
    }
    roundedRectPath(cr, postX - 12, 214, 24, 34, 6);
    fillInked(cr, shade(palette::Sun, 0.25), 2.2);
    cairo_move_to(cr, postX - 16, 216);
    cairo_line_to(cr, postX, 202);
    cairo_line_to(cr, postX + 16, 216);
    cairo_close_path(cr);
    fillInked(cr, shade(palette::Stone, -0.3), 2.2);
    ellipsePath(cr, postX, 232, 5, 8);
    setColour(cr, palette::Tangerine);
    cairo_fill(cr);
    return canvas.toBitmap();
}

Bitmap splashScreen() {
    Canvas canvas(ScreenW, ScreenH);
    cairo_t* cr = canvas.cr();
    Dice dice{0xb11e5u};
    // The sky stops at 440, below the lowest dip of the first hill's ridge at 405 + 26 = 431.
    verticalGradient(cr, 0, 0, ScreenW, 440, {Rgb{0.36, 0.62, 0.88}, Rgb{0.58, 0.80, 0.95}, Rgb{0.98, 0.90, 0.74}});
    // The sun with its soft rays.
    for (int i = 0; i < 16; ++i) {
        // Sixteen wedges 22.5 degrees apart, each about 8 degrees wide. The move to the sun's
        // centre before the arc makes each a wedge; the discs, clouds and hills painted later
        // cover parts of them.
        double a = i * M_PI / 8 + 0.1;
        cairo_move_to(cr, 660, 110);
        cairo_arc(cr, 660, 110, 420, a - 0.07, a + 0.07);
        cairo_close_path(cr);
        setColour(cr, Rgb{1, 0.97, 0.80}, 0.25);
        cairo_fill(cr);
    }
    ellipsePath(cr, 660, 110, 58, 58);
    setColour(cr, Rgb{1, 0.93, 0.62});
    cairo_fill(cr);
    ellipsePath(cr, 660, 110, 46, 46);
    setColour(cr, shade(palette::Sun, 0.35));
    cairo_fill(cr);
    cloud(cr, 130, 250, 170, Rgb{1, 1, 1});
    cloud(cr, 520, 300, 130, Rgb{1, 0.98, 0.95});
    cloud(cr, 760, 235, 110, Rgb{1, 0.98, 0.95});
    hill(cr, 0, ScreenW, 405, 26, 1.4, 0.8, ScreenH, Rgb{0.50, 0.70, 0.42}, 0);
    hill(cr, 0, ScreenW, 450, 30, 0.9, 2.8, ScreenH, Rgb{0.42, 0.66, 0.30}, 2.5);
    grassTufts(cr, dice, 0, 800, 440, 600, Rgb{0.36, 0.60, 0.26}, 160);
    const Rgb petals[3] = {palette::Sun, palette::Rose, palette::Cream};
    for (int i = 0; i < 16; ++i) {
        // Drawn in this fixed order and before the heroes, who thus stand in front of any flower
        // that lands behind them. The petals' colours go round in turn and use no draw.
        double fx = dice.between(20, 780), fy = dice.between(470, 590), r = dice.between(3.5, 5);
        flower(cr, fx, fy, r, petals[i % 3]);
    }

    // The three heroes, big: Little Blix hopping with joy, Mr Blix beaming with his head up, Zureva with his stick.
    groundShadow(cr, 228, 548, 55, 9);
    groundShadow(cr, 400, 552, 90, 12);
    groundShadow(cr, 578, 550, 62, 10);
    Pose cheer;
    cheer.frontArm = 1.2;
    cheer.backArm = -1.2;
    cheer.elbow = -0.25;
    cheer.face = Face::Grin;
    cheer.tuck = 0.2;
    drawLittleBlix(cr, 228, 540, 3.0, cheer);
    Pose beam;
    beam.face = Face::Grin;
    beam.headUp = 14;
    beam.frontArm = 1.9;
    beam.backArm = -1.9;
    beam.elbow = 0.6;
    drawMrBlix(cr, 400, 556, 3.0, beam);
    Pose hero;
    hero.facing = -1;
    hero.frontArm = 1.25;
    hero.elbow = 0.35;
    hero.face = Face::Grin;
    hero.backArm = -0.3;
    drawZureva(cr, 578, 554, 3.0, hero);
    title(cr, 400, 150, 118, 30);
    return canvas.toBitmap();
}

Bitmap creditsBackground() {
    Canvas canvas(ScreenW, ScreenH);
    cairo_t* cr = canvas.cr();
    Dice dice{0xc4ed17u};
    duskLandscape(cr, dice, 420);
    hill(cr, -40, 840, 500, 20, 0.9, 1.2, ScreenH, Rgb{0.26, 0.44, 0.24}, 2.5);
    // Tufts begin at x 480, a little inside the board's right edge at 498. The board is painted
    // later and covers the ones that overlap it.
    grassTufts(cr, dice, 480, 800, 495, 600, Rgb{0.30, 0.52, 0.26}, 50);
    hill(cr, -20, 820, 578, 8, 1.6, 0.3, ScreenH + 5, Rgb{0.12, 0.16, 0.14}, 0);
    // The board the credits scroll over: a plain dark slate inside a wooden frame, the text's whole run kept clear.
    roundedRectPath(cr, 172, 72, 326, 466, 14);
    fillInked(cr, shade(palette::Cocoa, -0.1), 3);
    roundedRectPath(cr, 184, 84, 302, 442, 8);
    fillFlatInked(cr, Rgb{0.09, 0.08, 0.14}, 2.5);
    for (auto [nx, ny] : {std::pair{180.0, 80.0}, {490.0, 80.0}, {180.0, 530.0}, {490.0, 530.0}}) {
        ellipsePath(cr, nx, ny, 4, 4);
        fillInked(cr, palette::Sun, 1.4);
    }
    Lettering head{"Aharoni CLM", 40, true};
    // 335 is the middle of the board, halfway between 172 and 498.
    letter(cr, head, "Credits", 335, 56, palette::Cream, palette::Sun, 3);
    // The three Blixes say goodbye from the hill.
    Pose wave;
    wave.facing = -1;
    wave.frontArm = 1.15;
    wave.backArm = -1.15;
    wave.elbow = -0.2;
    wave.face = Face::Grin;
    groundShadow(cr, 560, 538, 30, 6);
    groundShadow(cr, 650, 536, 46, 7);
    groundShadow(cr, 748, 540, 34, 6);
    drawLittleBlix(cr, 560, 540, 1.7, wave);
    // A copy of the first pose, so facing, face and back arm carry over. A change made to wave
    // above this line reaches all three figures, unless the copy sets that field again.
    Pose bow = wave;
    bow.frontArm = 2.2;
    bow.headUp = 20;
    drawMrBlix(cr, 650, 538, 1.7, bow);
    Pose stick = wave;
    stick.frontArm = 1.25;
    stick.elbow = 0.35;
    drawZureva(cr, 748, 542, 1.7, stick);
    // Both twinkles stand in the strip left of the board, which starts at x 172.
    sparkle(cr, 90, 470, 10, palette::Cream);
    sparkle(cr, 120, 380, 6, palette::Cream);
    return canvas.toBitmap();
}

}  // namespace blixes::art
