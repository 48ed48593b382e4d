/*
 * Checks how a Stage's source, a character map and a JSON list of objects, becomes the files the
 * game reads. Stage 1 runs the whole path, from reading the source through building and writing to
 * reading back, and its objects are held against a table of the frames its rules draw. Refusals of
 * source text start from a sound source, change one thing and expect a std::runtime_error that
 * names the fault. The small fixture is made afresh for each use, so the tests share only
 * constants and can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../support/TempFolder.h"
#include "data/BackgroundFile.h"
#include "data/Picture.h"
#include "data/StageFile.h"
#include "data/StageValidation.h"
#include "resources/ResWriter.h"
#include "resources/enemies/Enemies.h"
#include "resources/stages/StageBuilder.h"
#include "resources/stages/StageMap.h"
#include "resources/stages/StageSource.h"
#include "world/TileGrid.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// Built from the source directory the build passes in, so the tests find the demo Stage whatever
// folder they are run from.
const fs::path stage1Source = fs::path(BLIXES_SOURCE_DIR) / "content/stages/Stage01";

// Binary mode keeps the line breaks as they are stored. A file that can't be opened gives an empty
// string, not an exception, so a wrong path shows up only in what the caller does with the text.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The frames a list's object must have for Stage 1's loader tables, scripts, machines and drawing rules.
struct Named {
    StageList list;
    int index;
    // The least number of frames, not the last frame's number: a door that runs through frames 0
    // to 8 needs 9. A picture may have more.
    int frames;
};

// The order of the entries doesn't matter, but each index is the object's place in its list, which
// is how Stage 1's rules find it. Moving an object in the source therefore means changing this
// table and those rules together.
const std::vector<Named> stage1Names = {
    // Props 0 and 4 open the doors, 1 takes the barricade away, 2 and 3 lay the bridges: each is thrown.
    {StageList::Props, 0, 2},
    {StageList::Props, 1, 2},
    {StageList::Props, 2, 2},
    {StageList::Props, 3, 2},
    {StageList::Props, 4, 2},
    // The two doors that door up opens: frames 0 to 8.
    {StageList::Blocks, 0, 9},
    {StageList::Blocks, 1, 9},
    // Lift down lays Movers 0 and 3 with frames 9 down to 0; lift off takes Mover 1; Mover 2 has no strip.
    {StageList::Movers, 0, 10},
    {StageList::Movers, 1, 1},
    {StageList::Movers, 2, 1},
    {StageList::Movers, 3, 10},
    // loop 1: 0..19; loop 10: 0..3; the wanderer's six frames; loop 2: 0..2.
    {StageList::Machines, 0, 20},
    {StageList::Machines, 1, 20},
    {StageList::Machines, 2, 4},
    {StageList::Machines, 3, 4},
    {StageList::Machines, 4, 4},
    {StageList::Machines, 5, 6},
    {StageList::Machines, 6, 3},
};

// Gives an empty name both for an index past the end of its list and for a list that has no case
// here. The caller reports either as a missing object, so a new entry of another list in
// stage1Names needs a case here first.
std::string pictureNameOf(const StageFile& stage, StageList list, int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (list) {
        case StageList::Props:
            return i < stage.props.size() ? stage.props[i].name : "";
        case StageList::Blocks:
            return i < stage.blocks.size() ? stage.blocks[i].name : "";
        case StageList::Movers:
            return i < stage.movers.size() ? stage.movers[i].name : "";
        case StageList::Machines:
            return i < stage.machines.size() ? stage.machines[i].name : "";
        default:
            return "";
    }
}

// Stage 1 built into a res/ folder and read back with the game's readers.
TEST(StageSource, DemoStage1BuildsAndReadsBackAsTheGameReadsIt) {
    const StageSource source = readStageSource(stage1Source, 1);
    const BuiltStage built = buildStage(source);
    test::TempFolder folder("stage1");
    // The writer is rooted at res, and the Stage's files are then looked for in the Stage01 folder
    // below it.
    writeBuiltStage(built, ResWriter(folder.path("res")));

    // The readers return either a value or an error, so each result is asserted before it is
    // dereferenced; a failed read ends the test with the reader's own detail.
    auto stage = readStageFile(folder.path("res/Stage01/Stage01.vnt"));
    ASSERT_TRUE(stage) << stage.error().detail;
    // Comparing the whole record with the one that was built shows that nothing is lost or altered
    // by writing and reading it.
    EXPECT_EQ(*stage, built.stage);
    // No value means that the validation found no fault. The number of enemy kinds is passed in as
    // the bound for the kinds the Stage uses.
    EXPECT_EQ(validateStage(*stage, EnemyKindCount), std::nullopt);

    auto background = readBackgroundFile(folder.path("res/Stage01/Stage01.bgd"));
    ASSERT_TRUE(background) << background.error().detail;
    // One cell is 10 pixels on each side, so the limits of 820 and 510 below are the smallest map,
    // 82 x 51 cells, in pixels.
    EXPECT_EQ(background->width, stage->cols * 10);
    EXPECT_EQ(background->height, stage->rows * 10);
    // The Camera moves over it: it keeps 10 pixels from the top and left and shows 800 x 500.
    EXPECT_GE(background->width, 820);
    EXPECT_GE(background->height, 510);

    for (const Named& n : stage1Names) {
        const std::string name = pictureNameOf(*stage, n.list, n.index);
        // Asserted before the name is used: joined to the folder, an empty name would make the
        // next step try to read the folder itself as a picture.
        ASSERT_FALSE(name.empty()) << stageListName(n.list) << " " << n.index << " is missing";
        auto picture = readThd(folder.path("res/Stage01") / name);
        ASSERT_TRUE(picture) << picture.error().detail;
        EXPECT_GE(picture->frameCount(), n.frames) << stageListName(n.list) << " " << n.index << ": " << name;
    }
    // Every picture the stage file names lies in the folder and reads.
    std::vector<std::string> names = {stage->exit.name};
    // Blocks and Machines are not gathered here; their pictures are read in the loop above, as far
    // as stage1Names lists them.
    for (const auto& p : stage->props)
        names.push_back(p.name);
    for (const auto& m : stage->movers)
        names.push_back(m.name);
    for (const auto& l : stage->ladders)
        names.push_back(l.name);
    for (const auto& i : stage->items)
        names.push_back(i.name);
    for (const std::string& name : names) {
        auto picture = readThd(folder.path("res/Stage01") / name);
        EXPECT_TRUE(picture) << name;
    }
}

// What the puzzle of Stage 1 rests on, beyond the indices: the bridges wait unseen until their levers lay them,
// the barricade stands in the way, the raft shuttles, the exit can hold every Character, the notes are notes.
TEST(StageSource, DemoStage1ObjectsAreWhatItsScriptsExpect) {
    const StageFile stage = readStageSource(stage1Source, 1).stage;
    // The checks below index Movers 0 to 3, so a shorter list has to end the test here.
    ASSERT_GE(stage.movers.size(), 4u);
    EXPECT_EQ(stage.movers[0].kind, 0) << "Mover 0 appears only when Prop 2 lays it";
    EXPECT_EQ(stage.movers[3].kind, 0) << "Mover 3 appears only when Prop 3 lays it";
    EXPECT_EQ(stage.movers[1].kind, 1) << "Mover 1 rests, a barrier, until Prop 1 takes it away";
    EXPECT_EQ(stage.movers[2].kind, 2) << "Mover 2 is the shuttle, the Mover drawn point by point";
    // Mr Blix, the largest, is 5 x 10 cells.
    EXPECT_GE(stage.exit.right - stage.exit.left, 4);
    // Both corners belong to the exit, so ten rows mean a difference of 9 and five columns a
    // difference of 4.
    EXPECT_GE(stage.exit.bottom - stage.exit.top, 9);
    // Props 0 to 4 are the ones the scripts name. From index 5 on only notes, kind 19, may follow,
    // so a new lever can't simply be added at the end.
    for (std::size_t i = 5; i < stage.props.size(); ++i)
        EXPECT_EQ(stage.props[i].kind, 19) << "Prop " << i;
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NE(stage.props[i].kind, 19) << "Prop " << i;
}

// The mill wheel (Machine 0) turns in a race under the far bank, below the floor that everyone walks on and below
// the raft's deck, so that it never stands behind or over a Character.
TEST(StageSource, Stage1sMillWheelTurnsUnderTheBank) {
    const StageSource source = readStageSource(stage1Source, 1);
    ASSERT_GE(source.stage.machines.size(), 1u);
    const ObjectRecord& wheel = source.stage.machines[0];
    // Rows count downwards, so y1 - 1 is the row just above the wheel's top. Each column from x1
    // up to, but not including, x2 must have Solid there.
    for (int c = wheel.x1; c < wheel.x2; ++c)
        EXPECT_EQ(source.map.at(c, wheel.y1 - 1), CellCode::Solid) << "the bank's floor over column " << c;
    const MoverRecord& raft = source.stage.movers[2];
    // A greater row lies lower down, hence the wheel's top row must be the greater of the two.
    EXPECT_GT(wheel.y1, raft.y) << "below the raft's deck, and so below its riders";
}

// Both builds start again from the source files, so anything that varies from run to run, such as
// an unseeded random number in a painting, would show as differing bytes. The comparisons use
// EXPECT_TRUE with == so that a failure doesn't print whole files.
TEST(StageSource, TwoBuildsOfStage1GiveTheSameBytes) {
    const BuiltStage a = buildStage(readStageSource(stage1Source, 1));
    const BuiltStage b = buildStage(readStageSource(stage1Source, 1));
    EXPECT_TRUE(writeStageFile(a.stage) == writeStageFile(b.stage));
    EXPECT_TRUE(writeBackgroundFile(a.background) == writeBackgroundFile(b.background));
    ASSERT_EQ(a.pictures.size(), b.pictures.size());
    // With the sizes equal, finding each name of the first build in the second proves that both
    // hold the same set of pictures.
    for (const auto& [name, picture] : a.pictures) {
        ASSERT_TRUE(b.pictures.count(name)) << name;
        EXPECT_TRUE(writeThd(picture) == writeThd(b.pictures.at(name))) << name << " differs between two builds";
    }
}

// The grid rectangles written for a map rebuild exactly that map on an empty TileGrid.
TEST(StageMap, GridRectanglesRebuildTheMap) {
    // The sample uses all ten map characters, with runs that are wide, tall and a single cell, so
    // the rectangles are tried on each code. Of its 50 cells 36 are not empty, which is what one
    // rectangle per filled cell would come to.
    const std::string text =
        "..##..~~~.\n"
        "..##..~~~.\n"
        "HH##^^....\n"
        "=H|#^^=mM#\n"
        "TT########\n";
    StageMap map = parseStageMap(text, "map.txt");
    ASSERT_EQ(map.cols, 10);
    ASSERT_EQ(map.rows, 5);
    TileGrid grid = TileGrid::forStageSize(map.cols, map.rows);
    for (const GridRectRecord& r : gridRectsOf(map))
        grid.fillCells(r.x1, r.y1, r.x2, r.y2, static_cast<CellCode>(r.code));
    // The loops run on past the map into the grid's margin, so a rectangle that spills over the
    // right or bottom edge is noticed too. Mind the argument order: the grid takes the row first,
    // the map the column first.
    for (int row = 0; row < map.rows + TileGrid::StageMargin; ++row) {
        for (int column = 0; column < map.cols + TileGrid::StageMargin; ++column)
            EXPECT_EQ(grid.cell(row, column), map.at(column, row)) << "row " << row << ", column " << column;
    }
    // The two Solid columns and the run below them are three rectangles, not one per cell.
    EXPECT_LT(gridRectsOf(map).size(), 20u);
    // Translates each character to its cell code and back; two characters that shared a code would
    // fail here.
    for (char c : std::string(".#|H=T^~Mm"))
        EXPECT_EQ(mapCharacterOf(*cellCodeOf(c)), c);
}

// The smallest source the builder takes for a Stage whose rules name nothing: a floor, the exit, the
// Characters and one lever. Each broken fixture changes one thing.
std::string smallMap() {
    // Rows 0 to 44 are open and rows 45 to 50 are Solid. Each line is MinStageCols + 1 = 83
    // characters long with its line break, so the cell at row r, column c is character r * 83 + c;
    // the tests that edit the map rely on this.
    std::string map;
    for (int row = 0; row < MinStageRows; ++row)
        map += std::string(MinStageCols, row >= 45 ? '#' : '.') + "\n";
    return map;
}

// The exit and the lever have 44 as their bottom row, and Mr Blix, ten rows tall from row 35,
// reaches it as well: they stand on the floor at row 45. The three pictures have different names,
// which the count in TheSmallFixtureIsSound depends on.
Json smallObjects() {
    return Json::parse(R"({
      "exit": { "rect": [60, 33, 69, 44], "picture": "exit.thd", "style": "exitDoor" },
      "characters": { "Little Blix": [10, 37], "Mr Blix": [20, 35], "Zureva": [30, 36] },
      "props": [ { "index": 0, "rect": [40, 41, 42, 44], "picture": "lever.thd", "style": "lever" } ],
      "movers": [ { "index": 0, "at": [45, 45], "size": [5, 1], "kind": 2, "travel": [-2, 20],
                    "picture": "raft.thd", "style": "raft" } ]
    })");
}

// The fixture name only labels a failure. The change edits the map text and the objects in place,
// stage selects whose rules apply, and both file and fault must appear in the message.
struct BrokenSource {
    const char* fixture;
    std::function<void(std::string& map, Json& objects)> change;
    int stage;
    const char* file;
    const char* fault;
};

TEST(StageSource, BrokenSourcesAreRefusedWithTheFileAndTheFault) {
    const std::vector<BrokenSource> cases = {
        {"map-unknown-character", [](std::string& m, Json&) { m[std::size_t{3} * (MinStageCols + 1) + 7] = 'Q'; }, 5, "map.txt",
         "line 4, column 8: 'Q' stands for no cell code"},
        {"map-ragged-line", [](std::string& m, Json&) { m.erase(std::size_t{2} * (MinStageCols + 1), 1); }, 5, "map.txt",
         "line 3 has 81 cells, line 1 has 82"},
        {"map-too-small", [](std::string& m, Json&) { m = std::string(40, '.') + "\n" + std::string(40, '#'); }, 5,
         "map.txt", "the map is 40 x 2 cells; the Camera needs at least 82 x 51"},
        {"objects-not-json", [](std::string&, Json& o) { o = "{"; }, 5, "objects.json", "parse"},
        {"exit-missing", [](std::string&, Json& o) { o.erase("exit"); }, 5, "objects.json", "\"exit\" is missing"},
        {"prop-index-given-twice",
         [](std::string&, Json& o) {
             // The copy gets a place of its own, so that the repeated index is the only thing
             // wrong with it.
             Json second = o["props"][0];
             second["rect"] = {50, 41, 52, 44};
             o["props"].push_back(second);
         },
         5, "objects.json", "props: index 0 is given twice"},
        {"prop-index-skipped",
         [](std::string&, Json& o) {
             Json second = o["props"][0];
             // Two Props must have the indices 0 and 1, in whatever order, without a gap; 2 is the
             // first index past them.
             second["index"] = 2;
             o["props"].push_back(second);
         },
         5, "objects.json", "index 2 is outside 0 to 1"},
        {"prop-index-field-missing", [](std::string&, Json& o) { o["props"][0].erase("index"); }, 5, "objects.json",
         "props[0]: \"index\" is missing"},
        {"prop-far-corner-outside-map",
         [](std::string&, Json& o) {
             // The columns run from 0 to 81, so 82 is just one too far, while row 44 is still
             // inside.
             o["props"][0]["rect"] = {80, 41, 82, 44};
         },
         5, "objects.json", "props index 0: the far corner (82, 44) lies outside the map of 82 x 51 cells"},
        {"prop-far-corner-before-near",
         [](std::string&, Json& o) {
             // Only the rows are swapped, 44 before 41; the columns 40 to 42 stay in order.
             o["props"][0]["rect"] = {40, 44, 42, 41};
         },
         5, "objects.json", "the far corner (42, 41) lies before the near corner (40, 44)"},
        {"mover-reaches-past-the-right-edge",
         [](std::string&, Json& o) {
             // A Mover's reach is its column plus its whole width: 78 + 5 = 83, past the last
             // column, 81.
             o["movers"][0]["at"] = {78, 45};
         },
         5, "objects.json", "movers index 0: the bottom-right cell (83, 45) lies outside the map"},
        {"shuttle-travel-leaves-the-map",
         [](std::string&, Json& o) {
             // Travel counts from the starting column, 45: -50 gives -5 and 20 gives 65. The right
             // end is sound, so the left end alone causes the refusal.
             o["movers"][0]["travel"] = {-50, 20};
         },
         5, "objects.json", "the shuttle's travel, columns -5 to 65, leaves the map"},
        {"shuttle-without-travel", [](std::string&, Json& o) { o["movers"][0].erase("travel"); }, 5, "objects.json",
         "a Mover of kind 2 needs \"travel\""},
        {"unknown-picture-style", [](std::string&, Json& o) { o["props"][0]["style"] = "levr"; }, 5, "objects.json",
         "props index 0: unknown picture style \"levr\""},
        {"picture-style-of-another-list", [](std::string&, Json& o) { o["props"][0]["style"] = "door"; }, 5,
         "objects.json", "picture style \"door\" is for blocks, not props"},
        {"picture-shared-but-drawn-differently",
         [](std::string&, Json& o) {
             // The style is the same, but this lever covers rows 40 to 44, five instead of four.
             // One file can't hold both sizes, so sharing a picture name requires the same
             // drawing.
             o["props"].push_back(
                 {{"index", 1}, {"rect", {50, 40, 52, 44}}, {"picture", "lever.thd"}, {"style", "lever"}});
         },
         5, "objects.json", "picture \"lever.thd\" is also named by props index 0, which draws it differently"},
        {"picture-name-with-a-folder", [](std::string&, Json& o) { o["props"][0]["picture"] = "../lever.thd"; }, 5,
         "objects.json", "must be a .thd file name"},
        {"unknown-option",
         [](std::string&, Json& o) {
             o["props"][0]["options"] = {{"colour", 3}};
         },
         5, "objects.json", "picture style \"lever\" takes no option \"colour\""},
        {"field-with-no-meaning", [](std::string&, Json& o) { o["props"][0]["colour"] = 3; }, 5, "objects.json",
         "props index 0: \"colour\" means nothing here"},
        {"note-without-lines",
         [](std::string&, Json& o) {
             o["props"][0]["style"] = "note";
             o["props"][0]["options"] = {{"title", "Hello"}};
         },
         5, "objects.json", "a note needs \"lines\""},
        {"note-of-the-wrong-kind",
         [](std::string&, Json& o) {
             // The lines are given this time, so that the wrong kind is the only fault left to
             // report.
             o["props"][0]["style"] = "note";
             o["props"][0]["kind"] = 3;
             o["props"][0]["options"] = {{"title", "Hello"}, {"lines", {"a line"}}};
         },
         5, "objects.json", "a note is a Prop of kind 19"},
        {"enemy-kind-not-in-the-enemy-list",
         [](std::string&, Json& o) {
             // Kinds count from 0, so with 8 kinds the last is 7 and 8 is the first to be refused.
             o["enemies"] = {{{"index", 0}, {"rect", {30, 41, 33, 44}}, {"kind", 8}, {"range", {-2, 5}}}};
         },
         5, "objects.json", "enemy kind 8 is not one of the 8 kinds"},
        {"unknown-look", [](std::string&, Json& o) { o["look"] = "volcano"; }, 5, "objects.json",
         "unknown look \"volcano\" (the looks are valley, frozen, clockwork, powerStation, mine, foundry, fortress, skyGarden)"},
        {"decoration-of-another-world",
         [](std::string&, Json& o) {
             o["look"] = "clockwork";
             o["decor"] = {{{"style", "mushrooms"}, {"at", {10, 45}}}};
         },
         5, "objects.json", "decor[0]: a mushrooms does not belong in the clockwork look"},
        {"character-outside-the-map",
         [](std::string&, Json& o) {
             // Mr Blix covers 5 x 10 cells from his top-left one: 80 + 4 = 84 is outside, 35 + 9 =
             // 44 is not.
             o["characters"]["Mr Blix"] = {80, 35};
         },
         5, "objects.json", "characters: Mr Blix: the bottom-right cell (84, 44) lies outside the map"},
        {"stage-1-without-its-objects", [](std::string&, Json&) {}, 1, "objects.json",
         "Stage 1 needs props index 1 (lever that takes Mover 1 away (thrown: frame 1)), and the list has 1"},
    };
    for (const BrokenSource& c : cases) {
        std::string map = smallMap();
        Json objects = smallObjects();
        c.change(map, objects);
        // The case that breaks the JSON replaces the objects with a string. Its bare text is
        // passed on, because dump would put it in quotes and so make it valid JSON again.
        const std::string objectsText = objects.is_string() ? objects.get<std::string>() : objects.dump();
        try {
            // The number passed in, not the folder's name, decides which Stage's rules apply: the
            // last case passes 1 with the folder Stage05 and expects Stage 1's complaint.
            parseStageSource(map, objectsText, "content/stages/Stage05", c.stage);
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << c.fixture << " is accepted";
        } catch (const std::runtime_error& e) {
            // The JSON library's own parse error is not a std::runtime_error, so the case with
            // broken JSON passes only if the parser turns that error into one that names the file.
            EXPECT_THAT(e.what(), HasSubstr(std::string("content/stages/Stage05/") + c.file)) << c.fixture;
            EXPECT_THAT(e.what(), HasSubstr(c.fault)) << c.fixture;
        }
    }
}

// The small fixture read as Stage 6's, a Stage whose rules name no objects.
TEST(StageSource, TheSmallFixtureIsSound) {
    // The control for the broken cases: as the unchanged fixture is accepted here, a refusal there
    // comes from the change or from the other Stage's rules.
    const StageSource source = parseStageSource(smallMap(), smallObjects().dump(), "content/stages/Stage06", 6);
    EXPECT_EQ(source.stage.cols, MinStageCols);
    EXPECT_EQ(source.stage.rows, MinStageRows);
    // Mr Blix is stored one cell up and left of where he stands; the loader moves him back.
    EXPECT_EQ(source.stage.characters[1].x, 19);
    EXPECT_EQ(source.stage.characters[1].y, 34);
    // For a shuttle the two travel numbers are stored as given, relative to its starting column,
    // and not as columns of the map.
    EXPECT_EQ(source.stage.movers[0].low, -2);
    EXPECT_EQ(source.stage.movers[0].high, 20);
    ASSERT_EQ(source.pictures.size(), 3u);
    EXPECT_EQ(validateStage(source.stage, EnemyKindCount), std::nullopt);
}

// A picture with fewer frames than Stage 1's machine step draws stops the build.
TEST(StageSource, AMachineWithTooFewFramesForStage1IsRefused) {
    std::string objects = readText(stage1Source / "objects.json");
    const std::string wheel = R"("style": "waterwheel",
      "options": { "frames": 20 })";
    // The search text includes the line break and indentation of objects.json. If that file is
    // laid out differently the test stops here, instead of parsing an unchanged source and blaming
    // the parser.
    const auto at = objects.find(wheel);
    ASSERT_NE(at, std::string::npos);
    objects.replace(at, wheel.size(), R"("style": "waterwheel", "options": { "frames": 12 })");
    try {
        parseStageSource(readText(stage1Source / "map.txt"), objects, stage1Source, 1);
        FAIL() << "a twelve-frame wheel is accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("machines index 0: Stage 1 draws frames 0 to 19 (loop 1: 0..19), and picture "
                                        "\"waterwheel.thd\" has 12"));
    }
}

// A player must see what each cell does: water is blue, spikes stand on a red base, the sky is above the stone.
TEST(StageBackground, TerrainIsPaintedByWhatItDoes) {
    std::string map = smallMap();
    // Fills a rectangle of cells, both corners included. It writes straight into the text, so it
    // must stay within the columns or it would overwrite a line break.
    auto set = [&](int x1, int y1, int x2, int y2, char c) {
        for (int r = y1; r <= y2; ++r) {
            for (int x = x1; x <= x2; ++x)
                map[static_cast<std::size_t>(r) * (MinStageCols + 1) + x] = c;
        }
    };
    set(20, 45, 29, 49, '~');
    set(40, 43, 45, 44, '^');
    const StageSource source = parseStageSource(map, smallObjects().dump(), "content/stages/Stage06", 6);
    const BackgroundFile background = buildStage(source).background;
    ASSERT_EQ(background.width, MinStageCols * 10);
    ASSERT_EQ(background.height, MinStageRows * 10);
    auto red = [&](int x, int y) { return static_cast<int>(background.pixelAt(x, y) >> 16); };
    auto green = [&](int x, int y) { return static_cast<int>((background.pixelAt(x, y) >> 8) & 0xff); };
    auto blue = [&](int x, int y) { return static_cast<int>(background.pixelAt(x, y) & 0xff); };
    // Dividing by 10 gives the cell: (245, 475) is column 24, row 47, in the water, and (425, 447)
    // is column 42, row 44, in the lower row of spikes. The other two points lie in column 15, in
    // the open at row 6 and in the floor at row 49.
    EXPECT_GT(blue(245, 475), red(245, 475) + 40) << "water";
    EXPECT_GT(red(425, 447), green(425, 447) + 60) << "the spikes' red base";
    EXPECT_GT(blue(150, 60), red(150, 60)) << "sky";
    EXPECT_LT(blue(150, 495), red(150, 495)) << "stone";
}

TEST(StageSource, AStageFolderOfAnotherNameIsRefused) {
    test::TempFolder folder("stage-names");
    fs::create_directories(folder.path("content/stages/Stage1"));
    // A plain file beside the Stage folders must not be what the build complains about. The
    // unnamed stream closes at the end of this statement, so the file is complete before the build
    // looks at the folder.
    std::ofstream(folder.path("content/stages/README.md")) << "notes\n";
    try {
        buildStages(folder.path("content"), ResWriter(folder.path("res")));
        FAIL() << "a folder named Stage1 is built";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("Stage1: a Stage's source folder is named StageNN"));
    }
    // The name has to be exactly Stage, with its capital, and two digits. One digit, a small s or
    // a letter among the digits gives -1.
    EXPECT_EQ(stageNumberOfFolder("Stage01"), 1);
    EXPECT_EQ(stageNumberOfFolder("Stage34"), 34);
    EXPECT_EQ(stageNumberOfFolder("Stage1"), -1);
    EXPECT_EQ(stageNumberOfFolder("stage01"), -1);
    EXPECT_EQ(stageNumberOfFolder("Stage0a"), -1);
}

}  // namespace
}  // namespace blixes
