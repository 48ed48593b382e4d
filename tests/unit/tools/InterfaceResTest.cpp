#include <gtest/gtest.h>

#include "../../support/TempFolder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/Bitmap.h"
#include "data/BorderFrames.h"
#include "data/Picture.h"
#include "platform/Text.h"
#include "resources/ResWriter.h"
#include "game/dialogs/DialogTemplates.h"
#include "resources/interface/Interface.h"
#include "resources/texts/Texts.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

// The interface pictures and texts, built once from the real content into a temporary res/ folder.
class InterfaceRes : public ::testing::Test {
protected:
    // Each test runs in a process of its own, possibly side by side with the others: each builds its own folder.
    static fs::path root() {
        static test::TempFolder folder("interface-res");
        return folder.path();
    }
    static fs::path res() { return root() / "res"; }

    static void build(const fs::path& out) {
        ResWriter writer(out);
        buildInterface(writer);
        buildTexts(fs::path(BLIXES_SOURCE_DIR) / "content", writer);
    }

    static void SetUpTestSuite() { build(res()); }

    static Picture picture(const std::string& name) {
        auto read = readThd(res() / name);
        EXPECT_TRUE(read) << name << ": " << (read ? "" : read.error().detail);
        return read ? *read : Picture{};
    }
};

struct Box {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    bool empty() const { return minX > maxX; }
    void add(int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
};

Box boundsOf(const PictureFrame& frame) {
    Box box;
    for (const auto& p : frame.points)
        box.add(p.x, p.y);
    return box;
}

Box boundsOf(const Picture& picture) {
    Box box;
    for (const auto& frame : picture.frames) {
        for (const auto& p : frame.points)
            box.add(p.x, p.y);
    }
    return box;
}

// Every .thd the launch loader opens, the frames the game draws from it and the room it has where it is drawn:
// points must lie in x 0..width-1, y 0..height-1 of the draw point (or from minX / minY when the picture may reach
// to the left or up).
struct PictureCase {
    const char* path;
    int frames;
    int minX, minY, width, height;
};

constexpr PictureCase LaunchPictures[] = {
    // The main menu's items at (517, 315), (540, 376), (560, 432), (590, 492): each ends before the next row and
    // the screen's right edge.
    {"button2.thd", 2, 0, 0, 283, 61},
    {"button3.thd", 2, 0, 0, 260, 56},
    {"button1.thd", 2, 0, 0, 240, 60},
    {"button4.thd", 2, 0, 0, 210, 51},
    // The Hebrew items at x 517, 518, 517 and 515 on the same rows.
    {"hbutton2.thd", 2, 0, 0, 283, 61},
    {"hbutton3.thd", 2, 0, 0, 282, 56},
    {"hbutton1.thd", 2, 0, 0, 283, 60},
    {"hbutton4.thd", 2, 0, 0, 285, 51},
    {"Letters.thd", 26, 0, 0, 33, 26},
    {"passwordBricks.thd", 2, 0, 0, 288, 57},
    {"facesBar1.thd", 1, 0, 0, 800, 100},
    {"facesBar2.thd", 2, 0, 0, 48, 48},
    {"life.thd", 3, 0, 0, 18, 19},
    {"ring.thd", 1, -6, -6, 30, 31},
    // The portrait frame: around the Characters drawn into it (x -8 .. 52), left of the help border on the right
    // (drawn at x 700) and within page 6's 100-px rows.
    {"frame.thd", 1, -12, 0, 73, 100},
    {"BgBricks.thd", 1, 0, 0, 256, 214},
    // Dialog buttons: 45 px apart; wide ones end before the key names at x 279 (drawn at x 25); 130-px pitch.
    {"menu/button1.thd", 3, 0, 0, 254, 45},
    {"menu/button2.thd", 3, 0, 0, 130, 45},
    {"menu/buttonLeft.thd", 3, 0, 0, 55, 33},
    {"menu/buttonRight.thd", 3, 0, 0, 55, 33},
    {"menu/buttonClose.thd", 3, 0, 0, 55, 33},
    // The help pictures within the room their page leaves them.
    {"menu/fall.thd", 1, 0, 0, 390, 185},
    {"menu/climb.thd", 1, 0, 0, 340, 185},
    {"menu/jump.thd", 1, 0, 0, 480, 150},
    {"menu/hit.thd", 1, 0, 0, 270, 175},
    {"menu/throw.thd", 1, 0, 0, 435, 265},
    {"menu/play.thd", 1, 0, 0, 270, 195},
    {"menu/onHead.thd", 1, 0, 0, 400, 195},
    {"menu/defend.thd", 1, 0, 0, 420, 165},
    {"menu/surfAlone.thd", 1, 0, 0, 215, 215},
    {"menu/surfWithLittle.thd", 1, 0, 0, 320, 215},
    {"menu/onHeadWithGuys.thd", 1, 0, 0, 200, 250},
};

TEST_F(InterfaceRes, EveryLaunchPictureReadsBackWithItsFramesInsideItsRoom) {
    for (const PictureCase& c : LaunchPictures) {
        SCOPED_TRACE(c.path);
        Picture p = picture(c.path);
        ASSERT_GE(p.frameCount(), c.frames);
        ASSERT_TRUE(p.trailer.has_value()) << "the launch loader reads the two trailing words";
        for (int f = 0; f < c.frames; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            Box box = boundsOf(p.frames[f]);
            ASSERT_FALSE(box.empty()) << "a frame the game draws is empty";
            EXPECT_GE(box.minX, c.minX);
            EXPECT_GE(box.minY, c.minY);
            EXPECT_LT(box.maxX, c.minX + c.width);
            EXPECT_LT(box.maxY, c.minY + c.height);
        }
    }
}

TEST_F(InterfaceRes, TheScreensAre800By600AndLeaveRoomForWhatIsDrawnOnThem) {
    for (const char* name : {"start2.bmp", "introScreen.bmp", "credits.bmp"}) {
        auto bmp = readBmp(res() / name);
        ASSERT_TRUE(bmp) << name;
        EXPECT_EQ(bmp->width, 800);
        EXPECT_EQ(bmp->height, 600);
    }
    auto luma = [](std::uint32_t rgb) {
        return (299 * ((rgb >> 16) & 0xff) + 587 * ((rgb >> 8) & 0xff) + 114 * (rgb & 0xff)) / 1000;
    };
    // The menu writes "ver 1.5" in white at (10, 580): the corner under it is dark.
    auto menu = readBmp(res() / "start2.bmp");
    for (int y = 578; y < 600; ++y) {
        for (int x = 8; x < 90; ++x)
            ASSERT_LT(luma(menu->pixelAt(x, y)), 70u) << x << "," << y;
    }
    // The credits scroll in green over x 190..480 between y 90 and 520: one plain dark colour there.
    auto credits = readBmp(res() / "credits.bmp");
    const std::uint32_t plain = credits->pixelAt(300, 300);
    EXPECT_LT(luma(plain), 50u);
    for (int y = 90; y < 520; ++y) {
        for (int x = 190; x < 480; ++x)
            ASSERT_EQ(credits->pixelAt(x, y), plain) << x << "," << y;
    }
}

// The see-through dialogs show a darkened copy of the menu under them and write their texts over it: the menu
// keeps the places of those texts quiet (no lettering, no boards, no busy art under them), so that they read.
TEST_F(InterfaceRes, TheMenuKeepsTheDialogsTextsOnAQuietGround) {
    auto bmp = readBmp(res() / "start2.bmp");
    ASSERT_TRUE(bmp);
    Bitmap screen = *bmp;
    // The boards as the menu shows them at first: New Game lit.
    const struct {
        const char* file;
        int x, y, frame;
    } boards[] = {{"button2.thd", 517, 315, 1}, {"button3.thd", 540, 376, 0}, {"button1.thd", 560, 432, 0},
                  {"button4.thd", 590, 492, 0}};
    for (const auto& b : boards) {
        const Picture board = picture(b.file);
        ASSERT_GT(board.frameCount(), b.frame);
        for (const PicturePoint& p : board.frames[static_cast<std::size_t>(b.frame)].points) {
            const int x = b.x + p.x, y = b.y + p.y;
            if (x < 0 || y < 0 || x >= 800 || y >= 600) continue;
            const std::uint32_t c = p.colour;  // 0x00BBGGRR
            screen.pixels[static_cast<std::size_t>(y) * 800 + x] = (c & 0xff) << 16 | (c & 0xff00) | (c >> 16 & 0xff);
        }
    }
    auto luma = [](std::uint32_t rgb) {
        return (0.299 * ((rgb >> 16) & 0xff) + 0.587 * ((rgb >> 8) & 0xff) + 0.114 * (rgb & 0xff)) / 255.0;
    };
    // How busy a rectangle is: the mean change of brightness from pixel to pixel.
    auto busy = [&](int x0, int y0, int x1, int y1) {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n)
                sum += std::abs(luma(screen.pixelAt(x, y)) - luma(screen.pixelAt(x + 1, y))) +
                       std::abs(luma(screen.pixelAt(x, y)) - luma(screen.pixelAt(x, y + 1)));
        return sum / n;
    };
    struct Text {
        const char* what;
        int dialog, x, y, width;  // at (x, y) in the dialog, about 20 pixels tall
    };
    std::vector<Text> texts = {{"Password Accepted", 151, 80, 13, 200},
                               {"Password", 151, 60, 56, 200},
                               {"Loading Stage Please Wait...", 151, 30, 99, 300},
                               {"Sound Settings", 152, 71, 9, 150},
                               {"the music's rings", 152, 280, 53, 180},
                               {"the effects' rings", 152, 280, 98, 180}};
    for (int i = 0; i < 8; ++i) texts.push_back({"a key's name", 147, 279, 21 + 45 * i, 150});
    for (const Text& t : texts) {
        const Rect area = dialogArea(t.dialog);
        const int x0 = area.left + t.x, y0 = area.top + t.y;
        EXPECT_LT(busy(x0, y0, std::min(x0 + t.width, area.right), y0 + 20), 0.02)
            << t.what << " of dialog " << t.dialog << " at " << x0 << ", " << y0;
    }
}

TEST_F(InterfaceRes, PasswordLettersStartAtZeroAndSevenOfTheWidestFitTheBox) {
    Picture letters = picture("Letters.thd");
    ASSERT_EQ(letters.frameCount(), 26);
    int widest = 0;
    for (int i = 0; i < 26; ++i) {
        Box box = boundsOf(letters.frames[i]);
        EXPECT_EQ(box.minX, 0) << char('A' + i) << ": the menu measures a letter by its rightmost point";
        widest = std::max(widest, box.maxX);
    }
    // Letters advance by width + 2 from x 546; seven must end inside the box (the screen ends at 800).
    EXPECT_LE(546 + 7 * (widest + 2), 790);
}

TEST_F(InterfaceRes, TheFacesBarIsAWholeBackgroundAndTheSlotRingSurvivesTheBlackSquare) {
    Picture bar = picture("facesBar1.thd");
    std::vector<bool> covered(std::size_t{800} * 100, false);
    for (const auto& p : bar.frames[0].points)
        covered[static_cast<std::size_t>(p.y) * 800 + p.x] = true;
    EXPECT_EQ(std::count(covered.begin(), covered.end(), true), 800 * 100) << "every pixel of the bar is painted";

    // The game fills (3, 3)..(42, 42) of each slot black after drawing its frame: a ring must remain on all sides.
    Picture rings = picture("facesBar2.thd");
    for (int f = 0; f < 2; ++f) {
        std::vector<bool> ring(std::size_t{48} * 48, false);
        for (const auto& p : rings.frames[f].points)
            if (p.x < 3 || p.y < 3 || p.x > 42 || p.y > 42) ring[static_cast<std::size_t>(p.y) * 48 + p.x] = true;
        for (int i = 8; i < 40; ++i) {
            EXPECT_TRUE(ring[i * 48 + 1]) << "left side, frame " << f;
            EXPECT_TRUE(ring[i * 48 + 46]) << "right side, frame " << f;
            EXPECT_TRUE(ring[1 * 48 + i]) << "top side, frame " << f;
            EXPECT_TRUE(ring[46 * 48 + i]) << "bottom side, frame " << f;
        }
    }
    // The selected and the normal slot, and the three hearts, are told apart.
    EXPECT_NE(rings.frames[0], rings.frames[1]);
    Picture life = picture("life.thd");
    EXPECT_NE(life.frames[0], life.frames[1]);
    EXPECT_NE(life.frames[0], life.frames[2]);
}

TEST_F(InterfaceRes, TheVolumeRingSurroundsTheHeartDrawnOnIt) {
    Box ring = boundsOf(picture("ring.thd"));
    Box heart = boundsOf(picture("life.thd"));
    EXPECT_LT(ring.minX, heart.minX);
    EXPECT_LT(ring.minY, heart.minY);
    EXPECT_GT(ring.maxX, heart.maxX);
    EXPECT_GT(ring.maxY, heart.maxY);
    EXPECT_LE(ring.maxX - ring.minX + 1, 30) << "the rings stand 30 px apart";
}

TEST_F(InterfaceRes, DialogButtonsCarryTheirCaptionBoxes) {
    // The caption (29 px, top-aligned at y + 6) is centred in (1, 6)..(122 or 243, 47).
    for (auto [name, right] : {std::pair{"menu/button2.thd", 122}, {"menu/button1.thd", 243}}) {
        Picture p = picture(name);
        for (int f = 0; f < 3; ++f) {
            Box box = boundsOf(p.frames[f]);
            EXPECT_LE(box.minX, 1) << name << " frame " << f;
            EXPECT_GE(box.maxX, right - 1) << name << " frame " << f;
            EXPECT_LE(box.minY, 6) << name << " frame " << f;
            EXPECT_GE(box.maxY, 6 + 29) << name << " frame " << f;
        }
        EXPECT_NE(p.frames[0], p.frames[1]);
        EXPECT_NE(p.frames[0], p.frames[2]);
    }
}

TEST_F(InterfaceRes, TheBrickBackdropCoversTheHelpPagesWithinTheirBorder) {
    // Tiles at x 5, 261, 517, 773 and y 0, 193, 386; the help border spans 800 x 580 and (795, 0)..(800, 600) is
    // black. Everything inside x 5..794, y 0..579 is brick.
    Picture tile = picture("BgBricks.thd");
    std::vector<bool> painted(std::size_t{800} * 600, false);
    for (int y = 0; y < 500; y += 193) {
        for (int x = 5; x < 800; x += 256) {
            for (const auto& p : tile.frames[0].points) {
                int px = x + p.x, py = y + p.y;
                if (px >= 0 && px < 800 && py >= 0 && py < 600) painted[static_cast<std::size_t>(py) * 800 + px] = true;
            }
        }
    }
    for (int y = 0; y < 580; ++y) {
        for (int x = 5; x < 795; ++x)
            ASSERT_TRUE(painted[static_cast<std::size_t>(y) * 800 + x]) << x << "," << y;
    }
}

// The border as the FramePainter draws it for a box of W x H: the corners, then the repeated top and bottom
// edges, then the side columns. Pixels that nothing paints stay empty.
class BorderCanvas {
public:
    BorderCanvas(const BorderFrames& file, int w, int h)
        : w_(w), h_(h), picture_(file.toPicture()), pixels_(static_cast<std::size_t>(w) * h) {
        const auto& f = picture_.frames;
        corner(f[0], -2, 0);
        corner(f[1], w - 44, 0);
        corner(f[2], -2, h - 67);
        corner(f[3], w - 44, h - 67);
        for (int pair : {0, 2}) {
            const auto& pts = f[pair].points;
            const PicturePoint p = pts[pts.size() - 1], q = pts[pts.size() - 2];
            const int down = pair == 0 ? 0 : h - 67;
            for (int i = 0; i <= w - 75; ++i) {
                set(p.x + i - 2, p.y + down, p.colour);
                set(q.x + i - 2, q.y + down, q.colour);
            }
        }
        const auto& right = f[1].points;
        l_ = right[right.size() - 1];
        k_ = right[right.size() - 2].colour;
        for (int i = 0; i <= h - 66; ++i) {
            int y = l_.y + i;
            set(w + l_.x - 44, y, k_);
            set(w + l_.x - 45, y, 0x9b9b9b);
            set(w + l_.x - 46, y, 0xffffff);
            set(l_.x - 36, y, 0xdcdcdc);
            set(l_.x - 35, y, 0xcdcdcd);
            set(l_.x - 34, y, k_);
        }
    }

    std::optional<std::uint32_t> at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return std::nullopt;
        return pixels_[static_cast<std::size_t>(y) * w_ + x];
    }
    const PicturePoint& sidePoint() const { return l_; }
    bool drewOutside() const { return outside_; }
    const Picture& picture() const { return picture_; }

private:
    void corner(const PictureFrame& frame, int dx, int dy) {
        for (const auto& p : frame.points)
            set(p.x + dx, p.y + dy, p.colour);
    }
    void set(int x, int y, std::uint32_t colour) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) {
            outside_ = true;
        } else {
            pixels_[static_cast<std::size_t>(y) * w_ + x] = colour;
        }
    }

    int w_, h_;
    Picture picture_;
    std::vector<std::optional<std::uint32_t>> pixels_;  // row by row; empty where nothing is painted
    PicturePoint l_;
    std::uint32_t k_ = 0;
    bool outside_ = false;
};

TEST_F(InterfaceRes, TheBorderJoinsItsCornersWithoutAGapAt800By580) {
    auto file = readBorderFrames(res() / "frames");
    ASSERT_TRUE(file) << file.error().detail;
    ASSERT_EQ(file->unread.size(), 0u) << "nothing follows the fifth frame";
    for (int f = 0; f < 4; ++f)
        ASSERT_GE(file->frames[f].size(), 2u) << "frame " << f;
    constexpr int W = 800, H = 580;
    BorderCanvas border(*file, W, H);
    EXPECT_FALSE(border.drewOutside());

    const auto& pic = border.picture().frames;
    const int left = border.sidePoint().x - 36, right = W + border.sidePoint().x - 44;
    // The top and the bottom edge: each of their two rows is painted from the left side to the right side.
    for (int pair : {0, 2}) {
        const auto& pts = pic[pair].points;
        for (std::size_t k : {pts.size() - 1, pts.size() - 2}) {
            const int row = pts[k].y + (pair == 0 ? 0 : H - 67);
            for (int x = left; x <= right; ++x)
                ASSERT_TRUE(border.at(x, row)) << "gap at " << x << "," << row;
            // Where the repeated edge meets a corner, the corner shows the edge's own colour.
            const int firstEdge = pts[k].x - 2, lastEdge = pts[k].x - 2 + W - 75;
            EXPECT_EQ(border.at(firstEdge - 1, row), pts[k].colour) << "left join, row " << row;
            EXPECT_EQ(border.at(lastEdge + 1, row), pts[k].colour) << "right join, row " << row;
        }
    }
    // The sides: each of their three columns runs unbroken from the top edge down to the bottom edge.
    const auto& topLeft = pic[0].points;
    const auto& bottomLeft = pic[2].points;
    const int top = std::min(topLeft.back().y, topLeft[topLeft.size() - 2].y);
    const int bottom = std::max(bottomLeft.back().y, bottomLeft[bottomLeft.size() - 2].y) + H - 67;
    for (int column : {left, left + 1, left + 2, right - 2, right - 1, right}) {
        for (int y = top; y <= bottom; ++y)
            ASSERT_TRUE(border.at(column, y)) << "gap at " << column << "," << y;
    }
    // Below the side edges' last row the bottom corners carry on with the same colours.
    const int lastSideRow = border.sidePoint().y + H - 66;
    for (int column : {left, left + 1, left + 2, right - 2, right - 1, right})
        EXPECT_EQ(border.at(column, lastSideRow + 1), border.at(column, lastSideRow)) << "column " << column;
}

TEST_F(InterfaceRes, TheBorderStaysInsideEveryDialog) {
    auto file = readBorderFrames(res() / "frames");
    ASSERT_TRUE(file);
    // The client areas of the dialogs, from the Quit dialog (65 px tall) to the help pages.
    for (auto [w, h] : {std::pair{435, 65},
                        {285, 98},
                        {294, 370},
                        {445, 392},
                        {183, 309},
                        {380, 203},
                        {486, 140},
                        {185, 172},
                        {800, 580}}) {
        BorderCanvas border(*file, w, h);
        EXPECT_FALSE(border.drewOutside()) << w << " x " << h;
    }
}

// The game's text files: records of a 32-bit length and that many bytes, read to the end of the file.
std::vector<std::string> readRecords(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> records;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (at + 4 > bytes.size()) ADD_FAILURE() << path << ": a record's length is cut short";
        if (at + 4 > bytes.size()) break;
        std::uint32_t n;
        std::memcpy(&n, &bytes[at], 4);
        at += 4;
        if (at + n > bytes.size()) ADD_FAILURE() << path << ": a record runs past the end";
        if (at + n > bytes.size()) break;
        records.emplace_back(&bytes[at], n);
        at += n;
    }
    return records;
}

// Code page 1255 as the Hebrew texts use it: ASCII and the Hebrew letters 0xE0..0xFA, decoded to UTF-8.
std::string hebrewToUtf8(const std::string& cp1255) {
    std::string out;
    for (unsigned char b : cp1255) {
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else {
            EXPECT_TRUE(b >= 0xE0 && b <= 0xFA) << "byte " << int(b) << " is not a Hebrew letter of code page 1255";
            unsigned code = 0x05D0 + (b - 0xE0);
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

TEST_F(InterfaceRes, BothHelpFilesHold84ItemsWithinTheGamesLimit) {
    for (const char* name : {"Help", "hebrewHelp"}) {
        auto items = readRecords(res() / name);
        ASSERT_EQ(items.size(), 84u) << name;
        for (std::size_t k = 0; k < items.size(); ++k) {
            EXPECT_FALSE(items[k].empty()) << name << " item " << k + 1;
            EXPECT_LE(items[k].size(), 1500u) << name << " item " << k + 1;
            EXPECT_EQ(items[k].find('\n'), std::string::npos) << name << " item " << k + 1 << " is one line";
        }
    }
    // The English items are plain text; the Hebrew ones are Hebrew in code page 1255, not UTF-8.
    for (const std::string& item : readRecords(res() / "Help")) {
        for (unsigned char c : item)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << item;
    }
    int hebrewItems = 0;
    for (const std::string& item : readRecords(res() / "hebrewHelp")) {
        std::string utf8 = hebrewToUtf8(item);
        hebrewItems += utf8.size() != item.size();
    }
    EXPECT_GE(hebrewItems, 70);
}

// How far right each English help item may reach where its page draws it, in the game's SmallFont (20 px): the
// border's inner edge, or the item or picture that follows on the same row.
struct LineRoom {
    int item, x, rightEnd;
};
// clang-format off
constexpr LineRoom HelpLines[] = {
    // Page 0, and the two captions on each row under the pictures.
    {51, 100, 780}, {52, 130, 780}, {53, 100, 780}, {54, 130, 780}, {55, 100, 780}, {56, 100, 780},
    {57, 130, 780}, {58, 100, 780}, {59, 100, 515}, {62, 105, 445}, {60, 455, 780}, {63, 90, 510},
    {61, 520, 780},
    // Page 1 under the portrait; page 2 beside the hit picture (x 520) and under the throw picture (59 above).
    {64, 140, 780}, {65, 135, 780}, {66, 165, 780}, {80, 100, 780}, {81, 135, 515}, {82, 110, 515},
    // Page 3 beside the portrait frame (x 688), the head-up picture (x 390) and the guard picture (x 370).
    {67, 100, 685}, {68, 120, 685}, {69, 150, 385}, {70, 150, 385}, {71, 150, 385}, {72, 150, 365},
    {73, 150, 365}, {74, 150, 365},
    // Page 4: beside the portrait frame (x 688), then under the surf pictures.
    {75, 260, 685}, {76, 225, 685}, {77, 275, 780}, {78, 260, 780}, {79, 310, 780},
    // Page 5: left items before the amber column at x 420.
    {1, 160, 410}, {2, 240, 410}, {3, 420, 780}, {4, 420, 780}, {5, 160, 410}, {6, 420, 780}, {7, 160, 780},
    {8, 160, 780}, {9, 160, 780}, {10, 210, 410}, {11, 210, 410}, {12, 210, 410}, {13, 420, 780},
    {14, 420, 780}, {15, 420, 780}, {16, 420, 780}, {17, 160, 780}, {18, 210, 410}, {19, 210, 410},
    {20, 210, 410}, {21, 420, 780}, {22, 420, 780}, {23, 420, 780},
    // Page 6: the key labels before their texts at x 200.
    {24, 200, 780}, {25, 200, 780}, {26, 200, 780}, {27, 200, 780}, {28, 200, 780}, {29, 200, 780},
    {30, 200, 780}, {31, 200, 780}, {32, 200, 780}, {33, 150, 195}, {34, 150, 195}, {35, 150, 195},
    {36, 150, 195}, {37, 150, 195}, {38, 150, 195}, {39, 150, 195}, {40, 150, 195}, {41, 150, 195},
    {42, 80, 780},  {43, 105, 780}, {44, 80, 780},  {45, 105, 780}, {46, 80, 780},  {47, 80, 780},
    {48, 80, 780},  {49, 105, 780},
};
// clang-format on

TEST_F(InterfaceRes, EveryHelpLineFitsWhereItsPageDrawsIt) {
    auto items = readRecords(res() / "Help");
    ASSERT_EQ(items.size(), 84u);
    auto small = Font::open({"FrankRuehl", 20, 300});
    for (const LineRoom& line : HelpLines) {
        const std::string& text = items[static_cast<std::size_t>(line.item - 1)];
        EXPECT_LE(line.x + small->extent(text).x, line.rightEnd) << "item " << line.item << ": " << text;
    }
}

TEST_F(InterfaceRes, CreditLinesFitTheScrollingColumn) {
    // The credits are centred and clipped to x 190..480 in TextFont (29 px).
    auto text = Font::open({"FrankRuehl", 29, 300});
    for (auto [name, hebrew] : {std::pair{"credits", false}, {"HebrewCredits", true}}) {
        auto records = readRecords(res() / name);
        ASSERT_EQ(records.size(), 1u) << name;
        std::string all = hebrew ? hebrewToUtf8(records[0]) : records[0];
        EXPECT_EQ(all.find('\r'), std::string::npos);
        EXPECT_NE(all.back(), '\n');
        std::size_t lines = 0;
        for (std::size_t start = 0; start <= all.size();) {
            std::size_t end = std::min(all.find('\n', start), all.size());
            std::string line = all.substr(start, end - start);
            EXPECT_LE(text->extent(line).x, 290) << name << ": " << line;
            ++lines;
            start = end + 1;
        }
        EXPECT_GE(lines, 10u) << name;
    }
}

TEST_F(InterfaceRes, TwoBuildsGiveTheSameBytes) {
    const fs::path again = root() / "again";
    build(again);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(res())) {
        if (!entry.is_regular_file()) continue;
        const fs::path twin = again / fs::relative(entry.path(), res());
        auto bytes = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        EXPECT_EQ(bytes(entry.path()), bytes(twin)) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 40u);
}

}  // namespace
}  // namespace blixes
