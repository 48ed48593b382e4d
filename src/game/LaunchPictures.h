#pragma once

#include <array>
#include <optional>

#include "data/Picture.h"
#include "platform/Surface.h"

namespace blixes {

// The pictures loaded once at launch by the main menu's loader; they live for the whole run.
struct LaunchPictures {
    std::optional<Surface> menuBackground;  // res/start2.bmp
    std::optional<Surface> splash;          // res/introScreen.bmp, released when the splash ends
    std::array<Picture, 4> menuItems;       // by menu item: new game, password, options, exit
    Picture letters;                        // 26 frames, A..Z
    Picture passwordBricks;
    std::array<int, 26> letterWidths{};

    Picture facesBar1, facesBar2, life, frame, bgBricks, ring;
    Picture dialogWideButton, dialogNarrowButton, buttonLeft, buttonRight, buttonClose;
    // The help pages' illustrations, in the order HelpPictureFiles lists them.
    std::array<Picture, 11> help;
};

inline constexpr std::array<const char*, 11> HelpPictureFiles = {
    "res/menu/climb.thd", "res/menu/fall.thd",           "res/menu/jump.thd",      "res/menu/hit.thd",
    "res/menu/throw.thd", "res/menu/onHead.thd",         "res/menu/defend.thd",    "res/menu/onHeadWithGuys.thd",
    "res/menu/surfAlone.thd", "res/menu/surfWithLittle.thd", "res/menu/play.thd"};

// A letter's width is the largest x among its frame's points, from -100 for an empty frame.
std::array<int, 26> letterWidthsOf(const Picture& letters);

}  // namespace blixes
