#include <gtest/gtest.h>

#include "../../support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/EntityDefinition.h"
#include "resources/ResWriter.h"
#include "resources/characters/Characters.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

// A row the game draws and the highest frame it draws in it.
struct RowNeed {
    int row;
    int frames;
};

// What the game asks of each Character's SpriteSheet, from the rows table and the frame rules.
struct CharacterNeeds {
    const char* name;
    int width, height;  // the CellRect in pixels
    int entries;        // the .ety's list must reach this far
    std::vector<RowNeed> rows;
    std::vector<std::pair<int, int>> rightLeftPairs;  // rows that show the same state facing right and left
    std::vector<int> standingRows;                    // rows whose feet are on the ground in every frame
    // The HUD portrait's points must stay inside the patch that is restored before it is drawn again.
    int portraitLeft, portraitTop, portraitRight, portraitBottom;  // inclusive
};

std::vector<RowNeed> tenFrames(std::initializer_list<int> rows) {
    std::vector<RowNeed> needs;
    for (int row : rows)
        needs.push_back({row, 10});
    return needs;
}

std::vector<RowNeed> join(std::vector<RowNeed> a, const std::vector<RowNeed>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<CharacterNeeds>& needs() {
    static const std::vector<CharacterNeeds> table = {
        {"Little Blix",
         30,
         80,
         20,
         // Portrait 0..11, long fall 3 (its counter may still hold 2), appearance 0..12, recover 0..2.
         join({{0, 12}, {6, 3}, {11, 13}, {12, 3}}, tenFrames({1, 2, 3, 4, 5, 8, 9, 10, 13, 14, 19})),
         {{1, 2}, {3, 4}, {10, 9}},
         {1, 2, 3, 4},
         8,
         6,
         87,
         85},
        {"Mr Blix",
         50,
         100,
         36,
         join({{0, 12}, {6, 3}, {27, 13}, {30, 3}},
              tenFrames({1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                         19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 31, 32, 33, 34, 35})),
         {{1, 2}, {3, 4}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {23, 24}, {25, 26}, {28, 29}, {20, 19}, {22, 21}},
         {1, 2, 3, 4, 13, 14, 15, 16, 23, 24, 25, 26},
         10,
         6,
         89,
         85},
        {"Zureva",
         40,
         90,
         26,
         // The standing throw shows throwTicks up to 6.
         join({{0, 12}, {6, 3}, {11, 7}, {12, 7}, {20, 13}, {23, 3}},
              tenFrames({1, 2, 3, 4, 5, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 21, 22, 24, 25})),
         {{1, 2}, {3, 4}, {10, 9}, {11, 12}, {15, 16}, {21, 22}},
         {1, 2, 3, 4, 11, 12, 15, 16, 21, 22},
         -4,
         3,
         75,
         82},
    };
    return table;
}

std::string insideRes(const char* gamePath) {
    return std::string(gamePath).substr(4);
}  // drops "res/"

// The Characters' files built once per test process, in a folder of the test's own, removed at the end.
class BuiltRes {
public:
    BuiltRes() : folder_("characters-res") { buildCharacters(ResWriter(folder_.path("res"))); }
    fs::path res() const { return folder_.path("res"); }
    fs::path folder() const { return folder_.path(); }

private:
    test::TempFolder folder_;
};

const BuiltRes& built() {
    static const BuiltRes once;
    return once;
}

fs::path builtRes() {
    return built().res();
}

struct Sheet {
    EntityDefinition definition;
    std::vector<Picture> rows;
};

Sheet readSheet(const fs::path& res, int index) {
    auto definition = readEty(res / insideRes(CharacterDefinitionPaths[static_cast<std::size_t>(index)]));
    EXPECT_TRUE(definition) << definition.error().detail;
    if (!definition) return {};
    const std::string folder = (res / insideRes(CharacterPictureFolders[static_cast<std::size_t>(index)])).string();
    auto rows = readAnimations(*definition, folder);
    EXPECT_TRUE(rows) << rows.error().detail;
    if (!rows) return {};
    return {*definition, *rows};
}

struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
};

Extent extentOf(const PictureFrame& frame) {
    Extent e;
    for (const PicturePoint& p : frame.points) {
        e.left = std::min<int>(e.left, p.x);
        e.right = std::max<int>(e.right, p.x);
        e.top = std::min<int>(e.top, p.y);
        e.bottom = std::max<int>(e.bottom, p.y);
    }
    return e;
}

std::set<std::pair<int, int>> placesOf(const PictureFrame& frame) {
    std::set<std::pair<int, int>> places;
    for (const PicturePoint& p : frame.points)
        places.insert({p.x, p.y});
    return places;
}

std::size_t overlap(const PictureFrame& a, const PictureFrame& b) {
    const auto pa = placesOf(a), pb = placesOf(b);
    std::vector<std::pair<int, int>> both;
    std::set_intersection(pa.begin(), pa.end(), pb.begin(), pb.end(), std::back_inserter(both));
    return both.size();
}

TEST(CharactersRes, EverySheetHasEveryRowTheGameDrawsWithEnoughFrames) {
    for (int i = 0; i < CharacterCount; ++i) {
        const CharacterNeeds& need = needs()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(need.name);
        const Sheet sheet = readSheet(builtRes(), i);
        ASSERT_GE(static_cast<int>(sheet.rows.size()), need.entries);
        for (const RowNeed& row : need.rows) {
            const Picture& picture = sheet.rows[static_cast<std::size_t>(row.row)];
            EXPECT_GE(picture.frameCount(), row.frames) << "row " << row.row;
            for (int f = 0; f < std::min(row.frames, picture.frameCount()); ++f)
                EXPECT_FALSE(picture.frames[static_cast<std::size_t>(f)].points.empty())
                    << "row " << row.row << " frame " << f << " draws nothing";
        }
    }
}

TEST(CharactersRes, BodiesStayInsideTheForegroundBoxAndStandOnTheCellsBottomRow) {
    for (int i = 0; i < CharacterCount; ++i) {
        const CharacterNeeds& need = needs()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(need.name);
        const Sheet sheet = readSheet(builtRes(), i);
        ASSERT_GE(static_cast<int>(sheet.rows.size()), need.entries);
        // Foreground scenery covers a Character only inside x -20 .. (cellW + 2) x 10, y -10 .. (cellH + 2) x 10.
        const int right = need.width + 10, bottom = need.height + 10;
        for (const RowNeed& row : need.rows) {
            const bool drawnElsewhere = row.row == 0 || (i == 2 && (row.row == 13 || row.row == 14));
            if (drawnElsewhere) continue;
            const Picture& picture = sheet.rows[static_cast<std::size_t>(row.row)];
            for (int f = 0; f < picture.frameCount(); ++f) {
                const Extent e = extentOf(picture.frames[static_cast<std::size_t>(f)]);
                if (e.right < e.left) continue;
                EXPECT_GE(e.left, -20) << "row " << row.row << " frame " << f;
                EXPECT_LT(e.right, right) << "row " << row.row << " frame " << f;
                EXPECT_GE(e.top, -10) << "row " << row.row << " frame " << f;
                EXPECT_LT(e.bottom, bottom) << "row " << row.row << " frame " << f;
            }
        }
        // Enemies meet a Character at its feet row, so the standing rows put the feet on the bottom pixel row.
        for (int row : need.standingRows) {
            const Picture& picture = sheet.rows[static_cast<std::size_t>(row)];
            for (int f = 0; f < picture.frameCount(); ++f) {
                const Extent e = extentOf(picture.frames[static_cast<std::size_t>(f)]);
                EXPECT_EQ(e.bottom, need.height - 1) << "row " << row << " frame " << f;
                EXPECT_GE(e.left, -10) << "row " << row << " frame " << f;
                EXPECT_LT(e.right, need.width + 10) << "row " << row << " frame " << f;
            }
        }
    }
}

TEST(CharactersRes, PortraitsStayInsideTheirPatchesAndFramesEightAndNineAreBothComplete) {
    for (int i = 0; i < CharacterCount; ++i) {
        const CharacterNeeds& need = needs()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(need.name);
        const Sheet sheet = readSheet(builtRes(), i);
        ASSERT_FALSE(sheet.rows.empty());
        const Picture& portrait = sheet.rows[0];
        ASSERT_GE(portrait.frameCount(), 12);
        for (int f = 0; f < 12; ++f) {
            const Extent e = extentOf(portrait.frames[static_cast<std::size_t>(f)]);
            EXPECT_GE(e.left, need.portraitLeft) << "frame " << f;
            EXPECT_LE(e.right, need.portraitRight) << "frame " << f;
            EXPECT_GE(e.top, need.portraitTop) << "frame " << f;
            EXPECT_LE(e.bottom, need.portraitBottom) << "frame " << f;
            // A portrait fills a good part of its 80 x 80 patch.
            EXPECT_GT(portrait.frames[static_cast<std::size_t>(f)].points.size(), 80u * 80u / 4) << "frame " << f;
        }
        // The help pages show frame 8, the other screens frame 9: both the whole selected portrait.
        const PictureFrame &eight = portrait.frames[8], &nine = portrait.frames[9];
        EXPECT_GE(overlap(eight, nine), nine.points.size() * 95 / 100);
        EXPECT_GE(overlap(eight, nine), eight.points.size() * 95 / 100);
    }
}

TEST(CharactersRes, MrBlixsRaisedHeadIsAFlatPlatformOnHisTopRow) {
    const CharacterNeeds& need = needs()[1];
    const Sheet sheet = readSheet(builtRes(), 1);
    ASSERT_GE(static_cast<int>(sheet.rows.size()), need.entries);
    // Head up standing or walking, falling, idle and hurt: another Character stands on his top row.
    for (int row : {13, 14, 17, 18, 25, 26, 28, 29}) {
        const Picture& picture = sheet.rows[static_cast<std::size_t>(row)];
        for (int f = 0; f < picture.frameCount(); ++f) {
            std::map<int, int> topOfColumn;
            for (const PicturePoint& p : picture.frames[static_cast<std::size_t>(f)].points) {
                auto [it, fresh] = topOfColumn.try_emplace(p.x, p.y);
                if (!fresh) it->second = std::min<int>(it->second, p.y);
            }
            int flat = 0;
            for (const auto& [x, top] : topOfColumn) {
                EXPECT_GE(top, 0) << "row " << row << " frame " << f << " reaches above his top row at x " << x;
                if (x >= 0 && x < need.width && top <= 2) ++flat;
            }
            EXPECT_GE(flat, need.width * 7 / 10) << "row " << row << " frame " << f;
        }
    }
    // With his head down the top row stays clear: raising it is what makes the platform.
    for (int row : {1, 3, 15}) {
        const Extent e = extentOf(sheet.rows[static_cast<std::size_t>(row)].frames[0]);
        EXPECT_GE(e.top, 10) << "row " << row;
    }
}

TEST(CharactersRes, ZurevasStickFliesAtHandHeightAheadOfHisThrow) {
    const Sheet sheet = readSheet(builtRes(), 2);
    ASSERT_GE(sheet.rows.size(), 15u);
    // The object is drawn 27 pixels right of his left edge when thrown right and 27 left of it when thrown left,
    // so the right row reaches out to the right of its point and the left row back over his body.
    struct Case {
        int row, left, right;
    };
    for (const Case c : {Case{13, 8, 48}, Case{14, -8, 32}}) {
        const Picture& picture = sheet.rows[static_cast<std::size_t>(c.row)];
        ASSERT_GE(picture.frameCount(), 10);
        for (int f = 0; f < 10; ++f) {
            const PictureFrame& frame = picture.frames[static_cast<std::size_t>(f)];
            const Extent e = extentOf(frame);
            EXPECT_GE(e.left, c.left) << "row " << c.row << " frame " << f;
            EXPECT_LE(e.right, c.right) << "row " << c.row << " frame " << f;
            EXPECT_GE(e.top, 25) << "row " << c.row << " frame " << f;
            EXPECT_LE(e.bottom, 65) << "row " << c.row << " frame " << f;
            if (f > 0) {
                EXPECT_NE(frame, picture.frames[static_cast<std::size_t>(f - 1)]) << "it spins";
            }
        }
    }
}

// How far the whites of the eyes lie right of the middle of the head around them: a face looking right has its
// eyes towards the right of its head.
double eyesRightOfHead(const PictureFrame& frame) {
    auto white = [](std::uint32_t c) { return std::min({c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff}) >= 235; };
    double sum = 0;
    int count = 0, top = 1 << 20, bottom = -(1 << 20);
    for (const PicturePoint& p : frame.points) {
        if (!white(p.colour)) continue;
        sum += p.x;
        ++count;
        top = std::min<int>(top, p.y);
        bottom = std::max<int>(bottom, p.y);
    }
    if (count == 0) return 0;
    double band = 0;
    int inBand = 0;
    for (const PicturePoint& p : frame.points)
        if (p.y >= top - 3 && p.y <= bottom + 3) {
            band += p.x;
            ++inBand;
        }
    return sum / count - band / inBand;
}

TEST(CharactersRes, EachRowFacesTheWayItsStateSays) {
    for (int i = 0; i < CharacterCount; ++i) {
        const CharacterNeeds& need = needs()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(need.name);
        const Sheet sheet = readSheet(builtRes(), i);
        ASSERT_GE(static_cast<int>(sheet.rows.size()), need.entries);
        for (const auto& [r, l] : need.rightLeftPairs) {
            const Picture &right = sheet.rows[static_cast<std::size_t>(r)],
                          &left = sheet.rows[static_cast<std::size_t>(l)];
            ASSERT_EQ(right.frameCount(), left.frameCount()) << "rows " << r << " and " << l;
            for (int f = 0; f < right.frameCount(); ++f) {
                // The same pose turned about the middle of the cell.
                std::set<std::pair<int, int>> mirrored;
                for (const PicturePoint& p : right.frames[static_cast<std::size_t>(f)].points)
                    mirrored.insert({need.width - 1 - p.x, p.y});
                EXPECT_EQ(mirrored, placesOf(left.frames[static_cast<std::size_t>(f)]))
                    << "row " << l << " frame " << f << " is not row " << r << " turned round";
            }
            const PictureFrame& last = right.frames.back();
            EXPECT_GT(eyesRightOfHead(last), 1.0) << "row " << r << " should face right";
            EXPECT_LT(eyesRightOfHead(left.frames.back()), -1.0) << "row " << l << " should face left";
        }
    }
}

std::map<std::string, std::vector<char>> filesUnder(const fs::path& root) {
    std::map<std::string, std::vector<char>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).generic_string()] =
            std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// A Character stays readable against any scenery, dark or light: round its dark outline runs a pale rim, so that
// the figure's edge on the cell's rows is pale wherever it does not touch the cell's bottom row.
TEST(CharactersRes, EveryFigureHasAPaleRimRoundItsDarkOutline) {
    for (int i = 0; i < CharacterCount; ++i) {
        const CharacterNeeds& need = needs()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(need.name);
        const Sheet sheet = readSheet(builtRes(), i);
        for (int row : need.standingRows) {
            const Picture& picture = sheet.rows[static_cast<std::size_t>(row)];
            for (int f = 0; f < picture.frameCount(); ++f) {
                const auto& points = picture.frames[static_cast<std::size_t>(f)].points;
                std::set<std::pair<int, int>> at;
                for (const PicturePoint& p : points) at.insert({p.x, p.y});
                int edge = 0, pale = 0;
                for (const PicturePoint& p : points) {
                    if (p.y <= 0 || p.y >= need.height - 1) continue;
                    const bool open = !at.count({p.x - 1, p.y}) || !at.count({p.x + 1, p.y}) ||
                                      !at.count({p.x, p.y - 1}) || !at.count({p.x, p.y + 1});
                    if (!open) continue;
                    ++edge;
                    const int r = p.colour & 0xff, g = p.colour >> 8 & 0xff, b = p.colour >> 16 & 0xff;
                    pale += r + g + b > 3 * 200;
                }
                EXPECT_GT(pale, edge * 95 / 100) << "row " << row << " frame " << f;
            }
        }
    }
}

TEST(CharactersRes, TwoBuildsGiveTheSameBytes) {
    const fs::path again = built().folder() / "again";
    fs::remove_all(again);
    buildCharacters(ResWriter(again));
    const auto first = filesUnder(builtRes()), second = filesUnder(again);
    EXPECT_GE(first.size(), 3u);
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name;
        EXPECT_TRUE(bytes == it->second) << name << " differs between the builds";
    }
}

}  // namespace
}  // namespace blixes
