/*
 * Follows a ladder through its life on small grids: the constructor stamps its cells, step moves
 * it and drops climbers it leaves, unstamp clears the cells and draw paints it. Grid results are
 * compared as text through mapOf, most drawing results as the list of painted rows in one pixel
 * column. A cell is 10 pixels, so a ladder at row 10 starts at pixel row 100 while the camera is
 * at 0. The tests set bounds, direction and halfStep directly to reach the state they need.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GridMaps.h"
#include "world/LadderObject.h"

namespace blixes {
namespace {

using gridtest::gridOf;
using gridtest::mapOf;
using Map = std::vector<std::string>;

struct Party {
    std::array<CharacterBody, 3> bodies{};
    // refs points into the bodies of this very object, so a copied Party would still hand out the
    // first one's bodies.
    PartyBodies refs{&bodies[0], &bodies[1], &bodies[2]};

    Party() {
        for (int i = 0; i < 3; ++i) {
            CharacterBody& c = bodies[static_cast<std::size_t>(i)];
            c.index = i;
            c.cellX = 30;  // away from every ladder unless a test puts it there
        }
    }
    CharacterBody& operator[](int i) { return bodies[static_cast<std::size_t>(i)]; }
};

// ---------------------------------------------------------------------------------------------------------------
// Construction and stamping

TEST(LadderObjectConstruction, StampsItselfAndStartsGoingUpWithoutBounds) {
    TileGrid grid(9, 6);
    // The arguments are x 1, y 3, width 2, height 3. The stamp is one column wider and starts
    // above y: columns 1 .. 3, LadderTop in row y - 2 = 1, Ladder from y - 1 = 2 to y + height =
    // 6.
    const LadderObject ladder(grid, 1, 3, 2, 3, LadderObject::FixedKind, 4);
    EXPECT_EQ(mapOf(grid), (Map{
                               "......",
                               ".TTT..",
                               ".HHH..",
                               ".HHH..",
                               ".HHH..",
                               ".HHH..",
                               ".HHH..",
                               "......",
                               "......",
                           }));
    EXPECT_EQ(ladder.pixelX, 10);
    EXPECT_EQ(ladder.pixelY, 30);
    EXPECT_EQ(ladder.low, -1);
    EXPECT_EQ(ladder.high, -1);
    EXPECT_EQ(ladder.direction, -1);
    // With halfStep true the first step of a travelling ladder just clears it; the second one
    // moves.
    EXPECT_TRUE(ladder.halfStep);
    EXPECT_FALSE(ladder.hidden);
    EXPECT_EQ(ladder.index, 4);
}

TEST(LadderObjectConstruction, FromRecordTakesItsSizeFromTheCornersAndItsBoundsFromY1) {
    struct Case {
        int kind;
        int low;
        int high;
    };
    // Corners (4, 10) and (6, 15); stored offsets -2 and 9 (only a travelling ladder stores them).
    const Case cases[] = {{0, -1, -1}, {1, 8, 19}};
    for (const Case& c : cases) {
        TileGrid grid(30, 10);
        LadderRecord record{"ladder.thd", 4, 10, 6, 15, 0, c.kind, 0, 0};
        if (LadderRecord::storesTravelBounds(c.kind)) {
            record.low = -2;
            record.high = 9;
        }
        const LadderObject ladder = LadderObject::fromRecord(grid, record, 1);
        EXPECT_EQ(ladder.width, 2) << "kind " << c.kind;
        EXPECT_EQ(ladder.height, 5) << "kind " << c.kind;
        EXPECT_EQ(ladder.low, c.low) << "kind " << c.kind;
        EXPECT_EQ(ladder.high, c.high) << "kind " << c.kind;
        EXPECT_EQ(grid.cell(15, 6), CellCode::Ladder);
        EXPECT_EQ(grid.cell(8, 4), CellCode::LadderTop);
    }
}

TEST(LadderObjectUnstamp, AFixedLadderLeavesTwoSolidRowsATravellingOneLeavesThemEmpty) {
    struct Case {
        int kind;
        char above;
    };
    // The two rows are the LadderTop row y - 2 = 1 and the first Ladder row y - 1 = 2; from y down
    // both kinds leave Empty cells.
    const Case cases[] = {{LadderObject::FixedKind, '#'}, {LadderObject::TravellingKind, '.'}};
    for (const Case& c : cases) {
        TileGrid grid(8, 5);
        const LadderObject ladder(grid, 1, 3, 1, 2, c.kind, 0);
        ladder.unstamp(grid);
        const std::string rowAbove = std::string(".") + c.above + c.above + "..";
        EXPECT_EQ(mapOf(grid), (Map{".....", rowAbove, rowAbove, ".....", ".....", ".....", ".....", "....."}))
            << "kind " << c.kind;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Step

TEST(LadderObjectStep, OnlyATravellingLadderMoves) {
    // Kind 2 is no ladder of the game's; it stays where it is rather than travel without bounds.
    for (int kind : {LadderObject::FixedKind, 2}) {
        TileGrid grid(20, 6);
        LadderObject ladder(grid, 1, 8, 1, 3, kind, 0);
        const TileGrid before = grid;
        Party party;
        for (int i = 0; i < 10; ++i)
            ladder.step(grid, party.refs);
        EXPECT_EQ(ladder.y, 8) << "kind " << kind;
        EXPECT_TRUE(ladder.halfStep) << "kind " << kind;
        EXPECT_EQ(grid, before) << "kind " << kind;
    }
}

TEST(LadderObjectStep, ATravellingLadderTurnsAtItsBoundsAndMovesEverySecondTick) {
    // Rows 5 .. 15 with height 4: y runs 5 .. 11 (y + 4 reaches 15).
    TileGrid grid(24, 6);
    LadderObject ladder(grid, 1, 7, 1, 4, LadderObject::TravellingKind, 0);
    ladder.low = 5;
    ladder.high = 15;
    Party party;
    struct Expect {
        int step;
        int y;
        int direction;
        bool halfStep;
    };
    // The turns differ in their timing. The top one (step 5) leaves halfStep true, so step 6
    // clears it and step 7 moves; the bottom one (step 18) leaves it false, so step 19 moves at
    // once.
    const Expect expected[] = {
        {1, 7, -1, false},  {2, 6, -1, true}, {4, 5, -1, true},  {5, 5, 1, true},      // at the top: turns, no move
        {6, 5, 1, false},   {7, 6, 1, true},  {17, 11, 1, true}, {18, 11, -1, false},  // at the bottom: turns, no move
        {19, 10, -1, true},
    };
    int step = 0;
    for (const Expect& e : expected) {
        // The grid is checked after each step, not just at the listed ones, so cells left behind
        // by a move show up at once.
        while (step < e.step) {
            ladder.step(grid, party.refs);
            ++step;
            // Only the ladder's own cells: Ladder over y-1 .. y+4, LadderTop at y-2, everything else Empty.
            for (int row = 0; row < grid.rows(); ++row) {
                // For y 5 and height 4 that is T in row 3 and H in rows 4 .. 9. Width 1 fills two
                // columns, 1 and 2.
                const char want = row == ladder.y - 2 ? 'T' : (row >= ladder.y - 1 && row <= ladder.y + 4 ? 'H' : '.');
                ASSERT_EQ(mapOf(grid)[static_cast<std::size_t>(row)], std::string(".") + want + want + "...")
                    << "row " << row << " after step " << step;
            }
        }
        EXPECT_EQ(ladder.y, e.y) << "step " << e.step;
        EXPECT_EQ(ladder.direction, e.direction) << "step " << e.step;
        EXPECT_EQ(ladder.halfStep, e.halfStep) << "step " << e.step;
    }
}

TEST(LadderObjectStep, TheLadderDropsTheClimbersItLeavesMrBlixWithinThreeRows) {
    // Zureva and Little Blix keep climbing while they share a row with the ladder: a bottom at 11
    // + 8 = 19 still reaches the top row 19, 10 + 8 = 18 does not. Mr Blix has to reach three rows
    // further in: 13 + 9 = 22 holds and 12 + 9 = 21 falls; at the lower end a top at 20 holds and
    // 21 falls.
    struct Case {
        const char* what;
        int character;
        int cellY;
        int cellH;
        // Compared with the ladder's x alone: at 6 the character is left as it is, although a
        // ladder at 5 with width 1 stamps columns 5 and 6.
        int cellX;
        bool keepsClimbing;
    };
    // The ladder moves from y 20 to 19 (height 4: rows 19 .. 23 after the move).
    const Case cases[] = {
        {"Zureva overlapping", ZurevaIndex, 15, 8, 5, true},
        {"Zureva with his bottom on the top row", ZurevaIndex, 11, 8, 5, true},
        {"Zureva just above", ZurevaIndex, 10, 8, 5, false},
        {"Zureva just below", ZurevaIndex, 24, 8, 5, false},
        {"Zureva in another column", ZurevaIndex, 24, 8, 6, true},
        {"Little Blix with her top on the bottom row", LittleBlixIndex, 23, 7, 5, true},
        {"Mr Blix three rows below the top", MrBlixIndex, 13, 9, 5, true},  // bottom 22, top + 3 = 22
        {"Mr Blix four rows below the top", MrBlixIndex, 12, 9, 5, false},
        {"Mr Blix above the bottom by three", MrBlixIndex, 20, 9, 5, true},  // top 20, bottom - 3 = 20
        {"Mr Blix above the bottom by two", MrBlixIndex, 21, 9, 5, false},
    };
    for (const Case& c : cases) {
        TileGrid grid(40, 10);
        LadderObject ladder(grid, 5, 20, 1, 4, LadderObject::TravellingKind, 0);
        ladder.low = 5;
        ladder.high = 35;
        ladder.halfStep = false;  // this step moves
        Party party;
        party[c.character].cellX = c.cellX;
        party[c.character].cellY = c.cellY;
        party[c.character].cellH = c.cellH;
        party[c.character].climbing = true;
        ladder.step(grid, party.refs);
        ASSERT_EQ(ladder.y, 19);
        EXPECT_EQ(party[c.character].climbing, c.keepsClimbing) << c.what;
        EXPECT_EQ(party[c.character].cellY, c.cellY) << c.what << ": the ladder does not carry anybody";
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

constexpr Colour Paper = Colour::rgb(200, 200, 200);
constexpr Colour Rung = Colour::rgb(90, 60, 30);

// A 20-pixel segment: one point on each of its rows, in column 0, stored from the top unless told otherwise.
Picture segmentPicture(int firstStoredRow = 0) {
    Picture p;
    PictureFrame f;
    // The order of the list matters, not just its rows: draw measures the half segment from the
    // first stored point. firstStoredRow must lie in 0 .. 19, or a 21st point appears.
    f.points.push_back(PicturePoint{0, static_cast<std::int16_t>(firstStoredRow), Rung.bgr});
    for (int row = 0; row < 20; ++row)
        if (row != firstStoredRow) f.points.push_back(PicturePoint{0, static_cast<std::int16_t>(row), Rung.bgr});
    p.frames.push_back(f);
    return p;
}

// The rows of column x that the ladder painted.
std::vector<int> paintedRows(const Surface& s, int x) {
    std::vector<int> rows;
    for (int y = 0; y < s.height(); ++y)
        if (s.pixelAt(x, y) == Rung) rows.push_back(y);
    return rows;
}

std::vector<int> rowRange(int from, int to) {
    std::vector<int> rows;
    for (int y = from; y <= to; ++y)
        rows.push_back(y);
    return rows;
}

TEST(LadderObjectDraw, ShowsWholeSegmentsAndAHalfSegmentForAnEvenHeight) {
    struct Case {
        int height;
        int lastRow;  // (height + 1) x 10 pixels from row 100
    };
    // A segment is 20 pixels. Height 2 gives 30, one segment and a half one, rows 100 .. 129;
    // height 3 gives 40, two whole ones; height 8 gives 90, four and a half, down to 189.
    const Case cases[] = {{1, 119}, {2, 129}, {3, 139}, {4, 149}, {7, 179}, {8, 189}};
    for (const Case& c : cases) {
        TileGrid grid(60, 60);
        LadderObject ladder(grid, 10, 10, 2, c.height, LadderObject::FixedKind, 0);
        ladder.picture = segmentPicture();
        Surface s(300, 400, Paper);
        ladder.draw(s, CameraView{0, 0}, ClipRect{0, 0, 300, 400});
        EXPECT_EQ(paintedRows(s, 100), rowRange(100, c.lastRow)) << "height " << c.height;
    }
}

TEST(LadderObjectDraw, TheHalfSegmentTakesTheRowsAboveTheFirstStoredPointPlusTen) {
    // Height 2: one segment (rows 100 .. 119) and a half one below it from row 120, holding the points less than
    // 10 rows below the first stored point, here row 4: rows 0 .. 13 of the segment.
    TileGrid grid(60, 60);
    LadderObject ladder(grid, 10, 10, 2, 2, LadderObject::FixedKind, 0);
    ladder.picture = segmentPicture(4);
    Surface s(300, 400, Paper);
    ladder.draw(s, CameraView{0, 0}, ClipRect{0, 0, 300, 400});
    // Four rows more than the 129 which the same height gives when the first stored point is row
    // 0.
    EXPECT_EQ(paintedRows(s, 100), rowRange(100, 133));
}

TEST(LadderObjectDraw, LeavesOutTheWholeSegmentsAboveTheViewAndTheRowsBelowIt) {
    struct Case {
        const char* what;
        int cameraY;
        int height;
        std::vector<int> rows;
    };
    // The ladder's top at row 100 - camera y; the clip is rows 0 .. 200 (and the whole width).
    const Case cases[] = {
        // Top at -35: one segment (20 rows) is skipped; the rest is drawn from -15, the half segment ends at 54.
        {"top above the view", 135, 8, rowRange(0, 54)},
        // Top at -20: exactly one segment skipped.
        {"top one segment above", 120, 3, rowRange(0, 19)},
        // Top at 170, height 8: 50 rows past the clip's bottom, so 5 rows fewer: two whole segments, no half one.
        {"bottom below the view", -70, 8, rowRange(170, 209)},
    };
    // Height 8 is 90 pixels. From -35 one segment is skipped, three whole ones run from -15 to 44
    // and the half one from 45 to 54; of these the surface shows rows 0 .. 54.
    for (const Case& c : cases) {
        TileGrid grid(60, 60);
        LadderObject ladder(grid, 10, 10, 2, c.height, LadderObject::FixedKind, 0);
        ladder.picture = segmentPicture();
        Surface s(300, 400, Paper);
        // The clip ends at row 200 but the surface at 400. Rows below the view are left out by
        // whole cells, so in the last case the painting goes on to 209, past the clip.
        ladder.draw(s, CameraView{0, c.cameraY}, ClipRect{0, 0, 300, 200});
        EXPECT_EQ(paintedRows(s, 100), c.rows) << c.what;
    }
}

TEST(LadderObjectDraw, APartlyVisibleLadderDrawsOnlyThePointsInsideTheClip) {
    // Two columns of points, at 0 and 15: the ladder at sx 95 with a clip ending at x 100 shows only the first.
    TileGrid grid(60, 60);
    // Width 2 is 20 pixels, so the ladder spans 95 .. 115 and crosses the clip's right bound; the
    // column at 95 + 15 = 110 has to go.
    LadderObject ladder(grid, 10, 10, 2, 1, LadderObject::FixedKind, 0);
    Picture p;
    PictureFrame f;
    for (int row = 0; row < 20; ++row) {
        f.points.push_back(PicturePoint{0, static_cast<std::int16_t>(row), Rung.bgr});
        f.points.push_back(PicturePoint{15, static_cast<std::int16_t>(row), Rung.bgr});
    }
    p.frames.push_back(f);
    ladder.picture = p;
    Surface s(300, 400, Paper);
    ladder.draw(s, CameraView{5, 0}, ClipRect{0, 0, 100, 400});
    EXPECT_EQ(paintedRows(s, 95), rowRange(100, 119));
    EXPECT_TRUE(paintedRows(s, 110).empty());

    // Wholly inside, both columns are drawn.
    Surface inside(300, 400, Paper);
    ladder.draw(inside, CameraView{5, 0}, ClipRect{0, 0, 200, 400});
    EXPECT_EQ(paintedRows(inside, 110), rowRange(100, 119));
}

TEST(LadderObjectDraw, IsDrawnWhenOneSideIsStrictlyInsideTheClipAndItsRowsReachIt) {
    // Sideways the test is strict, up and down it is not: with camera x 120 the right side is at 0
    // and nothing is drawn, with camera y 130 the bottom is at 0 and the ladder is drawn. Rows 0
    // .. 9 are painted then, because height 3 paints (3 + 1) x 10 = 40 rows from -30.
    struct Case {
        const char* what;
        bool hidden;
        int cameraX;
        int cameraY;
        bool drawn;
    };
    // The ladder at (100, 100), 20 x 30 pixels on the screen with camera (0, 0); the clip is (0, 0, 200, 200).
    const Case cases[] = {
        {"in view", false, 0, 0, true},
        {"hidden", true, 0, 0, false},
        {"left side on the clip's left bound, right side inside", false, 100, 0, true},
        {"right side on the clip's left bound", false, 120, 0, false},
        {"left of the view", false, 130, 0, false},
        {"left side on the clip's right bound", false, -100, 0, false},
        {"bottom one row above the view", false, 0, 131, false},
        {"bottom on the view's top", false, 0, 130, true},
        {"top below the view", false, 0, -101, false},
        {"top on the view's bottom", false, 0, -100, true},
    };
    for (const Case& c : cases) {
        TileGrid grid(60, 60);
        LadderObject ladder(grid, 10, 10, 2, 3, LadderObject::FixedKind, 0);
        ladder.picture = segmentPicture();
        ladder.hidden = c.hidden;
        Surface s(300, 400, Paper);
        ladder.draw(s, CameraView{c.cameraX, c.cameraY}, ClipRect{0, 0, 200, 200});
        // Looks over the whole surface, since the camera moves the ladder sideways and a fixed
        // column would miss it.
        const bool drawn = std::any_of(s.pixels().begin(), s.pixels().end(), [](Pixel p) { return p == Rung.pixel(); });
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

TEST(LadderObjectDraw, ATravellingLadderIsDrawnHalfACellBackBetweenTwoRows) {
    struct Case {
        int kind;
        bool halfStep;
        int direction;
        int top;
    };
    // After a move y already holds the new row, so with halfStep true the ladder is drawn 5 pixels
    // back against its direction: at 105 on the way up, at 95 on the way down. A fixed ladder is
    // built with halfStep true as well, so the flag alone cannot decide and the kind has to be
    // asked too.
    const Case cases[] = {
        {LadderObject::TravellingKind, true, -1, 105},
        {LadderObject::TravellingKind, true, 1, 95},
        {LadderObject::TravellingKind, false, -1, 100},
        {LadderObject::FixedKind, true, -1, 100},
    };
    for (const Case& c : cases) {
        TileGrid grid(60, 60);
        LadderObject ladder(grid, 10, 10, 2, 1, c.kind, 0);
        ladder.halfStep = c.halfStep;
        ladder.direction = c.direction;
        ladder.picture = segmentPicture();
        Surface s(300, 400, Paper);
        ladder.draw(s, CameraView{0, 0}, ClipRect{0, 0, 300, 400});
        EXPECT_EQ(paintedRows(s, 100), rowRange(c.top, c.top + 19))
            << "kind " << c.kind << " halfStep " << c.halfStep << " direction " << c.direction;
    }
}

}  // namespace
}  // namespace blixes
