#pragma once

#include <filesystem>
#include <vector>

#include "game/Game.h"

namespace blixes {

// The seven pages of the Help dialog: 0 the aim and the controls, 1 Little Blix, 2 Zureva, 3 and 4 Mr Blix (his head
// and guard, then swimming and carrying), 5 the three Blixes and their keys, 6 the fixed keys and the items.
inline constexpr int HelpPageCount = 7;

inline constexpr Colour HelpTitleColour = Colour::rgb(50, 200, 100);
inline constexpr Colour HelpOrange = Colour::rgb(255, 100, 0);
inline constexpr Colour HelpYellow = Colour::rgb(250, 250, 50);
inline constexpr Colour HelpAmber = Colour::rgb(255, 175, 0);

// One help item where a page writes it. In the English layout (x, y) is the item's top-left corner; in the Hebrew
// layout x is its right end.
struct HelpItemPlace {
    int item;
    int x, y;
    Colour colour;
};

// An illustration of a page: an index into HelpPictureFiles, drawn with its top-left at (x, y).
struct HelpPicturePlace {
    int picture;
    int x, y;
};

// A Character shown inside the portrait frame.
struct HelpPortrait {
    int character;
    Point frameAt;  // res/frame.thd
    Point drawAt;   // the Character
};

struct HelpPageLayout {
    std::vector<HelpPortrait> portraits;
    bool portraitsAtFrameEight = false;  // the Characters' animation frame is set to 8 before they are drawn
    std::vector<HelpPicturePlace> pictures;
    std::vector<HelpItemPlace> items;
};

// The page's portraits, pictures and items, English or Hebrew; an empty page past the seventh.
HelpPageLayout helpPageLayout(int page, bool hebrew);

// Where the help items come from and how they are written.
struct HelpTextSource {
    std::filesystem::path file;  // res/Help or res/hebrewHelp
    CodePage codePage = CodePage::Western1252;
    bool hebrew = false;  // right-aligned items, x their right end
};
HelpTextSource helpTextSource(const Game& game);

// Draws help item k in the colour, read from the help file for this one drawing: measured, then written in the
// rectangle of its size whose top is y and whose left (English) or right (Hebrew) is x; items above 15 are centred
// in it, items 1 to 15 aligned to its left (English) or right (Hebrew). A missing file or item draws nothing.
void drawHelpItem(Surface& target, const Font& font, Colour colour, const HelpTextSource& source, int item, int x,
                  int y);

// Draws page p into the target (the BackBuffer): the brick backdrop with the border over 800 x 580, the title, the
// portraits, the pictures and the items, each item and the title first in black, then in its colour one pixel lower
// right. The page's buttons are the dialog's.
void drawHelpPage(Game& game, Surface& target, int page);

}  // namespace blixes
