#pragma once

#include "data/Bitmap.h"
#include "data/BorderFrames.h"
#include "data/Picture.h"

namespace blixes::art {

// The fixed pictures of the interface, each drawn for the place where the game shows it.

// The three screens, 800 x 600.
Bitmap splashScreen();       // res/introScreen.bmp
Bitmap menuBackground();     // res/start2.bmp
Bitmap creditsBackground();  // res/credits.bmp

// The main menu's four items, in menu order, and where the menu draws them.
enum class MenuItem { NewGame, Password, Options, Exit };
struct MenuSign {
    int x, y;           // where the menu draws the item
    int width, height;  // the room it has there
};
// The English layout, and the Hebrew one (which starts every item further left).
MenuSign menuSign(MenuItem item, bool hebrew);
// Frame 0 normal, frame 1 highlighted, the item's word drawn into the sign.
Picture menuButton(MenuItem item, bool hebrew);
Picture passwordLetters();  // 26 frames, A to Z, each starting at x 0
Picture passwordBox();      // frame 0 the open field, frame 1 bricked up

// The InterfaceBar.
Picture facesBar();    // res/facesBar1.thd: the whole 800 x 100 bar
Picture slotRings();   // res/facesBar2.thd: 0 selected, 1 normal
Picture hearts();      // res/life.thd: 0 full, 1 the lowest full heart, 2 empty
Picture volumeRing();  // res/ring.thd

// The dialogs and the help pages.
Picture dialogButton(bool wide);  // res/menu/button1.thd (wide), button2.thd (narrow): 0 normal, 1 pressed, 2 lit
enum class PageButton { Left, Right, Close };
Picture pageButton(PageButton kind);
Picture portraitFrame();      // res/frame.thd
Picture brickTile();          // res/BgBricks.thd
BorderFrames borderFrames();  // res/frames

enum class HelpPicture {
    Climb,
    Fall,
    Jump,
    Hit,
    Throw,
    OnHead,
    Defend,
    OnHeadWithGuys,
    SurfAlone,
    SurfWithLittle,
    Play,
    Count
};
const char* helpPictureName(HelpPicture picture);  // the file name under res/menu/
Picture helpPicture(HelpPicture picture);

}  // namespace blixes::art
