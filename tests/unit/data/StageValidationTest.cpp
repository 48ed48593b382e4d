/*
 * Checks the rules that decide whether a stage or a saved game fits its TileGrid and names only
 * known enemy kinds. A sound fixture from the shared test helpers is accepted first; each refusal
 * case then takes a fresh copy, breaks it in one place and looks for the expected words in the
 * fault. Both validators come in two forms: without a path they give the bare fault text, with a
 * path they give an error that wraps the same text for display. The cases hold the exact wording,
 * so a change to a message has to be made here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "SavedGameTestFiles.h"
#include "StageTestFiles.h"
#include "data/StageValidation.h"

namespace blixes {
namespace {

using datatest::everySavedSection;
using datatest::everySectionStage;
using ::testing::HasSubstr;

// Kinds count from 0, so a list of 8 takes kinds 0 to 7 and refuses both 8 and -1.
constexpr int EnemyKinds = 8;

// The hand-built stage of every section: a TileGrid of 45 x 35 cells, columns 0 to 44 and rows 0 to 34.
TEST(StageValidation, AcceptsASoundStage) {
    // The refusal cases below start from this same stage, so it has to be sound by itself;
    // otherwise a case could be refused for a fault it did not make.
    StageFile stage = everySectionStage();
    EXPECT_EQ(validateStage(stage, EnemyKinds), std::nullopt);
    // The fixture's enemies need no more than two kinds, so a list of 2 still has an entry for
    // each of them.
    EXPECT_EQ(validateStage(stage, 2), std::nullopt);
    // The form that takes a path must agree with the one above: no fault means no error either.
    EXPECT_EQ(validateStage(stage, EnemyKinds, "res/Stage01/Stage01.vnt"), std::nullopt);
}

// Holds the inclusive side of each limit: cell 44, 34 is still inside, and one column or row more
// is what the refusal cases use.
TEST(StageValidation, AcceptsObjectsThatReachTheLastCellOfTheGrid) {
    StageFile stage = everySectionStage();
    // FillCells cuts these off at the edges.
    stage.gridRects.push_back({40, 30, 1000, 2000, 1});
    // Far corners are inclusive, so x2 44 and y2 34 name the last cell covered and not one past
    // it.
    stage.props.push_back({"p.thd", 40, 30, 44, 34, 0});
    // One cell only: near and far corner may be equal, since a far corner is refused only when it
    // lies left of or above the near one.
    stage.blocks.push_back({"b.thd", 44, 34, 44, 34, 0});
    // Rows 33 and 34: a Mover stamps one row fewer than its height reaches.
    stage.movers.push_back({"m.thd", 42, 33, 2, 2, 1, 0, 0});
    // A shuttle over columns 0 to 44 and a lift over rows 0 to 34.
    stage.movers.push_back({"s.thd", 20, 5, 3, 1, 2, -20, 24});
    // The bounds are offsets from y: 20 - 20 is row 0 and 20 + 14 is row 34. The height of 3 adds
    // no rows below the high bound.
    stage.movers.push_back({"l.thd", 5, 20, 2, 3, 3, -20, 14});
    stage.exit = {"exit.thd", 40, 30, 44, 34, 0};
    stage.characters[2].x = 44;
    stage.characters[2].y = 34;
    // Its LadderTop row is row 0.
    stage.ladders.push_back({"l.thd", 40, 2, 44, 34, 0, 0, 0, 0});
    // A travelling ladder reaches two rows above its low bound: 10 - 8 - 2 is row 0. Its high
    // bound gives 10 + 24, row 34.
    stage.ladders.push_back({"t.thd", 20, 10, 21, 14, 0, 1, -8, 24});
    stage.items.push_back({"i.thd", 44, 34, 44, 34});
    // Kind 7 is the last of the 8. The closing -100 and 100 are far outside the grid as cells, and
    // the stage is accepted all the same.
    stage.enemies.push_back({0, 0, 44, 34, 7, -100, 100});
    // Markers are never used beyond their number.
    stage.markers.push_back({-5, -5, 1000, -1});
    EXPECT_EQ(validateStage(stage, EnemyKinds), std::nullopt);
}

TEST(StageValidation, AShuttlesBoundsAreOffsetsFromItsColumn) {
    // A shuttle at x 50 with low -3 and high 4 travels between columns 47 and 54.
    StageFile stage;
    // The grid is five columns wider than cols and five rows taller than rows, so 50 gives 55
    // columns and 30 gives 35 rows.
    stage.cols = 50;  // columns 0 to 54
    stage.rows = 30;
    stage.movers.push_back({"m.thd", 50, 5, 0, 1, 2, -3, 4});
    EXPECT_EQ(validateStage(stage, EnemyKinds), std::nullopt);
    // One column fewer, columns 0 to 53, puts the shuttle's right end at 50 + 4 = 54 just outside.
    stage.cols = 49;
    // An accepted stage becomes an empty text here, so the match fails with a readable message
    // instead of reading an empty optional.
    EXPECT_THAT(validateStage(stage, EnemyKinds).value_or(""),
                HasSubstr("Mover 0 (kind 2, x 50, y 5, width 0, height 1, low -3, high 4) shuttles over columns 47 "
                          "to 54 and rows 5 to 5, outside the TileGrid's columns 0 to 53 and rows 0 to 34"));
}

TEST(StageValidation, RefusesWhatWouldLeaveTheGridOrHasNoEnemyKind) {
    struct Case {
        const char* fixture;
        // Changes the sound stage in place; whatever it leaves alone stays valid, so the fault can
        // come only from this change.
        std::function<void(StageFile&)> change;
        // Only a part of the message has to match, so some cases give just the coordinates they
        // are about.
        const char* fault;
    };
    const Case cases[] = {
        {"grid-rect-negative-x1", [](StageFile& s) { s.gridRects[1].x1 = -1; },
         "grid rectangle 1 (x1 -1, y1 20, x2 12, y2 24) has a negative coordinate"},
        {"grid-rect-negative-far-corner", [](StageFile& s) { s.gridRects[0].y2 = -3; }, "grid rectangle 0"},
        {"prop-negative-y1", [](StageFile& s) { s.props[1].y1 = -1; },
         "Prop 1 (x1 5, y1 -1, x2 7, y2 8) has a negative coordinate"},
        {"prop-past-right-edge", [](StageFile& s) { s.props[0].x2 = 45; },
         "Prop 0 (x1 1, y1 2, x2 45, y2 4) covers columns 1 to 45 and rows 2 to 4, outside the TileGrid's columns 0 "
         "to 44 and rows 0 to 34"},
        {"block-far-corner-left-of-near",
         [](StageFile& s) {
             // Replaces all blocks with this one, so it is Block 0 whatever the fixture holds.
             // Only x is reversed, 5 to 4, and that alone is enough to be refused.
             s.blocks.assign(1, ObjectRecord{"b.thd", 5, 5, 4, 6, 0});
         },
         "Block 0 (x1 5, y1 5, x2 4, y2 6) has its far corner left of or above its near corner"},
        {"block-past-bottom-edge",
         [](StageFile& s) {
             // Row 35 is the first row below the grid, whose last is 34.
             s.blocks.assign(1, ObjectRecord{"b.thd", 5, 30, 6, 35, 0});
         },
         "Block 0 (x1 5, y1 30, x2 6, y2 35) covers columns 5 to 6 and rows 30 to 35"},
        {"mover-negative-x", [](StageFile& s) { s.movers[1].x = -2; },
         "Mover 1 (kind 5, x -2, y 15, width 4, height 1) has a negative coordinate"},
        {"mover-negative-height", [](StageFile& s) { s.movers[1].height = -1; },
         "Mover 1 (kind 5, x 20, y 15, width 4, height -1) has a negative size"},
        {"mover-past-right-edge", [](StageFile& s) { s.movers[1].x = 41; },
         "Mover 1 (kind 5, x 41, y 15, width 4, height 1) covers columns 41 to 45"},
        {"mover-past-bottom-edge", [](StageFile& s) { s.movers[1] = {"m.thd", 0, 33, 1, 3, 1, 0, 0}; },
         "covers columns 0 to 1 and rows 33 to 35"},
        {"shuttle-low-bound-off-the-left", [](StageFile& s) { s.movers[0].low = -11; },
         "Mover 0 (kind 2, x 10, y 5, width 2, height 1, low -11, high 4) shuttles over columns -1 to 14"},
        {"shuttle-high-bound-past-the-right", [](StageFile& s) { s.movers[0].high = 35; },
         "Mover 0 (kind 2, x 10, y 5, width 2, height 1, low -3, high 35) shuttles over columns 7 to 45"},
        // The room between the bounds, columns 41 to 44, only just holds the shuttle: turning at the left bound it
        // goes two columns right, to 42, and covers column 45; turning at the right bound it goes back to 40.
        {"shuttle-room-too-narrow-at-the-right-edge", [](StageFile& s) { s.movers[0] = {"m", 41, 5, 3, 1, 2, 0, 3}; },
         "shuttles over columns 40 to 45"},
        // The same at the left edge, where it goes back to column -1.
        {"shuttle-room-too-narrow-at-the-left-edge", [](StageFile& s) { s.movers[0] = {"m", 0, 5, 3, 1, 2, 0, 3}; },
         "shuttles over columns -1 to 4"},
        {"lift-low-bound-above-the-top", [](StageFile& s) { s.movers[2].low = -11; },
         "Mover 2 (kind 3, x 30, y 10, width 3, height 2, low -11, high 8) travels over columns 30 to 33 and rows -1 "
         "to 18"},
        {"lift-high-bound-below-the-bottom", [](StageFile& s) { s.movers[2].high = 25; }, "rows 5 to 35"},
        {"exit-past-right-edge", [](StageFile& s) { s.exit.right = 45; },
         "the StageExit (left 35, top 20, right 45, bottom 24) covers columns 35 to 45"},
        {"exit-negative-top", [](StageFile& s) { s.exit.top = -1; },
         "the StageExit (left 35, top -1, right 38, bottom 24) has a negative coordinate"},
        {"character-negative-x", [](StageFile& s) { s.characters[1].x = -1; },
         "the place of Mr Blix (x -1, y 20) has a negative coordinate"},
        {"character-past-bottom-edge", [](StageFile& s) { s.characters[2].y = 35; },
         "the place of Zureva (x 6, y 35) is at columns 6 to 6 and rows 35 to 35, outside"},
        {"enemy-negative-x1", [](StageFile& s) { s.enemies[0].x1 = -1; },
         "Enemy 0 (x1 -1, y1 18, x2 24, y2 20) has a negative coordinate"},
        {"enemy-past-right-edge", [](StageFile& s) { s.enemies[1].x2 = 45; },
         "Enemy 1 (x1 12, y1 18, x2 45, y2 20) covers columns 12 to 45"},
        {"enemy-kind-past-the-list", [](StageFile& s) { s.enemies[1].kind = EnemyKinds; },
         "Enemy 1 is of kind 8, which has no entry in the enemy list of 8 kinds"},
        {"enemy-negative-kind", [](StageFile& s) { s.enemies[0].kind = -1; },
         "Enemy 0 is of kind -1, which has no entry in the enemy list of 8 kinds"},
        {"machine-past-bottom-edge", [](StageFile& s) { s.machines[0].y2 = 40; },
         "Machine 0 (x1 8, y1 8, x2 10, y2 40) covers columns 8 to 10 and rows 8 to 40"},
        {"ladder-negative-x2", [](StageFile& s) { s.ladders[0].x2 = -4; },
         "LadderObject 0 (x1 3, y1 10, x2 -4, y2 19, kind 0) has a negative coordinate"},
        // Its LadderTop row would be row -1.
        {"ladder-in-the-top-row", [](StageFile& s) { s.ladders[0].y1 = 1; },
         "LadderObject 0 (x1 3, y1 1, x2 4, y2 19, kind 0) reaches over columns 3 to 4 and rows -1 to 19, outside"},
        {"ladder-of-kind-2", [](StageFile& s) { s.ladders[0].kind = 2; },
         "LadderObject 0 (x1 3, y1 10, x2 4, y2 19, kind 2) is neither a fixed ladder (kind 0) nor a travelling one "
         "(kind 1)"},
        {"travelling-ladder-low-bound-above-the-top", [](StageFile& s) { s.ladders[1].low = -4; },
         "LadderObject 1 (x1 15, y1 5, x2 16, y2 12, kind 1, low -4, high 10) travels over columns 15 to 16 and rows "
         "-1 to 15"},
        {"travelling-ladder-high-bound-below-the-bottom", [](StageFile& s) { s.ladders[1].high = 30; },
         "travels over columns 15 to 16 and rows 1 to 35"},
        {"item-far-corner-above-near", [](StageFile& s) { s.items[0].y2 = 8; },
         "Item 0 (x1 9, y1 9, x2 10, y2 8) has its far corner left of or above its near corner"},
        {"item-past-right-edge", [](StageFile& s) { s.items[0].x2 = 100; }, "Item 0 (x1 9, y1 9, x2 100, y2 10)"},
    };
    for (const Case& c : cases) {
        // A fresh stage for each case keeps one case's damage out of the next.
        StageFile stage = everySectionStage();
        c.change(stage);
        auto fault = validateStage(stage, EnemyKinds);
        // The fault is read through the optional below, so an accepted stage has to be reported
        // and skipped here; the remaining cases still run.
        if (!fault) {
            ADD_FAILURE() << c.fixture << " is accepted";
            continue;
        }
        EXPECT_THAT(*fault, HasSubstr(c.fault)) << c.fixture;

        // The same broken stage goes through the form that takes a path, which must report the
        // same fault and not one of its own.
        auto error = validateStage(stage, EnemyKinds, "res/Stage01/Stage01.vnt");
        // Unlike the check above, this one ends the whole test when it fails, because the lines
        // after it read the error.
        ASSERT_TRUE(error) << c.fixture;
        // The file was there and its content is refused, which is a different case from a file
        // that cannot be opened.
        EXPECT_FALSE(error->missing) << c.fixture;
        EXPECT_EQ(error->path, "res/Stage01/Stage01.vnt") << c.fixture;
        // The detail is the path, a colon and a space, then the bare fault, unchanged.
        EXPECT_EQ(error->detail, "res/Stage01/Stage01.vnt: " + *fault) << c.fixture;
        EXPECT_EQ(error->message.text, error->detail) << c.fixture;
        EXPECT_EQ(error->message.caption, "") << c.fixture;
        EXPECT_TRUE(error->message.errorIcon) << c.fixture;
        // A refused stage is not played in part: the error asks for the game to shut down.
        EXPECT_EQ(error->after, AfterRefusal::ShutDown) << c.fixture;
    }
}

TEST(StageValidation, GivesTheFirstFaultInFileOrder) {
    StageFile stage = everySectionStage();
    stage.items[0].x1 = -1;
    stage.props[1].x1 = -1;
    // Prop 0 is only past the right edge, while Prop 1 has a negative coordinate. Each record is
    // therefore checked in full before the next: a pass over all props for negative values first
    // would name Prop 1. The item, broken first here, comes after the props.
    stage.props[0].x2 = 50;
    EXPECT_THAT(validateStage(stage, EnemyKinds).value_or(""), HasSubstr("Prop 0 "));
}

// A saved game is held to the same TileGrid, its own, with the bounds of its Movers and Enemies as the cells they
// are: a shuttle saved with bounds 47 and 54 travels between columns 47 and 54 wherever it stands.
TEST(StageValidation, HoldsASavedGameToItsTileGrid) {
    // As with the stage, the unchanged saved game must pass before its broken copies can prove
    // anything.
    EXPECT_EQ(validateSavedGame(everySavedSection(), EnemyKinds), std::nullopt);

    struct Case {
        const char* fixture;
        std::function<void(SavedGame&)> change;
        const char* fault;
    };
    // Movers are reported here with their state, where a stage's message gives their kind.
    const Case cases[] = {
        {"shuttle-bound-past-the-right-edge",
         [](SavedGame& s) {
             // A saved game's cols is the full width of its grid, so 54 means columns 0 to 53; a
             // stage file needs cols 49 for the same grid.
             s.cols = 54;  // columns 0 to 53
             // The bounds 47 and 54 are columns already. Taken as offsets from x 50 they would
             // give 97 to 104, so the expected text also proves that x is not added.
             s.movers[0] = {"", 50, 5, 0, 1, 2, 47, 54};
         },
         "Mover 0 (state 2, x 50, y 5, width 0, height 1, low 47, high 54) shuttles over columns 47 to 54 and rows 5 "
         "to 5, outside the TileGrid's columns 0 to 53 and rows 0 to 34"},
        {"lift-bound-below-the-grid", [](SavedGame& s) { s.movers[2].high = 35; },
         "Mover 2 (state 3, x 30, y 10, width 3, height 2, low 5, high 35) travels over columns 30 to 33 and rows 5 "
         "to 35"},
        {"prop-past-the-grid", [](SavedGame& s) { s.props[1].x2 = 45; },
         "Prop 1 (x1 5, y1 6, x2 45, y2 8) covers columns 5 to 45"},
        {"block-negative", [](SavedGame& s) { s.blocks[0].y1 = -1; }, "Block 0 (x1 24, y1 -1, x2 25, y2 29) has a negative coordinate"},
        {"exit-past-the-grid", [](SavedGame& s) { s.exit.bottom = 40; }, "the StageExit (left 35, top 20, right 38, bottom 40)"},
        {"zureva-outside", [](SavedGame& s) { s.characters[2].place.x = 45; }, "the place of Zureva (x 45, y 20) is at"},
        {"enemy-of-no-kind", [](SavedGame& s) { s.enemies[1].kind = 8; },
         "Enemy 1 is of kind 8, which has no entry in the enemy list of 8 kinds"},
        {"machine-past-the-grid", [](SavedGame& s) { s.machines[0].y2 = 35; }, "Machine 0 (x1 8, y1 8, x2 10, y2 35)"},
        {"ladder-of-kind-2", [](SavedGame& s) { s.ladders[0].kind = 2; },
         "LadderObject 0 (x1 3, y1 10, x2 4, y2 19, kind 2) is neither a fixed ladder"},
    };
    for (const Case& c : cases) {
        // Each case breaks its own copy of the saved game, as in the stage test.
        SavedGame saved = everySavedSection();
        c.change(saved);
        auto fault = validateSavedGame(saved, EnemyKinds);
        if (!fault) {
            ADD_FAILURE() << c.fixture << " is accepted";
            continue;
        }
        EXPECT_THAT(*fault, HasSubstr(c.fault)) << c.fixture;
        // The path only labels the error: the saved game checked is the one in memory, and the
        // text must be the bare fault with this path in front.
        auto error = validateSavedGame(saved, EnemyKinds, "res/Stage12/Stage12.sav");
        ASSERT_TRUE(error) << c.fixture;
        EXPECT_EQ(error->detail, "res/Stage12/Stage12.sav: " + *fault) << c.fixture;
        EXPECT_EQ(error->message.text, error->detail) << c.fixture;
        // A saved game that does not fit its grid ends the game just as a broken stage does.
        EXPECT_EQ(error->after, AfterRefusal::ShutDown) << c.fixture;
    }
}

}  // namespace
}  // namespace blixes
