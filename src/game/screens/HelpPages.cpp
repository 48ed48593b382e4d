#include "game/screens/HelpPages.h"

#include "data/TextPages.h"
#include "render/Blitter.h"
#include "render/CharacterDrawing.h"

namespace blixes {
namespace {

// Indices into HelpPictureFiles.
enum HelpPictureIndex { Climb, Fall, Jump, Hit, Throw, OnHead, Defend, OnHeadWithGuys, SurfAlone, SurfWithLittle, Play };

constexpr Colour O = HelpOrange, Y = HelpYellow, A = HelpAmber;

// The single portrait of pages 1 to 4, and the three of pages 5 and 6.
std::vector<HelpPortrait> portraitsOf(int page) {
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
            for (int i = 0; i < 3; ++i) all.push_back({i, {50, 30 + 100 * i}, {i == 2 ? 55 : 45, 37 + 100 * i}});
            return all;
        }
        default:
            return {};
    }
}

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

std::vector<HelpItemPlace> hebrewItemsOf(int page) {
    // The Hebrew pages show the items of their English twins, right-aligned at the mirrored place.
    std::vector<HelpItemPlace> items = englishItemsOf(page);
    for (HelpItemPlace& place : items) place.x = 800 - place.x;
    return items;
}

void drawCaption(Surface& target, const Font* font, Colour colour, int x, int y, const std::string& text) {
    if (!font) return;
    font->draw(target, x, y, text, Colour{});
    font->draw(target, x + 1, y + 1, text, colour);
}

}  // namespace

HelpPageLayout helpPageLayout(int page, bool hebrew) {
    HelpPageLayout layout;
    if (page < 0 || page >= HelpPageCount) return layout;
    layout.portraits = portraitsOf(page);
    layout.portraitsAtFrameEight = page == 5 || page == 6;
    layout.pictures = picturesOf(page);
    layout.items = hebrew ? hebrewItemsOf(page) : englishItemsOf(page);
    return layout;
}

HelpTextSource helpTextSource(const Game& game) {
    return HelpTextSource{game.hebrew ? "res/hebrewHelp" : "res/Help", game.codePage(), game.hebrew};
}

void drawHelpItem(Surface& target, const Font& font, Colour colour, const HelpTextSource& source, int item, int x,
                  int y) {
    const std::optional<std::string> bytes = readHelpItem(source.file, item);
    if (!bytes || bytes->empty()) return;
    const std::string text = toUtf8(*bytes, source.codePage);
    const Point size = font.extent(text);
    const Rect box = source.hebrew ? Rect{x - size.x, y, x, y + size.y} : Rect{x, y, x + size.x, y + size.y};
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
        Character& c = game.party[portrait.character];
        if (layout.portraitsAtFrameEight) c.frame = 8;
        drawCharacterAt(target, c, portrait.drawAt.x, portrait.drawAt.y);
    }
    for (const HelpPicturePlace& picture : layout.pictures)
        drawPictureFrame(target, game.pictures.help[static_cast<std::size_t>(picture.picture)], 0, picture.x,
                         picture.y);

    const Font* font = game.hebrew ? game.fonts.text.get() : game.fonts.small.get();
    if (!font) return;
    const HelpTextSource source = helpTextSource(game);
    for (const HelpItemPlace& place : layout.items) {
        drawHelpItem(target, *font, Colour{}, source, place.item, place.x, place.y);
        drawHelpItem(target, *font, place.colour, source, place.item, place.x + 1, place.y + 1);
    }
}

}  // namespace blixes
