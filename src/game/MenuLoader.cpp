/*
 * Fills game.pictures from disk at launch and puts the menu in its starting state. The two
 * backgrounds go through loadBackground, which lets loading go on without them; the other pictures
 * go through loadPicture, where reportRefusal decides whether a failed read ends the loading. The
 * first picture that ends it makes loadMainMenu return false, with the earlier slots already
 * filled and the menu not yet reset. The letter widths are measured after the loading, since they
 * come from the loaded letters.
 */
#include "game/MenuLoader.h"

#include <algorithm>

#include "data/Bitmap.h"
#include "drawing/Images.h"
#include "game/Refusal.h"

namespace blixes {

// Points with x 3, 9 and 7 give a width of 9. A frame missing from the picture counts as empty, so
// all 26 entries are set even when fewer frames were read.
std::array<int, 26> letterWidthsOf(const Picture& letters) {
    std::array<int, 26> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        int width = -100;
        if (i < letters.frames.size())
            for (const PicturePoint& p : letters.frames[i].points) width = std::max(width, static_cast<int>(p.x));
        widths[i] = width;
    }
    return widths;
}

namespace {

// A background that cannot be read is reported and simply not shown.
void loadBackground(Game& game, const char* path, std::optional<Surface>& slot) {
    auto bitmap = readBmp(path);
    if (bitmap) {
        slot = surfaceOf(*bitmap);
        return;
    }
    reportRefusal(game, bitmap.error());
}

bool loadPicture(Game& game, const char* path, Picture& slot) {
    auto picture = readThd(path);
    // A refusal that lets the game go on returns true here too, with the slot left as it was.
    if (!picture) return reportRefusal(game, picture.error());
    slot = std::move(*picture);
    return true;
}

}  // namespace

bool loadMainMenu(Game& game) {
    LaunchPictures& pics = game.pictures;
    loadBackground(game, "res/start2.bmp", pics.menuBackground);
    loadBackground(game, "res/introScreen.bmp", pics.splash);

    // The files in the order button1..button4; each one belongs to its menu item.
    const char* const english[] = {"res/button1.thd", "res/button2.thd", "res/button3.thd", "res/button4.thd"};
    const char* const hebrew[] = {"res/hbutton1.thd", "res/hbutton2.thd", "res/hbutton3.thd", "res/hbutton4.thd"};
    // Indexed by file and giving the menu item: button1 goes to item 2, options, and button2 to
    // item 0, new game.
    constexpr int ItemOfFile[] = {2, 0, 1, 3};
    for (int file = 0; file < 4; ++file)
        if (!loadPicture(game, (game.hebrew ? hebrew : english)[file],
                         pics.menuItems[static_cast<std::size_t>(ItemOfFile[file])]))
            return false;

    const std::pair<const char*, Picture*> rest[] = {
        {"res/Letters.thd", &pics.letters},
        {"res/passwordBricks.thd", &pics.passwordBricks},
        {"res/facesBar1.thd", &pics.facesBar1},
        {"res/facesBar2.thd", &pics.facesBar2},
        {"res/life.thd", &pics.life},
        {"res/frame.thd", &pics.frame},
        {"res/BgBricks.thd", &pics.bgBricks},
        {"res/ring.thd", &pics.ring},
        {"res/menu/button1.thd", &pics.dialogWideButton},
        {"res/menu/button2.thd", &pics.dialogNarrowButton},
        {"res/menu/buttonLeft.thd", &pics.buttonLeft},
        {"res/menu/buttonRight.thd", &pics.buttonRight},
        {"res/menu/buttonClose.thd", &pics.buttonClose},
    };
    for (const auto& [path, slot] : rest)
        if (!loadPicture(game, path, *slot)) return false;
    for (std::size_t i = 0; i < HelpPictureFiles.size(); ++i)
        if (!loadPicture(game, HelpPictureFiles[i], pics.help[i])) return false;

    game.menu.passwordEntry = false;
    game.menu.typedPassword.clear();
    pics.letterWidths = letterWidthsOf(pics.letters);
    game.stageNumber = -1;
    return true;
}

}  // namespace blixes
