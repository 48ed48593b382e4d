/*
 * Produces the interface's resources in one pass: each picture is painted by its own function and
 * handed straight to the writer under the file name it is stored by. The steps share no picture
 * between them, but the release of the font caches has to follow the last one.
 */
#include "resources/interface/Interface.h"

#include <string>

#include "resources/interface/Ink.h"
#include "resources/interface/Pictures.h"

namespace blixes {

void buildInterface(const ResWriter& res) {
    using namespace art;
    res.writeBitmap("start2.bmp", menuBackground());
    res.writeBitmap("introScreen.bmp", splashScreen());
    res.writeBitmap("credits.bmp", creditsBackground());

    // The menu's items by file: button1 options, button2 new game, button3 password, button4 exit.
    const MenuItem byFile[4] = {MenuItem::Options, MenuItem::NewGame, MenuItem::Password, MenuItem::Exit};
    for (int n = 0; n < 4; ++n) {
        // The files count from 1 and the array from 0, so n = 1 writes the new game item to
        // button2.thd and hbutton2.thd.
        const std::string number = std::to_string(n + 1);
        res.writePicture("button" + number + ".thd", menuButton(byFile[n], false));
        res.writePicture("hbutton" + number + ".thd", menuButton(byFile[n], true));
    }
    res.writePicture("Letters.thd", passwordLetters());
    res.writePicture("passwordBricks.thd", passwordBox());

    res.writePicture("facesBar1.thd", facesBar());
    res.writePicture("facesBar2.thd", slotRings());
    res.writePicture("life.thd", hearts());
    res.writePicture("ring.thd", volumeRing());
    res.writePicture("frame.thd", portraitFrame());
    res.writePicture("BgBricks.thd", brickTile());

    res.writePicture("menu/button1.thd", dialogButton(true));
    res.writePicture("menu/button2.thd", dialogButton(false));
    res.writePicture("menu/buttonLeft.thd", pageButton(PageButton::Left));
    res.writePicture("menu/buttonRight.thd", pageButton(PageButton::Right));
    res.writePicture("menu/buttonClose.thd", pageButton(PageButton::Close));
    // Count serves as the bound, so the enumerators must run from 0 without gaps and Count must
    // stay last.
    for (int p = 0; p < static_cast<int>(HelpPicture::Count); ++p) {
        const auto picture = static_cast<HelpPicture>(p);
        res.writePicture(std::string("menu/") + helpPictureName(picture), helpPicture(picture));
    }

    res.write("frames", writeBorderFrames(borderFrames()));
    // The pictures above are temporaries that end with their statements, so none of them is still
    // alive here.
    releaseFontCaches();
}

}  // namespace blixes
