/*
 * Draws the pieces a cartoon character is put together from: jointed limbs, shoes, faces, and
 * effects such as stars, puffs and drops. drawLeg and drawArm combine the lower-level pieces using
 * the sizes and colours in a LimbStyle, with limbJoint working out where the knee or elbow goes.
 * Shapes are painted straight onto the caller's cairo context, so call order decides what covers
 * what. The shapes begin with a fresh path, so a path left pending by the caller is lost.
 * Coordinates follow cairo, with y growing downwards.
 */
#include "resources/characters/BodyParts.h"

#include <algorithm>
#include <cmath>

namespace blixes::art {

namespace {

constexpr Rgb White{1.0, 0.99, 0.96};
constexpr Rgb Pupil{0.12, 0.08, 0.10};
constexpr Rgb MouthInside{0.45, 0.10, 0.14};
constexpr Rgb Tongue{0.93, 0.45, 0.50};
constexpr Rgb Water{0.70, 0.88, 0.98};

// Strokes and thereby clears the current path, so a caller that wants a second pass must build the
// path again.
void strokeLine(cairo_t* cr, double width, Rgb colour) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void limbPath(cairo_t* cr, Vec a, Vec j, Vec b) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, j.x, j.y);
    cairo_line_to(cr, b.x, b.y);
}

}  // namespace

// Finds the knee or elbow by treating the two limb segments and the line from root to end as a
// triangle. Only the sign of bend matters, and zero counts as positive. For a limb hanging
// straight down, a positive bend puts the joint to the right.
Vec limbJoint(Vec root, Vec end, double upper, double lower, double bend) {
    Vec d = end - root;
    double dist = length(d);
    // With root and end in the same place there is no direction to work from, so the joint goes
    // straight below the root.
    if (dist < 1e-6) return root + Vec{0, upper};
    const double reach = upper + lower;
    // At or beyond full reach the limb is straight. The end is not pulled back: with segments of
    // 10 and 8 and an end 20 away, the joint sits at 10 and the lower part is drawn 10 long.
    if (dist >= reach * 0.999) return root + d * (upper / dist);
    // An end nearer than the difference of the segment lengths cannot form a triangle; raising the
    // distance also keeps the division below away from zero when the segments are equal.
    dist = std::max(dist, std::abs(upper - lower) + 1e-3);
    // The law of cosines gives how far along the line the joint's foot lies and how far it stands off it.
    const double along = (upper * upper - lower * lower + dist * dist) / (2 * dist);
    // With both segments 10 and a distance of 12, along is 144 / 24 = 6 and off is the root of 100
    // - 36, which is 8. The inner max stops rounding from giving a negative square root.
    const double off = std::sqrt(std::max(0.0, upper * upper - along * along));
    // Uses the true length again, because dist may have been raised above and u must stay a unit
    // vector.
    const Vec u = d * (1 / length(d));
    const Vec side{u.y, -u.x};
    return root + u * along + side * (off * (bend >= 0 ? 1 : -1));
}

// Paints the limb in layers over one joint: a wide dark line, the colour on top, then a highlight.
// The dark line shows 1.4 on each side, so a limb of width 6 covers 8.8 in all.
void limb(cairo_t* cr, Vec root, Vec end, double upper, double lower, double bend, double width, Rgb colour) {
    const Vec j = limbJoint(root, end, upper, lower, bend);
    limbPath(cr, root, j, end);
    strokeLine(cr, width + 2 * 1.4, palette::Outline);
    limbPath(cr, root, j, end);
    strokeLine(cr, width, colour);
    // Thinner limbs have no room for a highlight. At width 10 it is 3 wide and shifted 1.8 up and
    // left, which keeps it inside the coloured line.
    if (width >= 3) {
        const Vec o{-width * 0.18, -width * 0.18};
        limbPath(cr, root + o, j + o, end + o);
        strokeLine(cr, width * 0.3, shade(colour, 0.28));
    }
}

void tube(cairo_t* cr, Vec a, Vec b, double width, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    strokeLine(cr, width + 2 * 1.4, palette::Outline);
    // The stroke above cleared the path, so the same line is laid down again for the colour.
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    strokeLine(cr, width, colour);
}

void ball(cairo_t* cr, Vec centre, double radius, Rgb colour, double line) {
    cairo_new_path(cr);
    ellipsePath(cr, centre.x, centre.y, radius, radius);
    // The light's centre is set up and left of the ball's. Its outer circle is larger than the
    // ball, so the rim does not quite reach the darkest shade on the lower right.
    cairo_pattern_t* light = cairo_pattern_create_radial(centre.x - radius * 0.4, centre.y - radius * 0.4, 0, centre.x,
                                                         centre.y, radius * 1.1);
    const Rgb hi = shade(colour, 0.35), lo = shade(colour, -0.2);
    cairo_pattern_add_color_stop_rgb(light, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(light, 0.5, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    outline(cr, line);
}

void blob(cairo_t* cr, Vec centre, double rx, double ry, Rgb colour, double line) {
    cairo_new_path(cr);
    ellipsePath(cr, centre.x, centre.y, rx, ry);
    // The gradient stays circular even when the blob is not, so it is sized by the larger radius
    // to span the long axis.
    cairo_pattern_t* light = cairo_pattern_create_radial(centre.x - rx * 0.45, centre.y - ry * 0.5, 0, centre.x,
                                                         centre.y, std::max(rx, ry) * 1.15);
    const Rgb hi = shade(colour, 0.32), lo = shade(colour, -0.22);
    cairo_pattern_add_color_stop_rgb(light, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(light, 0.55, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(light, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    outline(cr, line);
}

void shoe(cairo_t* cr, Vec ankle, double ground, double halfLength, double height, double toeward, Rgb colour) {
    // The sole stays on the ground line unless the ankle is lifted above it.
    const double line = 1.5;
    // With ground at 100 and a height of 8, an ankle at 95 gives a sole at 99.25, while one lifted
    // to 80 gives 88, and the shoe leaves the ground with the foot.
    const double bottom = std::min(ground - line / 2, ankle.y + height);
    const double top = bottom - height;
    // Shifts the shoe towards the toes: with a half length of 10 and toeward 1 it reaches 6.5
    // behind the ankle and 13.5 in front. A toeward of 0 centres it.
    const double cx = ankle.x + toeward * halfLength * 0.35;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfLength, bottom);
    cairo_line_to(cr, cx + halfLength, bottom);
    cairo_curve_to(cr, cx + halfLength + 1, bottom - height * 0.6, cx + halfLength * 0.3, top, cx, top);
    cairo_curve_to(cr, cx - halfLength * 0.6, top, cx - halfLength - 0.5, bottom - height * 0.5, cx - halfLength,
                   bottom);
    cairo_close_path(cr);
    fillShaded(cr, colour, cx - halfLength, top, cx + halfLength, bottom);
}

// Closed, Squint and Crossed are plain line drawings that ignore look and lid. The other kinds
// build an eyeball in layers: white, then pupil or spiral, then lid, with the outline last so that
// it covers their edges.
void eye(cairo_t* cr, Vec c, double rx, double ry, const Face& face, Rgb skin, double side) {
    cairo_save(cr);
    switch (face.eyes) {
        case Eyes::Closed: {
            // A contented closed eye: a downward curve.
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - rx, c.y);
            cairo_curve_to(cr, c.x - rx * 0.5, c.y + ry * 0.55, c.x + rx * 0.5, c.y + ry * 0.55, c.x + rx, c.y);
            strokeLine(cr, FineLine + 0.3, palette::Outline);
            break;
        }
        case Eyes::Squint: {
            const double s = side;  // chevrons point towards the nose
            cairo_new_path(cr);
            cairo_move_to(cr, c.x + s * rx * 0.9, c.y - ry * 0.6);
            cairo_line_to(cr, c.x - s * rx * 0.7, c.y);
            cairo_line_to(cr, c.x + s * rx * 0.9, c.y + ry * 0.6);
            strokeLine(cr, FineLine + 0.4, palette::Outline);
            break;
        }
        case Eyes::Crossed: {
            const double k = std::min(rx, ry) * 0.85;
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - k, c.y - k);
            cairo_line_to(cr, c.x + k, c.y + k);
            cairo_move_to(cr, c.x + k, c.y - k);
            cairo_line_to(cr, c.x - k, c.y + k);
            strokeLine(cr, FineLine + 0.4, palette::Outline);
            break;
        }
        default: {
            cairo_new_path(cr);
            ellipsePath(cr, c.x, c.y, rx, ry);
            setColour(cr, White);
            cairo_fill_preserve(cr);
            // From here on, pupil and lid are cut to the eyeball, so they may be drawn past its
            // edge.
            cairo_clip_preserve(cr);
            if (face.eyes == Eyes::Dizzy) {
                // A spiral in place of the pupil.
                cairo_new_path(cr);
                const double r = std::min(rx, ry) * 0.8;
                for (int i = 0; i <= 24; ++i) {
                    // The angle runs to 13.2 radians, a little over two turns, while the radius
                    // grows evenly. side reverses the winding, which makes a pair of eyes mirror
                    // each other.
                    const double a = i * 0.55 * side, rr = r * i / 24.0;
                    const double x = c.x + rr * std::cos(a), y = c.y + rr * std::sin(a) * ry / rx;
                    if (i == 0)
                        cairo_move_to(cr, x, y);
                    else
                        cairo_line_to(cr, x, y);
                }
                strokeLine(cr, 1.1, Pupil);
            } else {
                // The pupil is a smaller share of a wide eye, and of a tiny one so that some white
                // remains.
                const double k = face.eyes == Eyes::Wide ? 0.42 : (rx < 3 ? 0.5 : 0.62);
                // At the usual size of 0.62, a look.x of 1 moves the pupil by 0.38 of rx, so its
                // edge just touches the rim; anything further is clipped.
                const Vec p{c.x + face.look.x * rx * 0.38, c.y + face.look.y * ry * 0.3 + ry * 0.05};
                cairo_new_path(cr);
                ellipsePath(cr, p.x, p.y, rx * k, ry * k * 1.05);
                setColour(cr, Pupil);
                cairo_fill(cr);
                cairo_new_path(cr);
                ellipsePath(cr, p.x - rx * k * 0.35, p.y - ry * k * 0.4, std::max(0.9, rx * 0.24),
                            std::max(0.9, rx * 0.24));
                setColour(cr, White);
                cairo_fill(cr);
            }
            if (face.lid > 0.02) {
                // A lid of 0.5 brings the edge to the middle of the eye, and 1 or more covers it.
                // The rectangle overshoots by 2 so that no white shows around it.
                const double lidY = c.y - ry + 2 * ry * std::min(1.0, face.lid);
                cairo_new_path(cr);
                cairo_rectangle(cr, c.x - rx - 2, c.y - ry - 2, 2 * rx + 4, lidY - (c.y - ry) + 2);
                setColour(cr, shade(skin, 0.1));
                cairo_fill(cr);
                cairo_new_path(cr);
                cairo_move_to(cr, c.x - rx - 1, lidY);
                cairo_line_to(cr, c.x + rx + 1, lidY);
                strokeLine(cr, FineLine, palette::Outline);
            }
            // The clip would cut off the outer half of the outline. The restore at the end brings
            // back the clip the caller had.
            cairo_reset_clip(cr);
            cairo_new_path(cr);
            ellipsePath(cr, c.x, c.y, rx, ry);
            outline(cr, FineLine);
            break;
        }
    }
    cairo_restore(cr);
}

void brow(cairo_t* cr, Vec c, double halfWidth, double b, double side, double width) {
    // side +1: the eye on the right, whose inner end is its left end.
    const double inner = -b * halfWidth * 0.6, outer = b * halfWidth * 0.15;
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - side * halfWidth, c.y + inner);
    cairo_curve_to(cr, c.x - side * halfWidth * 0.3, c.y + inner * 0.5 - 0.8, c.x + side * halfWidth * 0.4, c.y - 0.8,
                   c.x + side * halfWidth, c.y + outer);
    strokeLine(cr, width, palette::Outline);
}

// Every kind scales with w. The curved ones rely on y growing downwards: the smile's control
// points lie below its corners, the frown's above.
void mouth(cairo_t* cr, Vec c, double w, Mouth kind) {
    const double h = w * 0.5;
    cairo_new_path(cr);
    switch (kind) {
        case Mouth::Smile:
            cairo_move_to(cr, c.x - w / 2, c.y - h * 0.25);
            cairo_curve_to(cr, c.x - w / 4, c.y + h * 0.55, c.x + w / 4, c.y + h * 0.55, c.x + w / 2, c.y - h * 0.25);
            strokeLine(cr, FineLine, palette::Outline);
            break;
        case Mouth::Frown:
            cairo_move_to(cr, c.x - w / 2, c.y + h * 0.35);
            cairo_curve_to(cr, c.x - w / 4, c.y - h * 0.35, c.x + w / 4, c.y - h * 0.35, c.x + w / 2, c.y + h * 0.35);
            strokeLine(cr, FineLine, palette::Outline);
            break;
        case Mouth::Flat:
            cairo_move_to(cr, c.x - w / 2, c.y);
            cairo_line_to(cr, c.x + w / 2, c.y + 0.3);
            strokeLine(cr, FineLine, palette::Outline);
            break;
        case Mouth::Grin: {
            cairo_move_to(cr, c.x - w / 2, c.y - h * 0.3);
            cairo_line_to(cr, c.x + w / 2, c.y - h * 0.3);
            cairo_curve_to(cr, c.x + w / 2, c.y + h * 0.9, c.x - w / 2, c.y + h * 0.9, c.x - w / 2, c.y - h * 0.3);
            cairo_close_path(cr);
            setColour(cr, MouthInside);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            cairo_new_path(cr);
            // The tongue's centre lies below the mouth's lower edge, so the clip leaves only its
            // top showing.
            ellipsePath(cr, c.x, c.y + h * 0.75, w * 0.28, h * 0.4);
            setColour(cr, Tongue);
            cairo_fill(cr);
            cairo_restore(cr);
            // cairo_restore brings back the clip but not the path, which the tongue replaced, so
            // the mouth is traced again for its outline.
            cairo_move_to(cr, c.x - w / 2, c.y - h * 0.3);
            cairo_line_to(cr, c.x + w / 2, c.y - h * 0.3);
            cairo_curve_to(cr, c.x + w / 2, c.y + h * 0.9, c.x - w / 2, c.y + h * 0.9, c.x - w / 2, c.y - h * 0.3);
            cairo_close_path(cr);
            outline(cr, FineLine);
            break;
        }
        case Mouth::Open:
        case Mouth::Ooh: {
            // At w 10 the open mouth has radii 4.2 and 4.5, and the Ooh mouth 2.6 and 2.75.
            const double rx = kind == Mouth::Open ? w * 0.42 : w * 0.26, ry = kind == Mouth::Open ? h * 0.9 : h * 0.55;
            ellipsePath(cr, c.x, c.y + ry * 0.3, rx, ry);
            setColour(cr, MouthInside);
            cairo_fill_preserve(cr);
            if (kind == Mouth::Open) {
                cairo_save(cr);
                cairo_clip_preserve(cr);
                cairo_new_path(cr);
                ellipsePath(cr, c.x, c.y + ry * 1.1, rx * 0.75, ry * 0.5);
                setColour(cr, Tongue);
                cairo_fill(cr);
                cairo_restore(cr);
                // Needed only here, after the tongue used up the path; for Ooh the path is still
                // the one kept by the fill.
                ellipsePath(cr, c.x, c.y + ry * 0.3, rx, ry);
            }
            outline(cr, FineLine);
            break;
        }
    }
}

void blush(cairo_t* cr, Vec c, double rx, double ry, Rgb skin) {
    cairo_new_path(cr);
    ellipsePath(cr, c.x, c.y, rx, ry);
    // Derives the cheek colour from the skin by cutting green and blue more than red. A skin red
    // of 1 would give 1.02, hence the cap.
    setColour(cr, Rgb{std::min(1.0, skin.r * 0.9 + 0.12), skin.g * 0.72, skin.b * 0.75});
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, Vec c, double r, Rgb colour) {
    cairo_new_path(cr);
    // The control points sit close to the centre, which pulls the four sides inwards and leaves
    // sharp tips; a larger factor would make the shape fatter.
    const double k = r * 0.28;
    cairo_move_to(cr, c.x, c.y - r);
    cairo_curve_to(cr, c.x + k * 0.3, c.y - k, c.x + k, c.y - k * 0.3, c.x + r, c.y);
    cairo_curve_to(cr, c.x + k, c.y + k * 0.3, c.x + k * 0.3, c.y + k, c.x, c.y + r);
    cairo_curve_to(cr, c.x - k * 0.3, c.y + k, c.x - k, c.y + k * 0.3, c.x - r, c.y);
    cairo_curve_to(cr, c.x - k, c.y - k * 0.3, c.x - k * 0.3, c.y - k, c.x, c.y - r);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    setColour(cr, palette::Sun);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void star(cairo_t* cr, Vec c, double r, double angle, Rgb colour) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between tips at r and notches at 0.45 r. The
        // quarter turn taken off makes an angle of 0 point one tip straight up.
        const double a = angle - M_PI / 2 + i * M_PI / 5, rr = (i % 2 == 0) ? r : r * 0.45;
        const double x = c.x + rr * std::cos(a), y = c.y + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    outline(cr, 1.0);
}

void bubble(cairo_t* cr, Vec c, double r) {
    cairo_new_path(cr);
    ellipsePath(cr, c.x, c.y, r, r);
    // Only the rim is stroked, so whatever was drawn earlier shows through the bubble.
    setColour(cr, Water);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The lower limit keeps the glint visible on bubbles with a radius under about 2.7.
    ellipsePath(cr, c.x - r * 0.35, c.y - r * 0.35, std::max(0.8, r * 0.3), std::max(0.8, r * 0.3));
    setColour(cr, White);
    cairo_fill(cr);
}

void puff(cairo_t* cr, Vec c, double r) {
    const Rgb dust{0.92, 0.86, 0.76};
    cairo_new_path(cr);
    ellipsePath(cr, c.x - r * 0.55, c.y + r * 0.15, r * 0.6, r * 0.55);
    ellipsePath(cr, c.x + r * 0.5, c.y + r * 0.2, r * 0.55, r * 0.5);
    ellipsePath(cr, c.x, c.y - r * 0.2, r * 0.7, r * 0.65);
    setColour(cr, shade(dust, -0.2));
    cairo_set_line_width(cr, 1.6);
    // Stroking before filling lets the fill hide the lines where the three lobes overlap, leaving
    // one outline around the whole cloud.
    cairo_stroke_preserve(cr);
    setColour(cr, dust);
    cairo_fill(cr);
}

void streak(cairo_t* cr, Vec c, double r, double a0, double a1, double width, Rgb colour) {
    cairo_new_path(cr);
    // cairo_arc only sweeps towards larger angles, adding full turns to the end if needed. From 1
    // to 0.5 it would go almost all the way round, so falling ranges use the negative form.
    if (a1 >= a0)
        cairo_arc(cr, c.x, c.y, r, a0, a1);
    else
        cairo_arc_negative(cr, c.x, c.y, r, a0, a1);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drop(cairo_t* cr, Vec c, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x, c.y - s * 1.6);
    cairo_curve_to(cr, c.x + s * 0.4, c.y - s * 0.6, c.x + s, c.y, c.x + s, c.y + s * 0.3);
    // The half circle passes through the bottom because positive angles turn towards positive y.
    // For s 5 the drop runs from 8 above c to 6.5 below it.
    cairo_arc(cr, c.x, c.y + s * 0.3, s, 0, M_PI);
    cairo_curve_to(cr, c.x - s, c.y, c.x - s * 0.4, c.y - s * 0.6, c.x, c.y - s * 1.6);
    cairo_close_path(cr);
    setColour(cr, Water);
    cairo_fill_preserve(cr);
    setColour(cr, Rgb{0.25, 0.50, 0.75});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void headStars(cairo_t* cr, Vec centre, double rx, double ry, double phase, int count, double size) {
    for (int i = 0; i < count; ++i) {
        // Spaces the stars evenly round the ellipse, so raising phase moves the whole ring. Each
        // star turns at half the rate it orbits, and a count of 0 draws nothing.
        const double a = phase + 2 * M_PI * i / count;
        star(cr, {centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}, size, a * 0.5);
    }
}

void drawLeg(cairo_t* cr, const LimbStyle& style, Vec hip, Vec ankle, double bend, double toeward, double dim) {
    // The shoe is drawn after the leg to cover its end. dim adds to legShade here but acts alone
    // on the shoe: -0.1 and -0.15 darken the leg by a quarter.
    limb(cr, hip, ankle, style.thigh, style.shin, bend, style.legWidth, shade(style.skin, style.legShade + dim));
    shoe(cr, ankle, style.ground, style.shoeHalfLength, style.shoeHeight, toeward, shade(style.shoes, dim));
}

void drawArm(cairo_t* cr, const LimbStyle& style, Vec shoulder, Vec hand, double bend, double dim) {
    const Rgb c = shade(style.skin, dim);
    limb(cr, shoulder, hand, style.upperArm, style.forearm, bend, style.armWidth, c);
    // Drawn last so that the hand covers the rounded end of the forearm, in the same dimmed
    // colour.
    ball(cr, hand, style.handSize, c);
}

}  // namespace blixes::art
