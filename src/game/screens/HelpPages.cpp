/*
 * Lays out and draws the pages of the game's help. Tables indexed by page number give the places
 * of portraits, pictures and text items, and helpPageLayout gathers them into one layout, where
 * only the items depend on the language. drawHelpPage paints that layout from back to front:
 * backdrop, border, title, portraits, pictures and then the texts, which are looked up by item
 * number in the language's help file. A new text therefore needs a place in both the English and
 * the Hebrew table.
 */
#include "game/screens/HelpPages.h"

#include "data/TextPages.h"
#include "drawing/Blitter.h"
#include "render/CharacterDrawing.h"

namespace blixes {
namespace {

// Indices into HelpPictureFiles.
enum HelpPictureIndex { Climb, Fall, Jump, Hit, Throw, OnHead, Defend, OnHeadWithGuys, SurfAlone, SurfWithLittle, Play };

constexpr Colour O = HelpOrange, Y = HelpYellow, A = HelpAmber;

// The single portrait of pages 1 to 4, and the three of pages 5 and 6.
std::vector<HelpPortrait> portraitsOf(int page) {
    // The frame stays at the same place for each character, but character 2 is drawn 5 pixels
    // right of the frame's x and the others 5 pixels left of it.
    const auto one = [](int character) {
        return std::vector<HelpPortrait>{{character, {700, 50}, {character == 2 ? 705 : 695, 57}}};
    };
    switch (page) {
        case 1:
            return one(0);
        case 2:
            return one(2);
        case 3:
        case 4:
            return one(1);
        case 5:
        case 6: {
            std::vector<HelpPortrait> all;
            // The same offsets from the frame as on the single-portrait pages, one row every 100
            // pixels: character 1 has its frame at (50, 130) and is drawn at (45, 137).
            for (int i = 0; i < 3; ++i) all.push_back({i, {50, 30 + 100 * i}, {i == 2 ? 55 : 45, 37 + 100 * i}});
            return all;
        }
        default:
            return {};
    }
}

// Both languages share these places, so moving a picture means checking the lines beside it in
// both item tables.
std::vector<HelpPicturePlace> picturesOf(int page) {
    switch (page) {
        case 0:
            return {{Fall, 50, 330}, {Climb, 450, 330}};
        case 1:
            return {{Jump, 200, 220}};
        case 2:
            return {{Hit, 520, 200}, {Throw, 80, 280}, {Play, 522, 380}};
        case 3:
            return {{OnHead, 390, 210}, {Defend, 370, 410}};
        case 4:
            return {{OnHeadWithGuys, 50, 320}, {SurfWithLittle, 470, 180}, {SurfAlone, 250, 180}};
        default:
            return {};
    }
}

// Each entry is an item number in the help file, the left edge and top of its text, and its
// colour. An item may serve more than one page, as 59 does on pages 0 and 2.
std::vector<HelpItemPlace> englishItemsOf(int page) {
    switch (page) {
        case 0:
            return {{51, 100, 60, O},  {52, 130, 90, O},  {55, 100, 180, O}, {58, 100, 270, O}, {53, 100, 120, Y},
                    {54, 130, 150, Y}, {56, 100, 210, Y}, {57, 130, 240, Y}, {59, 100, 300, Y}, {62, 105, 520, Y},
                    {63, 90, 550, Y},  {60, 455, 520, Y}, {61, 520, 550, Y}};
        case 1:
            return {{64, 140, 155, Y}, {65, 135, 185, Y}, {66, 165, 375, Y}};
        case 2:
            return {{80, 100, 165, Y}, {81, 135, 195, Y}, {82, 110, 225, Y}, {59, 100, 550, Y}};
        case 3:
            return {{67, 100, 100, Y}, {68, 120, 130, Y}, {69, 150, 240, Y}, {70, 150, 270, Y},
                    {71, 150, 300, Y}, {72, 150, 440, Y}, {73, 150, 470, Y}, {74, 150, 500, Y}};
        case 4:
            return {{75, 260, 100, Y}, {76, 225, 130, Y}, {77, 275, 400, Y}, {78, 260, 430, Y}, {79, 310, 460, Y}};
        case 5:
            return {{1, 160, 75, Y},   {2, 240, 105, Y},  {5, 160, 170, Y},  {9, 160, 300, Y},  {17, 160, 460, Y},
                    {3, 420, 75, A},   {4, 420, 105, A},  {6, 420, 165, A},  {13, 420, 333, A}, {16, 420, 363, A},
                    {14, 420, 393, A}, {15, 420, 423, A}, {21, 420, 495, A}, {22, 420, 525, A}, {23, 420, 555, A},
                    {10, 210, 333, O}, {12, 210, 363, O}, {11, 210, 393, O}, {18, 210, 495, O}, {19, 210, 525, O},
                    {20, 210, 555, O}, {7, 160, 205, O},  {8, 160, 235, O}};
        case 6: {
            std::vector<HelpItemPlace> items;
            // This loop and the one below fill the same nine rows, so item 24 + j stands beside
            // item 33 + j: for j = 8, items 32 and 41 share y 298.
            for (int j = 0; j <= 8; ++j) items.push_back({24 + j, 200, 42 + 32 * j, O});
            items.insert(items.end(), {{44, 80, 398, O}, {45, 105, 425, O}, {47, 80, 490, O}});
            for (int j = 0; j <= 8; ++j) items.push_back({33 + j, 150, 42 + 32 * j, Y});
            items.insert(items.end(),
                         {{42, 80, 330, Y}, {43, 105, 360, Y}, {46, 80, 460, Y}, {48, 80, 525, Y}, {49, 105, 550, Y}});
            return items;
        }
        default:
            return {};
    }
}

// The Hebrew pages mirror the English ones: the same items on the same pictures, each line right-aligned where its
// English twin begins on the left, so that the lines begin at the right and indents keep their depth. Lines beside
// a picture end against the picture instead; page 5's columns and page 6's keys and their texts swap sides. The
// text font is taller than the English pages' small font, so the rows under the larger title start lower and some
// stand closer together.
std::vector<HelpItemPlace> hebrewItemsOf(int page) {
    switch (page) {
        case 0:
            return {{51, 700, 66, O},  {52, 670, 95, O},  {55, 700, 182, O}, {58, 700, 269, O}, {53, 700, 124, Y},
                    {54, 670, 153, Y}, {56, 700, 211, Y}, {57, 670, 240, Y}, {59, 700, 298, Y}, {62, 380, 512, Y},
                    {63, 395, 542, Y}, {60, 780, 512, Y}, {61, 715, 542, Y}};
        case 1:
            return {{64, 660, 155, Y}, {65, 665, 185, Y}, {66, 635, 375, Y}};
        case 2:
            return {{80, 700, 160, Y}, {81, 510, 195, Y}, {82, 500, 225, Y}, {59, 510, 540, Y}};
        case 3:
            return {{67, 680, 100, Y}, {68, 660, 130, Y}, {69, 380, 240, Y}, {70, 380, 270, Y},
                    {71, 380, 300, Y}, {72, 360, 440, Y}, {73, 360, 470, Y}, {74, 360, 500, Y}};
        case 4:
            return {{75, 680, 100, Y}, {76, 680, 130, Y}, {77, 780, 400, Y}, {78, 780, 430, Y}, {79, 780, 460, Y}};
        case 5:
            return {{1, 780, 75, Y},   {2, 700, 105, Y},  {5, 780, 165, Y},  {9, 780, 290, Y},  {17, 780, 445, Y},
                    {3, 520, 75, A},   {4, 520, 105, A},  {6, 520, 165, A},  {13, 520, 322, A}, {16, 520, 352, A},
                    {14, 520, 382, A}, {15, 520, 412, A}, {21, 520, 477, A}, {22, 520, 507, A}, {23, 520, 537, A},
                    {10, 730, 322, O}, {12, 730, 352, O}, {11, 730, 382, O}, {18, 730, 477, O}, {19, 730, 507, O},
                    {20, 730, 537, O}, {7, 780, 198, O},  {8, 780, 228, O}};
        case 6: {
            std::vector<HelpItemPlace> items;
            // Rows are 29 pixels apart instead of 32, so the ninth is at 64 + 29 * 8 = 296; the
            // single items below go on at the same spacing from 332 to 535.
            for (int j = 0; j <= 8; ++j) items.push_back({24 + j, 730, 64 + 29 * j, O});
            items.insert(items.end(), {{44, 720, 390, O}, {45, 695, 419, O}, {47, 720, 477, O}});
            for (int j = 0; j <= 8; ++j) items.push_back({33 + j, 780, 64 + 29 * j, Y});
            items.insert(items.end(),
                         {{42, 720, 332, Y}, {43, 695, 361, Y}, {46, 720, 448, Y}, {48, 720, 506, Y}, {49, 695, 535, Y}});
            return items;
        }
        default:
            return {};
    }
}

// The black copy goes first and the coloured one covers it one pixel further right and down,
// leaving a dark edge at the upper left. Without a font nothing is drawn.
void drawCaption(Surface& target, const Font* font, Colour colour, int x, int y, const std::string& text) {
    if (!font) return;
    font->draw(target, x, y, text, Colour{});
    font->draw(target, x + 1, y + 1, text, colour);
}

}  // namespace

HelpPageLayout helpPageLayout(int page, bool hebrew) {
    HelpPageLayout layout;
    // A page outside the range gets a layout without portraits, pictures or items, so drawHelpPage
    // shows just the backdrop, the border and the title.
    if (page < 0 || page >= HelpPageCount) return layout;
    layout.portraits = portraitsOf(page);
    layout.portraitsAtFrameEight = page == 5 || page == 6;
    layout.pictures = picturesOf(page);
    layout.items = hebrew ? hebrewItemsOf(page) : englishItemsOf(page);
    return layout;
}

// The file, its code page and the text direction are chosen together, because the bytes can only
// be decoded and placed correctly with the settings of their own language.
HelpTextSource helpTextSource(const Game& game) {
    return HelpTextSource{game.hebrew ? "res/hebrewHelp" : "res/Help", game.codePage(), game.hebrew};
}

void drawHelpItem(Surface& target, const Font& font, Colour colour, const HelpTextSource& source, int item, int x,
                  int y) {
    const std::optional<std::string> bytes = readHelpItem(source.file, item);
    // An item that is missing or empty is skipped, and the rest of the page is still drawn.
    if (!bytes || bytes->empty()) return;
    const std::string text = toUtf8(*bytes, source.codePage);
    const Point size = font.extent(text);
    // The box is exactly the measured size of the text and grows away from x: with x 700 and a
    // text 120 wide, it spans 580 to 700 in Hebrew and 700 to 820 in English.
    const Rect box = source.hebrew ? Rect{x - size.x, y, x, y + size.y} : Rect{x, y, x + size.x, y + size.y};
    // Items 1 to 15 follow the language's side; from 16 on the text is centred in its box in both
    // languages.
    const TextAlign align = item > 15 ? TextAlign::Centre : source.hebrew ? TextAlign::Right : TextAlign::Left;
    drawTextInBox(target, font, box, text, colour, align);
}

void drawHelpPage(Game& game, Surface& target, int page) {
    target.blit(0, 0, 800, 600, game.brickBackdrop, 0, 0);
    game.dialogFrame.drawBorder(target, Point{0, 0}, game.borderPicture, 800, 580);

    const HelpPageLayout layout = helpPageLayout(page, game.hebrew);
    if (game.hebrew)
        drawCaption(target, game.fonts.large.get(), HelpTitleColour, 260, 10, "הוראות משחק");
    else
        drawCaption(target, game.fonts.small.get(), HelpTitleColour, 330, 10, "Game Preview");

    for (const HelpPortrait& portrait : layout.portraits) {
        drawPictureFrame(target, game.pictures.frame, 0, portrait.frameAt.x, portrait.frameAt.y);
        // This refers to the party's own Character, not a copy, so the frame 8 set for pages 5 and
        // 6 remains on it after the page is drawn. The single-portrait pages use whatever frame
        // the character has.
        Character& c = game.party[portrait.character];
        if (layout.portraitsAtFrameEight) c.frame = 8;
        drawCharacterAt(target, c, portrait.drawAt.x, portrait.drawAt.y);
    }
    for (const HelpPicturePlace& picture : layout.pictures)
        drawPictureFrame(target, game.pictures.help[static_cast<std::size_t>(picture.picture)], 0, picture.x,
                         picture.y);

    const Font* font = game.hebrew ? game.fonts.text.get() : game.fonts.small.get();
    // Without the language's font the page keeps its pictures and portraits and goes without the
    // items.
    if (!font) return;
    const HelpTextSource source = helpTextSource(game);
    for (const HelpItemPlace& place : layout.items) {
        // The same two-layer effect as in drawCaption: item 51 of the English page 0 is drawn in
        // black at (100, 60), then in orange at (101, 61). Swapping the two calls would put the
        // black copy on top.
        drawHelpItem(target, *font, Colour{}, source, place.item, place.x, place.y);
        drawHelpItem(target, *font, place.colour, source, place.item, place.x + 1, place.y + 1);
    }
}

}  // namespace blixes
