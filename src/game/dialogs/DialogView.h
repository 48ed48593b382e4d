#pragma once

#include <string>

#include "game/Game.h"
#include "platform/Surface.h"

namespace blixes {

// The picture of an open dialog: its client area, drawn in a surface of its own and shown at the dialog's place
// on the window.
struct DialogView {
    Rect area;
    Surface client;
    bool visible = false;  // nothing is shown before the first paint

    void open(int templateId);
    // Puts the client area on the window and presents it.
    void show(Platform& platform) const;
};

// The title colour, yellow.
inline constexpr Colour TitleColour = Colour::rgb(250, 250, 50);
// Button captions.
inline constexpr Colour CaptionColour = Colour::rgb(50, 50, 250);

// How a dialog's paint fades the picture under it: steps of gamma 1200, or of 3600 with bigSteps.
struct DialogFade {
    int steps = 10;
    bool bigSteps = false;
};

// The paint every dialog shares: on the first paint the part of the BackBuffer under the dialog becomes its
// picture; the picture is faded (each step shown), and the border is drawn over the whole client area. The
// dialog's titles and buttons follow.
void paintDialogBackground(Game& game, DialogView& view, bool& firstPaint, DialogFade fade);
// Its two parts: the picture under the dialog faded, and the border over the whole client area.
void fadeDialogPicture(Game& game, DialogView& view, bool& firstPaint, DialogFade fade);
void drawDialogBorder(const Game& game, Surface& client);

// A title or message line: black one pixel right and down, then yellow at its place.
void drawTitle(Surface& target, const Font* font, int x, int y, const std::string& text);

}  // namespace blixes
