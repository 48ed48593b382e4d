/*
 * Draws the pictures of things that stand or move in a Stage, such as doors, bridges, notes and
 * lamps, frame by frame with cairo. Control enters at drawStagePicture, which picks a painter by
 * the order's style and falls back to findStagePainting. Most painters hand a lambda to framesOf,
 * which supplies the drawing context and the frame number; note and appleItem build their own
 * canvases because their two frames differ in size. Nothing is kept between calls, so a picture
 * depends on its order alone. Within a frame the order of painting is the depth, with later shapes
 * covering earlier ones.
 */
#include "resources/stages/StageArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "resources/art/Canvas.h"
#include "resources/interface/Heroes.h"
#include "resources/interface/Ink.h"
#include "resources/interface/Scenery.h"
#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {
namespace {

using namespace art;

// Colour parts run from 0 to 1. These three are shared by the painters below, which lighten or
// darken them with shade instead of naming new colours.
constexpr Rgb Wood{0.74, 0.52, 0.30};
constexpr Rgb DarkWood{0.55, 0.35, 0.21};
constexpr Rgb Iron{0.46, 0.46, 0.52};

// A lever on a stone base, thrown left (frame 0) or right (frame 1).
Picture lever(int w, int h) {
    // The arm is painted before the base, so the stone covers its lower end and the arm seems to
    // come out of a slot. The sun-coloured bolt goes on last and marks the pivot.
    return framesOf(2, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, baseTop = h - 11.0;
        // The angle is in radians from upright. A negative one gives a negative sine, so the knob
        // lands left of cx; the cosine is the same for both frames, so the knob keeps its height.
        const double angle = f == 0 ? -0.45 : 0.45;
        // The arm uses the height left over after 17 pixels, up to 21: an extent 30 high gives an
        // arm of 13, and from 38 upwards it stays at 21.
        const double length = std::min(h - 17.0, 21.0);
        Point pivot{cx, baseTop + 1};
        Point knob{cx + std::sin(angle) * length, pivot.y - std::cos(angle) * length};
        limb(cr, {pivot, knob}, 3.4, Iron, 1.5);
        ellipsePath(cr, knob.x, knob.y, 4.4, 4.4);
        fillInked(cr, f == 0 ? palette::Berry : palette::Leaf, 1.5);
        cairo_move_to(cr, cx - w * 0.38, h - 1.5);
        cairo_line_to(cr, cx - w * 0.3, baseTop);
        cairo_curve_to(cr, cx - 6, baseTop - 6, cx + 6, baseTop - 6, cx + w * 0.3, baseTop);
        cairo_line_to(cr, cx + w * 0.38, h - 1.5);
        cairo_close_path(cr);
        fillInked(cr, shade(palette::Stone, -0.05), 1.8);
        ellipsePath(cr, cx, baseTop + 1, 2.6, 2.6);
        fillInked(cr, palette::Sun, 1.0);
    });
}

// The parts of a note's order once read out of its JSON options. An empty illustration means that
// the text gets the full width of the parchment.
struct NoteText {
    std::string title;
    std::vector<std::string> lines;
    std::string illustration;
};

// Paints a small scene with x as its middle and ground as the line the feet stand on. The kinds
// "jump", "head" and "throw" have their own scenes; every other word gives the three heroes side
// by side, so a misspelt kind raises no error.
void noteIllustration(cairo_t* cr, const std::string& kind, double x, double ground) {
    Pose stand;
    stand.face = Face::Grin;
    if (kind == "jump") {
        Pose air;
        air.tuck = 0.8;
        air.frontArm = 1.8;
        air.backArm = -1.6;
        air.elbow = -0.4;
        air.face = Face::Grin;
        dottedPath(cr, {{x - 40, ground - 10}, {x - 10, ground - 92}, {x + 40, ground - 70}}, palette::Tangerine);
        drawLittleBlix(cr, x, ground - 40, 1.0, air);
    } else if (kind == "head") {
        // The neck's length is used twice, to raise the head and to find its top through
        // mrBlixHeadTop. Both must get the same value, or the little hero would float above the
        // head or sink into it.
        const double neck = 28;
        Pose raised;
        raised.headUp = neck;
        raised.frontArm = 0.9;
        raised.backArm = -0.9;
        raised.face = Face::Grin;
        drawMrBlix(cr, x, ground, 0.9, raised);
        Pose reach;
        reach.frontArm = 2.1;
        reach.backArm = -0.6;
        reach.face = Face::Grin;
        reach.lookY = -0.5;
        // The head's top is multiplied by 0.9 because Mr. Blix was drawn at that scale; changing
        // one scale means changing the other.
        drawLittleBlix(cr, x + 2, ground - mrBlixHeadTop(neck) * 0.9, 0.75, reach);
    } else if (kind == "throw") {
        Pose thrower;
        thrower.frontArm = 2.1;
        thrower.elbow = -0.25;
        thrower.backArm = -0.9;
        thrower.lean = 0.12;
        // The stick is taken out of the hand because it is drawn on its own further on, in flight
        // along the dotted path. Otherwise the scene would show two.
        thrower.stick = false;
        thrower.face = Face::Grin;
        dottedPath(cr, {{x + 10, ground - 96}, {x + 46, ground - 118}, {x + 70, ground - 112}}, palette::Tangerine);
        drawStick(cr, x + 52, ground - 116, 1.0, 0.6);
        drawZureva(cr, x - 16, ground, 1.05, thrower);
    } else {
        // Both poses begin as copies of stand, so they share its grin and differ only in the front
        // arm.
        Pose mr = stand;
        mr.frontArm = 0.5;
        drawMrBlix(cr, x - 4, ground, 0.95, mr);
        Pose little = stand;
        little.frontArm = 1.6;
        drawLittleBlix(cr, x - 58, ground, 0.95, little);
        drawZureva(cr, x + 52, ground, 0.95, stand);
    }
}

// A help note: a signpost in the Stage (frame 0) and the parchment shown full screen (frame 1).
Picture note(const PictureOrder& order) {
    // The title and the lines are required, since at throws when a key is absent. The illustration
    // is looked up with contains first and may be left out.
    NoteText text;
    text.title = order.options.at("title").get<std::string>();
    for (const auto& line : order.options.at("lines"))
        text.lines.push_back(line.get<std::string>());
    if (order.options.contains("illustration")) text.illustration = order.options.at("illustration").get<std::string>();

    // Frame 0 has the order's size and frame 1 a fixed size of its own, which is why the frames
    // are collected by hand here and not made by framesOf.
    std::vector<PictureFrame> frames;
    {
        const int w = order.width, h = order.height;
        Canvas canvas(w, h);
        cairo_t* cr = canvas.cr();
        // The post goes first and starts at 0.45 of the height, while the board reaches down to a
        // little over 0.55, so the board hides the post's top end.
        roundedRectPath(cr, w / 2.0 - 2.5, h * 0.45, 5, h * 0.55 - 1, 2);
        fillInked(cr, DarkWood, 1.6);
        roundedRectPath(cr, 2, 2, w - 4, h * 0.55, 5);
        fillInked(cr, Rgb{0.90, 0.74, 0.46}, 2);
        const Lettering mark{"Aharoni CLM", h * 0.42, true};
        letter(cr, mark, "?", w / 2.0, 2 + h * 0.46, palette::Sun, palette::Tangerine, 2.0);
        frames.push_back(canvas.toFrame());
    }
    // The parchment is centred in the 800 x 500 view: its top-left corner lies left of and above the point where
    // the game puts the frame's origin.
    const int pw = 560, ph = 320;
    // The parchment's corner belongs at (800 - 560) / 2 = 120 and (500 - 320) / 2 = 90 in the
    // view. With the game's point at 150, 100 the origin therefore lies 30 pixels right of and 10
    // below that corner. A new parchment size moves the origin by itself.
    const int originX = NoteScreenX - (800 - pw) / 2, originY = NoteScreenY - (500 - ph) / 2;
    {
        Canvas canvas(pw, ph);
        cairo_t* cr = canvas.cr();
        roundedRectPath(cr, 6, 8, pw - 12, ph - 14, 18);
        cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, pw * 0.4, ph);
        cairo_pattern_add_color_stop_rgb(paper, 0, 1.0, 0.97, 0.88);
        cairo_pattern_add_color_stop_rgb(paper, 1, 0.93, 0.84, 0.66);
        cairo_set_source(cr, paper);
        // The preserving fill keeps the parchment's path for the outline that follows. The pattern
        // can be destroyed in between because cairo holds its own reference to the current source.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(paper);
        outline(cr, 3);
        roundedRectPath(cr, 18, 20, pw - 36, ph - 38, 12);
        setColour(cr, shade(palette::Tangerine, -0.1), 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The title shrinks until it fits between the parchment's borders.
        Lettering title{"Aharoni CLM", 34, true};
        // The title may be 560 - 70 = 490 pixels wide. Its size drops from 34 by one at a time and
        // goes no lower than 18.
        while (title.size > 18 && measure(cr, title, text.title).width > pw - 70)
            title.size -= 1;
        letter(cr, title, text.title, pw / 2.0, 66, palette::Sun, palette::Tangerine, 3.0);
        // Without an illustration the text runs from 44 to 520, which is 476 pixels. With one it
        // starts at 196, right of the scene centred on 104, and has 324 pixels left.
        double left = 44;
        const double right = pw - 40;
        if (!text.illustration.empty()) {
            noteIllustration(cr, text.illustration, 104, ph - 40);
            left = 196;
        }
        // The face and size are selected after the title is lettered and before any line is
        // measured, so the measured width is that of the text as it is shown.
        cairo_select_font_face(cr, "Aharoni CLM", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 19);
        double y = 110;
        for (const std::string& line : text.lines) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            // The advance is used and not the ink's width, as it says where the pen ends up. A
            // line that is too long stops the build of the picture with its text and both widths
            // in the message, instead of running over the border.
            if (left + e.x_advance > right) {
                throw std::runtime_error("note picture \"" + order.name + "\": the line \"" + line + "\" is " +
                                         std::to_string(static_cast<int>(e.x_advance)) + " pixels, the note has " +
                                         std::to_string(static_cast<int>(right - left)));
            }
            // Lines stand at 110, 138, 166, 194, 222 and 250. A seventh would stand at 278, past
            // the limit of 262, and throws, which keeps the text clear of the closing hint at 290.
            if (y > ph - 58) throw std::runtime_error("note picture \"" + order.name + "\" has too many lines");
            cairo_move_to(cr, left, y);
            setColour(cr, shade(palette::Cocoa, -0.35));
            cairo_show_text(cr, line.c_str());
            y += 28;
        }
        // Which keys put the note away, under the text.
        cairo_select_font_face(cr, "Aharoni CLM", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 15);
        cairo_text_extents_t e;
        cairo_text_extents(cr, NoteCloseHint, &e);
        // Starting one advance left of the right margin sets the hint flush right. It has to be
        // measured after the change to italic and size 15.
        cairo_move_to(cr, right - e.x_advance, ph - 30);
        setColour(cr, shade(palette::Tangerine, -0.35));
        cairo_show_text(cr, NoteCloseHint);
        frames.push_back(canvas.toFrame(originX, originY));
    }
    return pictureOf(std::move(frames));
}

// A studded plank door in a stone lintel. Frame 0 is closed; frame k slides the door up into the lintel, leaving
// as much of it as the door script's cells still hold.
Picture door(const PictureOrder& order) {
    // The width and height are the closed door's extent. The option "opens" defaults to "up", and
    // any word but "down" counts as up.
    const int w = order.width, h = order.height;
    const bool down = order.options.value("opens", std::string("up")) == "down";
    const int rows = std::max(1, h / 10);
    // Gives the part of the door still showing in frame k, from 0 to 1. A door 60 high has 6 rows:
    // frame 1 shows 4/6, frame 2 shows 3/6, and from frame 4 on it stays at 1/6, so a strip
    // remains under the lintel. With "down" frame 1 shows a tenth and frame 9 nine tenths.
    auto shown = [&](int k) {
        if (k == 0) return 1.0;
        if (down) return k / 10.0;
        return std::max(1.0, static_cast<double>(rows - 1 - k)) / rows;
    };
    return framesOf(10, w, h, [&](cairo_t* cr, int k) {
        const double lintel = 9;
        const double panel = h - lintel;
        // The hidden part becomes an upward shift. At 60 high the panel is 51, so with 4/6 showing
        // the door is drawn 17 pixels higher.
        const double lift = panel * (1 - shown(k));
        cairo_save(cr);
        // The clip is set before the shift, so it stays in place while the door moves. It begins
        // one pixel above the lintel's lower edge and cuts off whatever has slid up past it.
        cairo_rectangle(cr, 0, lintel - 1, w, h);
        cairo_clip(cr);
        cairo_translate(cr, 0, -lift);
        roundedRectPath(cr, 1.5, lintel - 2, w - 3, panel + 0.5, 2);
        fillInked(cr, Wood, 1.8);
        for (double px = 1.5 + 9; px < w - 4; px += 9) {
            cairo_move_to(cr, px, lintel + 1);
            cairo_line_to(cr, px, h - 3);
            setColour(cr, shade(Wood, -0.4));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // The bands sit at fixed parts of the panel's height, so doors of different heights keep
        // the same look. They are painted after the plank seams and cover them.
        for (double band : {0.22, 0.55, 0.86}) {
            double by = lintel + panel * band;
            roundedRectPath(cr, 0.5, by - 3, w - 1, 6, 2);
            fillInked(cr, Iron, 1.3);
            for (double sx = 5; sx < w - 3; sx += 8) {
                ellipsePath(cr, sx, by, 1.3, 1.3);
                setColour(cr, shade(Iron, 0.5));
                cairo_fill(cr);
            }
        }
        roundedRectPath(cr, 0.5, h - 5, w - 1, 4.5, 1.5);
        fillInked(cr, shade(Iron, -0.2), 1.3);
        // Restoring drops both the clip and the shift. The lintel needs that: it lies above the
        // clip, must not move with the door, and is painted last to cover the cut edge.
        cairo_restore(cr);
        roundedRectPath(cr, 0, 0, w, lintel + 1, 3);
        fillInked(cr, palette::Stone, 2);
        ellipsePath(cr, w / 2.0, lintel / 2 + 0.5, 2, 2);
        setColour(cr, palette::Sun);
        cairo_fill(cr);
    });
}

// A plank bridge laid from one side: frame k lacks k tenths of its length.
Picture bridge(const PictureOrder& order) {
    // The option "from" names the side where the bridge is anchored. It defaults to "left", and
    // any word but "right" counts as left.
    const int w = order.width;
    const bool fromRight = order.options.value("from", std::string("left")) == "right";
    return framesOf(
        10, w, order.height,
        [&](cairo_t* cr, int k) {
            // For a bridge 100 wide, frame 0 is 100 long and frame 3 is 70. Anchored on the right,
            // frame 3 starts at x = 30 and so still touches the right bank.
            const double length = w * (10 - k) / 10.0;
            const double x0 = fromRight ? w - length : 0;
            cairo_save(cr);
            // The whole bridge is drawn in every frame and merely clipped, so the planks keep
            // their places as it grows or shrinks. The 6 extra pixels match the 6 passed to
            // framesOf; the beam reaches down to y = 13 and would be cut off in a cell 10 high.
            cairo_rectangle(cr, x0, 0, length, order.height + 6);
            cairo_clip(cr);
            roundedRectPath(cr, 1, 8, w - 2, 5, 2);
            fillInked(cr, DarkWood, 1.4);
            for (int plank = 0; plank * 10 < w; ++plank) {
                double px = plank * 10.0;
                roundedRectPath(cr, px + 0.8, 0.8, 8.4, 8.5, 1.5);
                fillInked(cr, shade(Wood, plank % 2 ? -0.08 : 0.04), 1.3);
                ellipsePath(cr, px + 5, 4.5, 0.9, 0.9);
                setColour(cr, shade(Iron, -0.3));
                cairo_fill(cr);
            }
            cairo_restore(cr);
        },
        6);
}

Picture barricade(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        // There is about one stake to every 10 pixels, but at least two. The stakes are then
        // stretched to fill the width exactly: 25 pixels give 2 stakes of 12.5 each.
        const int logs = std::max(2, w / 10);
        const double lw = static_cast<double>(w) / logs;
        for (int i = 0; i < logs; ++i) {
            // Every second stake is 5 pixels shorter, which gives the row its uneven top.
            double x = i * lw, top = 1 + (i % 2) * 5;
            cairo_move_to(cr, x + 0.8, h - 0.5);
            cairo_line_to(cr, x + 0.8, top + 7);
            cairo_line_to(cr, x + lw / 2, top);
            cairo_line_to(cr, x + lw - 0.8, top + 7);
            cairo_line_to(cr, x + lw - 0.8, h - 0.5);
            cairo_close_path(cr);
            fillInked(cr, shade(DarkWood, i % 2 ? 0.08 : -0.02), 1.6);
        }
        // Two crossed braces and the ropes that bind the stakes.
        for (int brace = 0; brace < 2; ++brace) {
            // The braces start at 0.25 and 0.65 of the height and drop by 0.28 of it, so the lower
            // cross ends at 0.93 and stays inside the extent.
            double y0 = h * (0.25 + brace * 0.4), y1 = y0 + h * 0.28;
            limb(cr, {{2, y0}, {w - 2.0, y1}}, 4.5, Wood, 1.4);
            limb(cr, {{w - 2.0, y0}, {2, y1}}, 4.5, Wood, 1.4);
        }
        for (double band : {0.16, 0.9}) {
            roundedRectPath(cr, 0.5, h * band - 2.5, w - 1, 5, 2);
            fillInked(cr, Rgb{0.84, 0.74, 0.50}, 1.2);
        }
    });
}

Picture raft(const PictureOrder& order) {
    const int w = order.width;
    return framesOf(
        1, w, order.height,
        [&](cairo_t* cr, int) {
            // The beam underneath and the ropes reach down to y = 13, whatever the order's height.
            // The 5 given to framesOf after the lambda leaves room for them below a raft 10 high.
            roundedRectPath(cr, 1.5, 5, w - 3, 8, 4);
            fillInked(cr, shade(DarkWood, -0.1), 1.6);
            roundedRectPath(cr, 0.8, 0.8, w - 1.6, 8.5, 4.2);
            fillInked(cr, Wood, 1.7);
            for (double x = 6; x < w - 4; x += 11) {
                cairo_move_to(cr, x, 3);
                cairo_curve_to(cr, x + 2, 2.2, x + 4, 2.2, x + 6, 3);
                setColour(cr, shade(Wood, -0.35));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            for (double x : {8.0, w - 10.0}) {
                roundedRectPath(cr, x, 0, 3, 13, 1.2);
                fillInked(cr, Rgb{0.86, 0.76, 0.52}, 1.0);
            }
        },
        5);
}

// A mill wheel; one cycle of its frames turns it by one paddle's spacing, so the loop is seamless.
Picture waterwheel(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 3;
        const int paddles = 8;
        // With 8 paddles the spacing is 45 degrees. Four frames turn the wheel by 0, 11.25, 22.5
        // and 33.75 degrees; the next step would be 45, which looks just like frame 0.
        const double turn = f * (2 * M_PI / paddles) / count;
        for (int i = 0; i < paddles; ++i) {
            double a = turn + i * 2 * M_PI / paddles;
            limb(cr, {{cx, cy}, {cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86}}, 3, DarkWood, 1.2);
        }
        // Both circles go into one path, and the even-odd rule leaves the inner one unfilled, so
        // the spokes show through the rim. The winding rule is put back at once because the fill
        // rule stays in the context for later shapes.
        ellipsePath(cr, cx, cy, r * 0.86, r * 0.86);
        ellipsePath(cr, cx, cy, r * 0.74, r * 0.74);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillInked(cr, Wood, 1.6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        for (int i = 0; i < paddles; ++i) {
            double a = turn + i * 2 * M_PI / paddles;
            // Each paddle is drawn upright at the origin and then carried to its place on the rim
            // by the shift and the turn. Saving and restoring keeps these from adding up from
            // paddle to paddle.
            cairo_save(cr);
            cairo_translate(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86);
            cairo_rotate(cr, a);
            roundedRectPath(cr, -1, -6, r * 0.22, 12, 1.5);
            fillInked(cr, shade(Wood, 0.1), 1.4);
            cairo_restore(cr);
        }
        ellipsePath(cr, cx, cy, r * 0.16, r * 0.16);
        fillInked(cr, Iron, 1.4);
    });
}

// A little windmill whose four sails turn a quarter turn over the frames.
Picture windmill(const PictureOrder& order) {
    const int w = order.width, h = order.height, count = order.frames();
    return framesOf(count, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, hubY = h * 0.36;
        cairo_move_to(cr, cx - w * 0.26, h - 1);
        cairo_line_to(cr, cx - w * 0.17, hubY + 4);
        cairo_line_to(cr, cx + w * 0.17, hubY + 4);
        cairo_line_to(cr, cx + w * 0.26, h - 1);
        cairo_close_path(cr);
        fillInked(cr, palette::Cream, 2);
        roundedRectPath(cr, cx - 6, h - 22, 12, 21, 5);
        fillInked(cr, DarkWood, 1.5);
        ellipsePath(cr, cx, hubY + 28, 5, 6);
        fillInked(cr, palette::Sky, 1.4);
        cairo_move_to(cr, cx - w * 0.24, hubY + 6);
        cairo_curve_to(cr, cx - w * 0.2, hubY - 14, cx + w * 0.2, hubY - 14, cx + w * 0.24, hubY + 6);
        cairo_close_path(cr);
        fillInked(cr, palette::Berry, 2);
        // The sails are as long as the nearer of the side and top edges allows, less 2 pixels. At
        // 60 by 100 that is min(28, 34) = 28.
        const double length = std::min(w / 2.0 - 2, hubY - 2);
        // Four sails look the same after a quarter turn, so the cycle closes without a jump. The
        // constant 0.3 only tilts the sails so that they do not form an upright cross in frame 0.
        const double turn = f * (M_PI / 2) / count + 0.3;
        for (int i = 0; i < 4; ++i) {
            double a = turn + i * M_PI / 2;
            cairo_save(cr);
            cairo_translate(cr, cx, hubY);
            cairo_rotate(cr, a);
            limb(cr, {{0, 0}, {length, 0}}, 2.6, DarkWood, 1.1);
            roundedRectPath(cr, length * 0.3, 1.5, length * 0.68, length * 0.24, 1.5);
            fillInked(cr, Rgb{0.96, 0.92, 0.82}, 1.3);
            // The slats fall at 0.45, 0.65 and 0.85 of the sail's length.
            for (double t = 0.45; t < 0.95; t += 0.2) {
                cairo_move_to(cr, length * t, 2);
                cairo_line_to(cr, length * t, 1.5 + length * 0.24);
                setColour(cr, shade(Wood, -0.2));
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
        ellipsePath(cr, cx, hubY, 4, 4);
        fillInked(cr, palette::Sun, 1.4);
    });
}

Picture lantern(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    // How strongly the lantern burns in each of its four frames. The one number drives the glass
    // colour, the flame's height and the flame's colour, so the three flicker together.
    const double glow[] = {0.55, 0.8, 1.0, 0.75};
    return framesOf(4, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0;
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx, 6);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        roundedRectPath(cr, cx - 7, 6, 14, 5, 2);
        fillInked(cr, shade(Iron, -0.2), 1.3);
        roundedRectPath(cr, cx - 6, 11, 12, h - 17, 3);
        Rgb glass = mix(Rgb{0.80, 0.52, 0.22}, Rgb{1.0, 0.94, 0.62}, glow[f]);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, h * 0.55, 1, cx, h * 0.55, 10);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 0.9);
        cairo_pattern_add_color_stop_rgb(g, 1, glass.r, glass.g, glass.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        outline(cr, 1.5);
        // The flame's tip rises and falls between 4.65 pixels at glow 0.55 and 6 at glow 1, while
        // its foot stays where it is.
        double flame = 3 + 3 * glow[f];
        cairo_move_to(cr, cx, h * 0.55 - flame);
        cairo_curve_to(cr, cx + 3, h * 0.55 - 1, cx + 2, h * 0.55 + 3, cx, h * 0.55 + 3);
        cairo_curve_to(cr, cx - 2, h * 0.55 + 3, cx - 3, h * 0.55 - 1, cx, h * 0.55 - flame);
        setColour(cr, mix(palette::Tangerine, palette::Sun, glow[f]));
        cairo_fill(cr);
        roundedRectPath(cr, cx - 7, h - 7, 14, 5, 2);
        fillInked(cr, shade(Iron, -0.2), 1.3);
    });
}

Picture butterfly(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    // How far the wings are spread. The values close from 1.0 to 0.12 and open again, and the
    // last, 0.7, leads back to the first, so the flapping repeats smoothly.
    const double open[] = {1.0, 0.7, 0.35, 0.12, 0.35, 0.7};
    return framesOf(6, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, cy = h / 2.0, s = std::min(w, h) / 20.0;
        for (int side : {-1, 1}) {
            for (int wing = 0; wing < 2; ++wing) {
                // Only the width follows the spread, as wings seen from above narrow while they
                // fold. The second pair is smaller and sits lower.
                double rx = (wing == 0 ? 6 : 4.5) * s * open[f], ry = (wing == 0 ? 5 : 3.5) * s;
                // Moving the wing's centre out by its own half width keeps its inner edge 0.8
                // pixels from the middle, so the wings stay joined to the body while they narrow.
                // The lower bound of 0.8 on the drawn radius keeps a folded wing visible.
                double wx = cx + side * (rx + 0.8), wy = cy + (wing == 0 ? -2.5 : 3) * s;
                ellipsePath(cr, wx, wy, std::max(rx, 0.8), ry);
                fillInked(cr, wing == 0 ? palette::Tangerine : palette::Rose, 1.2);
            }
        }
        roundedRectPath(cr, cx - 1.3 * s, cy - 5 * s, 2.6 * s, 10 * s, 1.3 * s);
        fillFlatInked(cr, palette::Cocoa, 1.0);
    });
}

// A warning beacon on a striped pole; its light sweeps left, faces front and sweeps right.
Picture beacon(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(3, w, h, [&](cairo_t* cr, int f) {
        const double cx = w / 2.0, lampY = 10;
        // Frames 0, 1 and 2 give -1, 0 and 1. The beam's width is multiplied by this, so frame 1
        // would have no beam at all and gets a ring of eight rays instead.
        const double direction = f - 1.0;
        if (f != 1) {
            cairo_move_to(cr, cx, lampY);
            cairo_line_to(cr, cx + direction * (w / 2.0 - 1), lampY - 8);
            cairo_line_to(cr, cx + direction * (w / 2.0 - 1), lampY + 8);
            cairo_close_path(cr);
            setColour(cr, Rgb{1.0, 0.86, 0.55});
            cairo_fill(cr);
        } else {
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                cairo_move_to(cr, cx + std::cos(a) * 8, lampY + std::sin(a) * 8);
                cairo_line_to(cr, cx + std::cos(a) * 13, lampY + std::sin(a) * 13);
            }
            setColour(cr, Rgb{1.0, 0.86, 0.55});
            cairo_set_line_width(cr, 2.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        roundedRectPath(cr, cx - 2.5, lampY + 5, 5, h - lampY - 6, 2);
        fillInked(cr, palette::Cream, 1.4);
        for (double y = lampY + 10; y < h - 4; y += 12) {
            cairo_rectangle(cr, cx - 2, y, 4, 6);
            setColour(cr, palette::Berry);
            cairo_fill(cr);
        }
        roundedRectPath(cr, cx - 7, h - 5, 14, 4.5, 2);
        fillInked(cr, Iron, 1.3);
        // The lamp is painted after the beam, the rays and the pole, so it covers the ends that
        // meet behind it.
        ellipsePath(cr, cx, lampY, 6.5, 6.5);
        Rgb light = f == 1 ? Rgb{1.0, 0.42, 0.30} : Rgb{0.86, 0.22, 0.20};
        fillInked(cr, light, 1.6);
        ellipsePath(cr, cx - 2, lampY - 2, 1.8, 1.8);
        setColour(cr, Rgb{1.0, 0.85, 0.80});
        cairo_fill(cr);
    });
}

// One 20-pixel segment of a ladder; the rails begin on the top row, where the game measures a half segment.
Picture ladderSegment(const PictureOrder& order) {
    const int w = order.width;
    return framesOf(1, w, 20, [&](cairo_t* cr, int) {
        // Rungs at 5 and 15 lie 10 pixels apart, and so do the last rung of one segment and the
        // first of the next when segments are stacked. The rails come afterwards and cover the
        // rungs' ends.
        for (double y : {5.0, 15.0}) {
            roundedRectPath(cr, 3, y - 2, w - 6, 4, 1.5);
            fillInked(cr, shade(Wood, -0.1), 1.2);
        }
        for (double rail : {0.0, w - 5.0}) {
            cairo_rectangle(cr, rail + 0.6, 0, 3.8, 20);
            fillInked(cr, Wood, 1.2);
        }
    });
}

Picture appleItem(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    std::vector<PictureFrame> frames;
    for (int f = 0; f < 2; ++f) {
        // Frame 0 has the order's size. Frame 1 is the same apple on a fixed 36 by 36 canvas,
        // whatever the order says; the apple's place and size follow from each canvas.
        const int cw = f == 0 ? w : 36, ch = f == 0 ? h : 36;
        Canvas canvas(cw, ch);
        apple(canvas.cr(), cw / 2.0, ch * 0.56, std::min(cw, ch) * 0.36);
        frames.push_back(canvas.toFrame());
    }
    return pictureOf(std::move(frames));
}

// The StageExit: a stone arch with a warm glow inside and a few sparkles.
Picture exitDoor(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        // The shape comes from ArchShape, so the opening here has the same measures as every other
        // user of that struct. Its path runs down to the bottom edge of the extent.
        const ArchShape arch(w, h);
        const double inner = arch.inner, top = arch.top;
        auto archPath = [&](double grow) { arch.path(cr, grow); };
        // The stone is first filled as one arch grown by 12 pixels. The glowing opening is painted
        // over it later without growth, and what stays visible is a stone frame 12 pixels wide.
        archPath(12);
        fillInked(cr, palette::Stone, 2.4);
        // The arch's stones.
        for (int i = 0; i <= 8; ++i) {
            // Nine joints fan out from half a turn to a full turn in steps of 22.5 degrees. With y
            // pointing down, these angles cover the upper half of the circle.
            double a = M_PI + i * M_PI / 8;
            Point from{w / 2.0 + std::cos(a) * inner, top + inner + std::sin(a) * inner};
            Point to{w / 2.0 + std::cos(a) * (inner + 12), top + inner + std::sin(a) * (inner + 12)};
            cairo_move_to(cr, from.x, from.y);
            cairo_line_to(cr, to.x, to.y);
        }
        // The straight sides carry on with level joints every 14 pixels, the first one 14 below
        // the point where the round part ends. All the joints are gathered in one path and stroked
        // together.
        for (double y = top + inner + 14; y < h; y += 14) {
            cairo_move_to(cr, w / 2.0 - inner - 12, y);
            cairo_line_to(cr, w / 2.0 - inner, y);
            cairo_move_to(cr, w / 2.0 + inner, y);
            cairo_line_to(cr, w / 2.0 + inner + 12, y);
        }
        setColour(cr, shade(palette::Stone, -0.45));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        archPath(0);
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.62, 4, w / 2.0, h * 0.62, h * 0.6);
        cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.99, 0.86);
        cairo_pattern_add_color_stop_rgb(glow, 0.45, 1.0, 0.86, 0.45);
        cairo_pattern_add_color_stop_rgb(glow, 1, 0.96, 0.56, 0.22);
        cairo_set_source(cr, glow);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
        outline(cr, 2.2);
        sparkle(cr, w * 0.38, h * 0.46, 6, Rgb{1, 1, 1});
        sparkle(cr, w * 0.62, h * 0.34, 4.5, Rgb{1, 1, 1});
        sparkle(cr, w * 0.56, h * 0.72, 5, Rgb{1, 1, 1});
        // A keystone with a star: the way out.
        roundedRectPath(cr, w / 2.0 - 8, top - 12, 16, 16, 3);
        fillInked(cr, palette::Sun, 1.8);
        sparkle(cr, w / 2.0, top - 4, 5.5, shade(palette::Tangerine, -0.1));
    });
}

Picture flag(const PictureOrder& order) {
    const int w = order.width, h = order.height;
    return framesOf(1, w, h, [&](cairo_t* cr, int) {
        // The pole takes up the first 4.5 pixels, and the pennant stretches from there to the
        // right edge, so a wider order lengthens the cloth and a taller one the pole.
        cairo_rectangle(cr, 2, 1, 2.5, h - 2);
        fillInked(cr, DarkWood, 1.2);
        cairo_move_to(cr, 4.5, 2);
        cairo_line_to(cr, w - 1.0, 7);
        cairo_line_to(cr, 4.5, 12);
        cairo_close_path(cr);
        fillInked(cr, palette::Berry, 1.2);
    });
}

}  // namespace

// Finds the painter by comparing the style's name. Names listed here win over the stage paintings,
// which are asked only after all of them have failed to match; a style that neither knows throws
// with the picture's and the style's names.
Picture drawStagePicture(const PictureOrder& order) {
    const std::string& s = order.style;
    if (s == "lever") return lever(order.width, order.height);
    if (s == "note") return note(order);
    if (s == "door") return door(order);
    if (s == "bridge") return bridge(order);
    if (s == "barricade") return barricade(order);
    if (s == "raft") return raft(order);
    if (s == "waterwheel") return waterwheel(order);
    if (s == "windmill") return windmill(order);
    if (s == "lantern") return lantern(order);
    if (s == "butterfly") return butterfly(order);
    if (s == "beacon") return beacon(order);
    if (s == "ladder") return ladderSegment(order);
    if (s == "apple") return appleItem(order);
    if (s == "exitDoor") return exitDoor(order);
    if (s == "flag") return flag(order);
    if (const StylePainting* painting = findStagePainting(s)) return painting->draw(order);
    throw std::runtime_error("picture \"" + order.name + "\": no drawing for style \"" + s + "\"");
}

}  // namespace blixes
