#pragma once

#include <cairo.h>

#include <cmath>

#include "data/Picture.h"
#include "resources/stages/StageStyles.h"

namespace blixes {

// Draws the picture an order asks for, in the house style, with the frames its style gives (PictureOrder::frames).
// The picture fills the order's extent from its top-left corner; a note's frame 1 is the full-screen parchment,
// placed so that the game's fixed note position centres it in the view. Throws std::runtime_error naming the
// picture when its text does not fit.
Picture drawStagePicture(const PictureOrder& order);

// The exit's archway in an extent of width x height: straight sides and a round top, the opening inner pixels
// either side of the middle, its round beginning top pixels below the extent's top. Shared by every Stage's exits.
struct ArchShape {
    double width, height, inner, top;
    explicit ArchShape(int w, int h) : width(w), height(h), inner(w * 0.34), top(h * 0.2) {}
    // Adds the arch's outline, grown by grow pixels all round, to the current path.
    void path(cairo_t* cr, double grow) const {
        cairo_move_to(cr, width / 2 - inner - grow, height);
        cairo_line_to(cr, width / 2 - inner - grow, top + inner);
        cairo_arc(cr, width / 2, top + inner, inner + grow, M_PI, 2 * M_PI);
        cairo_line_to(cr, width / 2 + inner + grow, height);
        cairo_close_path(cr);
    }
};

// Where a note's frame 1 is drawn on the screen, and the room it may fill to the view's edges.
inline constexpr int NoteScreenX = 150;
inline constexpr int NoteScreenY = 100;
inline constexpr int NoteMaxWidth = 650;
inline constexpr int NoteMaxHeight = 400;
// The line at the foot of every note's parchment: the keys that put it away.
inline constexpr const char* NoteCloseHint = "Enter or Space closes this note";

}  // namespace blixes
