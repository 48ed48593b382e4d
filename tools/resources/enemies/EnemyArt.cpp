/*
 * Turns numbers into poses and poses into painted frames. Easing and joint helpers place the parts
 * of a figure, shape helpers paint them with cairo, and drawStrip or drawShot supplies the canvas,
 * sets up its transform and calls the art back before packing the result as a Picture. The art is
 * written facing right with y growing downward, so mirroring belongs to the transform and not to
 * the shapes. Most shape helpers leave their last colour and line settings on the context, so
 * later drawing has to set its own.
 */
#include "resources/enemies/EnemyArt.h"

#include <algorithm>
#include <cmath>

#include "resources/art/Canvas.h"

namespace blixes::art {

// Not clamped: t outside 0..1 extrapolates beyond a and b.
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
Point lerp(Point a, Point b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(M_PI * t);
}

// Keys must be listed in rising frame order, because the first key at or after the frame ends the
// search. With keys {0, 0} and {4, 10}, frame 1 gives ease(0.25), about 0.146, so the value is
// about 1.46. Two keys on the same frame make a jump and never divide by zero, since a frame past
// the first is past the second too. An empty list gives 0.
double track(double frame, std::initializer_list<Key> keys) {
    const Key* previous = nullptr;
    for (const Key& key : keys) {
        if (frame <= key.at) {
            if (!previous) return key.value;
            return lerp(previous->value, key.value, ease((frame - previous->at) / (key.at - previous->at)));
        }
        previous = &key;
    }
    return previous ? previous->value : 0.0;
}

// Frame count would equal frame 0 again, so the last frame, count - 1, stops one step short and
// the loop repeats no pose.
double loopPhase(int frame, int count) {
    return 2 * M_PI * frame / count;
}

// Intersects the circles around root and tip. With root (0, 0), tip (6, 0) and both lengths 5,
// along is 3 and up is 4, so bend +1 puts the joint at (3, 4), below the line on screen.
Point jointOf(Point root, Point tip, double upper, double lower, double bend) {
    const double dx = tip.x - root.x, dy = tip.y - root.y;
    // The floor keeps the divisions below finite when root and tip coincide.
    const double d = std::max(std::hypot(dx, dy), 1e-6);
    const double reach = std::min(d, upper + lower - 1e-6);
    // Distance along the root-tip line to the joint's foot, and the joint's height above that line.
    const double along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    // Without the clamp, a tip too near for two unequal lengths would take the root of a negative
    // number.
    const double up = std::sqrt(std::max(0.0, upper * upper - along * along));
    const double ux = dx / d, uy = dy / d;
    return {root.x + ux * along - uy * up * bend, root.y + uy * along + ux * up * bend};
}

Picture drawStrip(const FrameBox& box, bool facingRight, int frameCount, const FrameArt& art) {
    // Mirroring swaps the margins: with behind 20 and ahead 30, the body starts at pixel 20 facing
    // right and at pixel 30 facing left.
    const int left = facingRight ? box.behind : box.ahead;
    const int width = box.behind + box.bodyWidth + box.ahead;
    const int height = box.above + box.bodyHeight;
    std::vector<PictureFrame> frames;
    frames.reserve(static_cast<std::size_t>(frameCount));
    for (int f = 0; f < frameCount; ++f) {
        Canvas canvas(width, height);
        cairo_t* cr = canvas.cr();
        cairo_translate(cr, left, box.above);
        // Together these map x to bodyWidth - x, which turns the art about the body's centre; the
        // translate has to come before the scale.
        if (!facingRight) {
            cairo_translate(cr, box.bodyWidth, 0);
            cairo_scale(cr, -1, 1);
        }
        // The mirror is already in force, so starting at -behind covers the full frame in either
        // direction.
        cairo_rectangle(cr, -box.behind, -box.above, width, height);
        cairo_clip(cr);
        art(cr, f);
        frames.push_back(canvas.toFrame(left, box.above));
    }
    return pictureOf(std::move(frames));
}

// With left -6 and width 16, the art's x = 0 falls on pixel 6 flying right and on pixel 10 flying
// left, while the origin given to toFrame stays 6 for both.
Picture drawShot(int left, int top, int width, int height, bool facingRight, const std::function<void(cairo_t*)>& art) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // The art's (0, 0) is the point the shot is drawn at.
    if (facingRight) {
        cairo_translate(cr, -left, -top);
    } else {
        cairo_translate(cr, width + left, -top);
        cairo_scale(cr, -1, 1);
    }
    art(cr);
    return pictureOf({canvas.toFrame(-left, -top)});
}

void fillFlat(cairo_t* cr, Rgb colour, double outlineWidth) {
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    outline(cr, outlineWidth);
}

void drawLimb(cairo_t* cr, std::initializer_list<Point> joints, double thickness, Rgb colour) {
    // Rebuilt for each pass because cairo_stroke clears the path.
    auto path = [&] {
        bool first = true;
        for (Point p : joints) {
            if (first)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
            first = false;
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path();
    setColour(cr, palette::Outline);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    path();
    // The narrower second stroke leaves a rim of the first one showing as the outline.
    setColour(cr, colour);
    cairo_set_line_width(cr, std::max(1.0, thickness - 2 * OutlineWidth));
    cairo_stroke(cr);
    // A thin highlight along the upper side keeps limbs round.
    if (thickness >= 7) {
        cairo_save(cr);
        cairo_translate(cr, -thickness * 0.12, -thickness * 0.12);
        path();
        setColour(cr, shade(colour, 0.3));
        cairo_set_line_width(cr, std::max(1.0, thickness * 0.22));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void drawEye(cairo_t* cr, const Eye& e) {
    const double r = e.radius;
    const double cx = e.centre.x, cy = e.centre.y;
    // Returns early, so a knocked-out eye gets no lid or brow.
    if (e.knockedOut) {
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, std::max(1.6, r * 0.45));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double k = r * 0.75;
        cairo_move_to(cr, cx - k, cy - k);
        cairo_line_to(cr, cx + k, cy + k);
        cairo_move_to(cr, cx + k, cy - k);
        cairo_line_to(cr, cx - k, cy + k);
        cairo_stroke(cr);
        return;
    }
    ellipsePath(cr, cx, cy, r, r * 1.08);
    setColour(cr, enemyPalette::EyeWhite);
    cairo_fill(cr);
    // Pupil and its glint.
    const double pr = r * e.pupil;
    // Stops the pupil 0.3 short of the rim: radius 4 and pupil 0.5 leave a travel of 1.7.
    const double reach = r - pr - 0.3;
    const double px = cx + std::clamp(e.look.x, -1.0, 1.0) * reach;
    const double py = cy + std::clamp(e.look.y, -1.0, 1.0) * reach;
    ellipsePath(cr, px, py, pr, pr * 1.1);
    setColour(cr, palette::Outline);
    cairo_fill(cr);
    if (pr >= 1.4) {
        ellipsePath(cr, px - pr * 0.35, py - pr * 0.4, std::max(0.9, pr * 0.38), std::max(0.9, pr * 0.38));
        setColour(cr, enemyPalette::Glint);
        cairo_fill(cr);
    }
    // The upper lid, sloping down toward the front when scowling.
    const double lidY = cy - r * 1.08 + 2 * r * 1.08 * e.lid;
    // For radius 4, lid 0.25 and scowl 0.6, the lid edge runs from about 3.5 above the centre at
    // the back to 0.8 above it at the front. The brow reuses this slope even when the lid is fully
    // open.
    const double slope = e.scowl * r * 0.55;
    if (e.lid > 0) {
        // The lid shape overshoots the eye, so it is clipped to it; the restore lifts the clip
        // before the rim and brow are drawn.
        cairo_save(cr);
        ellipsePath(cr, cx, cy, r, r * 1.08);
        cairo_clip(cr);
        cairo_move_to(cr, cx - r - 1, lidY - slope);
        cairo_line_to(cr, cx + r + 1, lidY + slope);
        cairo_line_to(cr, cx + r + 1, cy - r * 2);
        cairo_line_to(cr, cx - r - 1, cy - r * 2);
        cairo_close_path(cr);
        setColour(cr, e.lidColour);
        cairo_fill(cr);
        cairo_move_to(cr, cx - r - 1, lidY - slope);
        cairo_line_to(cr, cx + r + 1, lidY + slope);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    ellipsePath(cr, cx, cy, r, r * 1.08);
    outline(cr, 1.5);
    if (e.brow) {
        const double by = cy - r * 1.08 - 1.4;
        cairo_move_to(cr, cx - r * 1.05, by - slope * 1.2);
        cairo_line_to(cr, cx + r * 1.1, by + slope * 1.2);
        setColour(cr, palette::Outline);
        cairo_set_line_width(cr, std::max(1.8, r * 0.45));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Ten points 36 degrees apart alternate between the outer and inner radius, starting straight up
// at rotation 0. It only adds the path; the caller fills it.
void starPath(cairo_t* cr, Point centre, double radius, double rotation) {
    for (int i = 0; i < 10; ++i) {
        const double a = rotation - M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? radius : radius * 0.45;
        const double x = centre.x + rr * std::cos(a), y = centre.y + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void drawDizzyStars(cairo_t* cr, Point centre, double radiusX, double radiusY, double phase) {
    // Three stars on a tilted ring; the ones behind the head are smaller.
    for (int i = 0; i < 3; ++i) {
        const double a = phase + i * 2 * M_PI / 3;
        const Point p{centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)};
        // Runs from 0 at the top of the ring to 1 at the bottom, giving radii from 2.6 to 4.
        const double depth = 0.5 + 0.5 * std::sin(a);
        starPath(cr, p, 2.6 + 1.4 * depth, a * 0.5);
        fillFlat(cr, palette::Sun, 1.2);
    }
}

void drawPoof(cairo_t* cr, Point centre, double size, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The ring widens while its puffs shrink: at size 20, spread goes from 3 to 14 and puff from 9
    // to 3.
    const double spread = size * (0.15 + 0.55 * ease(t));
    const double puff = size * (0.45 - 0.3 * t);
    auto puffAt = [&](Point c, double r) {
        ellipsePath(cr, c.x, c.y, r, r * 0.92);
        cairo_pattern_t* light = cairo_pattern_create_radial(c.x - r * 0.4, c.y - r * 0.4, 0, c.x, c.y, r);
        const Rgb hi = enemyPalette::Smoke, lo = mix(enemyPalette::Smoke, palette::Stone, 0.6);
        cairo_pattern_add_color_stop_rgb(light, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, light);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so this only gives up ours.
        cairo_pattern_destroy(light);
        outline(cr, std::min(OutlineWidth, r * 0.3));
    };
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + 0.4;
        puffAt({centre.x + spread * std::cos(a), centre.y + spread * 0.8 * std::sin(a)},
               puff * (i % 2 == 0 ? 1.0 : 0.8));
    }
    // Fills the middle of the ring until it has opened up, shrinking from 0.55 to about 0.13 of
    // size.
    if (t < 0.6) puffAt(centre, size * (0.55 - 0.7 * t));
    // A few sparkles thrown out of the cloud.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        const double d = size * (0.5 + 0.5 * t);
        starPath(cr, {centre.x + d * std::cos(a), centre.y + d * std::sin(a)}, 3 * (1 - t) + 1.2, a);
        fillFlat(cr, palette::Sun, 1.0);
    }
}

void drawDust(cairo_t* cr, Point ground, double size, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double r = size * (0.5 - 0.3 * t);
    // Drops clouds too small to read: at size 8 the dust vanishes once t passes about 0.83.
    if (r < 2) return;
    for (int i = 0; i < 3; ++i) {
        const double dx = (i - 1) * size * (0.35 + 0.4 * t);
        const double rr = r * (i == 1 ? 1.0 : 0.75);
        ellipsePath(cr, ground.x + dx, ground.y - rr - size * 0.3 * t, rr, rr * 0.85);
        fillFlat(cr, mix(enemyPalette::Smoke, palette::Stone, 0.35), std::min(1.2, rr * 0.3));
    }
}

void drawAlarm(cairo_t* cr, Point base, double pop) {
    // Besides hiding a tiny mark, this keeps a zero scale away from cairo, which would put the
    // context into an error state.
    if (pop <= 0.05) return;
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_scale(cr, pop, pop);
    cairo_move_to(cr, -2.6, -15);
    cairo_line_to(cr, 2.6, -15);
    cairo_line_to(cr, 1.3, -5);
    cairo_line_to(cr, -1.3, -5);
    cairo_close_path(cr);
    fillFlat(cr, palette::Sun, 1.6);
    ellipsePath(cr, 0, -1.8, 1.9, 1.9);
    fillFlat(cr, palette::Sun, 1.6);
    cairo_restore(cr);
}

void drawSpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count) {
    setColour(cr, mix(enemyPalette::Smoke, palette::Stone, 0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // A single line sits at y0, as the spacing formula would divide zero by zero.
        const double y = count == 1 ? y0 : lerp(y0, y1, double(i) / (count - 1));
        const double l = length * (i % 2 == 0 ? 1.0 : 0.65);
        cairo_move_to(cr, x - l, y);
        cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
}

}  // namespace blixes::art
