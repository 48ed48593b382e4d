// The stage loader on a small hand-built Stage 1, run in-process on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/SmallStage.h"
#include "../../support/TempFolder.h"
#include "data/BackgroundFile.h"
#include "data/Picture.h"
#include "data/StageFile.h"
#include "game/StageLoader.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResWriter.h"

namespace blixes {
namespace {

namespace fs = std::filesystem;

using test::smallStage;

// Runs loadStage on resource files written to a temporary folder and checks the Game it leaves
// behind, both for stages that load and for stages that are refused. StageFixture writes the files
// and makes the temporary folder current, since the loader finds them by relative paths such as
// res/Stage01. It also opens a window whose Destroy message sets a flag, which is how a shut-down
// is seen. A test shapes its StageFile before it builds the fixture, or spoils the files
// afterwards, and then loads.
struct StageFixture {
    test::TempFolder folder{"stage-loader"};
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    // Initialised before the constructor's body changes the current folder, so it holds the folder
    // to return to.
    fs::path previous = fs::current_path();
    bool destroyed = false;

    explicit StageFixture(const StageFile& f, int width = 1000, int height = 600, int stage = 1) {
        test::writeSmallStage(folder.path("res"), f, width, height, stage);
        fs::current_path(folder.path());
        platform.createMainWindow("t", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Destroy) destroyed = true;
            return 0;
        });
    }
    // A destructor's body runs before the members are destroyed, so the process has left the
    // temporary folder by the time the folder member goes.
    ~StageFixture() { fs::current_path(previous); }
};

TEST(StageLoader, BuildsEveryListWithItsTablesAndPlacesTheParty) {
    StageFixture fx(smallStage());
    ASSERT_TRUE(loadStage(fx.game, 1));
    // The reference below dereferences the stage, so the test has to stop here if there is none.
    ASSERT_TRUE(fx.game.stage);
    const Stage& s = *fx.game.stage;
    EXPECT_EQ(fx.game.stageNumber, 1);
    // The sizes fit one cell for each 10 pixels and 5 more each way: 1000 / 10 + 5 = 105 columns
    // and 600 / 10 + 5 = 65 rows.
    EXPECT_EQ(s.grid.cols(), 105);
    EXPECT_EQ(s.grid.rows(), 65);
    EXPECT_EQ(s.grid.cell(51, 11), CellCode::Water);  // the later rectangle wins
    EXPECT_EQ(s.grid.cell(51, 13), CellCode::Solid);
    ASSERT_EQ(s.props.size(), 2u);
    EXPECT_EQ(s.props[1].x, 30);
    EXPECT_TRUE(s.props[1].note);
    EXPECT_FALSE(s.props[1].strip.has_value());  // a note keeps its picture
    EXPECT_TRUE(s.props[0].strip.has_value());
    EXPECT_EQ(s.grid.cell(40, 20), CellCode::Target);
    EXPECT_EQ(s.grid.cell(30, 40), CellCode::Wall);  // the Block
    ASSERT_EQ(s.movers.size(), 3u);
    EXPECT_EQ(s.movers[0].low, 47);
    EXPECT_EQ(s.movers[0].high, 54);
    // Stage 1: every Mover but 2 has a strip; Machine 5 is hidden.
    EXPECT_TRUE(s.movers[0].strip.has_value());
    EXPECT_TRUE(s.movers[1].strip.has_value());
    EXPECT_FALSE(s.movers[2].strip.has_value());
    ASSERT_EQ(s.machines.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.machines[static_cast<std::size_t>(i)].hidden, i == 5) << i;
    EXPECT_FALSE(s.exit.closed());
    EXPECT_EQ(s.exit.left, 85);
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_EQ(s.itemCountAtLoad, 1);
    // The Party: Mr Blix one cell right and down, everyone arriving with frame 12, Little Blix current.
    EXPECT_EQ(fx.game.party[1].cellX, 9);
    EXPECT_EQ(fx.game.party[1].cellY, 40);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(fx.game.party[c].arriving);
        EXPECT_EQ(fx.game.party[c].frame, 12);
    }
    EXPECT_EQ(fx.game.party.currentCharacter, 0);
    // The shared camera has to start from the view stored with the current character, who is
    // number 0.
    EXPECT_EQ(fx.game.camera.x, fx.game.party[0].cameraX);
    EXPECT_TRUE(fx.game.tick.keyHintBarVisible);
}

// Stage 13 makes Movers 21 to 67 from record 20: the rocks, sharing one copy of its picture.
TEST(StageLoader, StageThirteenHasSixtyEightMovers) {
    StageFile f = smallStage();
    f.movers.clear();
    // Stage 13 needs record 20 as the source of its rocks, so the file gets exactly 21 records, 0
    // to 20, at x 2, 6 and so on up to 82.
    for (int i = 0; i < 21; ++i) f.movers.push_back({"m.thd", 2 + i * 4, 20, 2, 1, 0, 0, 0});
    StageFixture fx(f, 1200, 800, 13);
    // If the load is refused, the text of the loader's own message box becomes the failure
    // message. The list is checked first because it can be empty.
    ASSERT_TRUE(loadStage(fx.game, 13)) << (fx.platform.record().messageBoxes.empty()
                                                ? ""
                                                : fx.platform.record().messageBoxes[0].text);
    const Stage& s = *fx.game.stage;
    // The 21 records of the file and the 47 rocks, 21 to 67, make 68.
    ASSERT_EQ(s.movers.size(), 68u);
    for (std::size_t i = 21; i < 68; ++i) {
        // A rock keeps the index of the record it came from, not its own place in the list.
        EXPECT_EQ(s.movers[i].index, 20) << i;
        EXPECT_EQ(s.movers[i].x, s.movers[20].x) << i;
        EXPECT_EQ(s.movers[i].picture, s.movers[21].picture) << i;  // one shared copy
        EXPECT_FALSE(s.movers[i].strip.has_value()) << i;
    }
    // The rocks' shared picture is a separate one: the Mover made directly from record 20 keeps
    // its own.
    EXPECT_NE(s.movers[21].picture, s.movers[20].picture);
    // Stage 13: Movers 2 to 19 are strips; 0 and 1 rest and stand in the grid.
    EXPECT_FALSE(s.movers[0].strip.has_value());
    EXPECT_TRUE(s.movers[2].strip.has_value());
    EXPECT_TRUE(s.movers[19].strip.has_value());
    EXPECT_FALSE(s.movers[20].strip.has_value());
    EXPECT_EQ(s.movers[0].state, MoverState::Resting);
    ASSERT_TRUE(s.stage13Region.has_value());
    EXPECT_EQ(s.stage13Region->width(), 330);
}

TEST(StageLoader, ExitsOfTheScriptedStagesStartClosed) {
    // Asks the rule by stage number alone, without loading anything: 3, 4, 8 and 9 start closed, 1
    // and 10 start open.
    for (int stage : {1, 3, 4, 8, 9, 10}) EXPECT_EQ(exitClosedAtLoad(stage), stage != 1 && stage != 10) << stage;
}

// A missing file or a stage the grid cannot hold is refused with its message, and the game shuts down.
TEST(StageLoader, RefusedStagesShowTheirFaultAndShutDown) {
    struct Case {
        const char* name;
        void (*spoil)(StageFile&, const fs::path& res);
        const char* textStart;
    };
    const Case cases[] = {
        {"background-missing", [](StageFile&, const fs::path& res) { fs::remove(res / "Stage01/Stage01.bgd"); },
         "Missing The File res/Stage01/Stage01.bgd"},
        {"prop-outside-the-grid", [](StageFile& f, const fs::path&) { f.props[0].x2 = 500; }, "res/Stage01/Stage01.vnt"},
        {"picture-missing", [](StageFile&, const fs::path& res) { fs::remove(res / "Stage01/l.thd"); },
         "res/Stage01/l.thd"},
        // Two points at the ends of the 16-bit range: a Prop's strip of 65540 x 65540 pixels.
        {"prop-picture-larger-than-any-stage",
         [](StageFile&, const fs::path& res) {
             Picture huge;
             huge.frames.push_back(PictureFrame{{{-32768, -32768, 0}, {32767, 32767, 0}}});
             ResWriter(res).write("Stage01/p.thd", writeThd(huge));
         },
         "res/Stage01/p.thd: the frames cover 1 x 65540 x 65540 pixels"},
    };
    for (const Case& c : cases) {
        StageFile f = smallStage();
        StageFixture fx(f);
        c.spoil(f, fx.folder.path("res"));
        ResWriter(fx.folder.path("res")).write("Stage01/Stage01.vnt", writeStageFile(f));
        EXPECT_FALSE(loadStage(fx.game, 1)) << c.name;
        EXPECT_FALSE(fx.game.stage) << c.name;
        ASSERT_EQ(fx.platform.record().messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(fx.platform.record().messageBoxes[0].text.rfind(c.textStart, 0), 0u)
            << c.name << ": " << fx.platform.record().messageBoxes[0].text;
        EXPECT_TRUE(fx.destroyed) << c.name << ": the game goes on";
    }
}

}  // namespace
}  // namespace blixes
