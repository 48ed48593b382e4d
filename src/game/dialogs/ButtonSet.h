#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/dialogs/DialogView.h"

namespace blixes {

// The picture buttons of one dialog. A set lives as long as the program, so that a dialog opens again as it was
// left except where its start-up resets it.
struct ButtonSet {
    static constexpr int NarrowCaptionWidth = 122;
    static constexpr int WideCaptionWidth = 243;

    std::vector<std::string> captions;  // one per button
    std::vector<int> x;                 // by button, client coordinates
    int y = 0;                          // the first button's (vertical) or every button's (horizontal)
    int selected = 0;
    bool keyLatch = false;  // a handled key press waits for its release
    bool vertical = false;  // Up and Down move the selection, else Left and Right
    bool wide = false;      // res/menu/button1.thd with a wide caption box, else res/menu/button2.thd
    int spacing = 45;       // between the rows of a vertical set
    // A picture of its own for each button (the Help dialog's page buttons); empty: the set's narrow or wide button.
    std::vector<const Picture*> pictures;

    int count() const { return static_cast<int>(captions.size()); }
    int buttonY(int index) const { return vertical ? y + spacing * index : y; }

    // A horizontal row of narrow buttons at x = firstX + step i.
    static ButtonSet row(std::vector<std::string> captions, int firstX, int step, int y);
    // A column of buttons at one x.
    static ButtonSet column(std::vector<std::string> captions, int x, int firstY, int spacing, bool wide);
};

// Frame 0 of a button picture is the button at rest, 1 pressed, 2 highlighted.
enum ButtonFrame { ButtonNormal = 0, ButtonPressed = 1, ButtonHighlighted = 2 };

// Draws a button's frame and its caption, centred in the caption box, black under blue one pixel up and left.
void drawButton(const Game& game, Surface& target, const ButtonSet& set, int index, int frame);
// Every button: the selected one highlighted, the others at rest.
void drawButtons(const Game& game, Surface& target, const ButtonSet& set);

// The keyboard step a dialog runs at the start of its messages: Enter presses the selected button, the previous
// and next keys move the highlight with wrap-around. A key acts once until its release clears the latch; each
// change is drawn and shown at once. Returns true when it drew.
bool navigate(Game& game, DialogView& view, ButtonSet& set);

// True for the keys whose release clears the set's latch: Left and Right for a horizontal set, the four arrows
// for a vertical one.
bool releasesLatch(const ButtonSet& set, int virtualKey);

}  // namespace blixes
