// Composing a frame of play: the order of the Characters, the static objects, the foreground regions and the hints.
#include <gtest/gtest.h>

#include "render/CharacterDrawing.h"
#include "render/ForegroundRegions.h"
#include "render/KeyHintBar.h"
#include "render/StageFrame.h"
#include "render/StaticObjects.h"
#include "../../support/PlaceCharacter.h"
#include "../../support/PlainStage.h"

namespace blixes {
namespace {

// Differs from the colours of the three Characters, so a single pixel tells whether scenery or a
// Character was drawn there last.
constexpr std::uint32_t Scenery = 0x336699;

// A square of 10 x 10 points of one colour, every frame alike.
Picture square(std::uint32_t colour, int frames = 12) {
    PictureFrame f;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            f.points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), colour});
    Picture p;
    // With identical frames the tests need not know which animation frame a Character has reached.
    p.frames.assign(static_cast<std::size_t>(frames), f);
    return p;
}

// A sheet whose every row draws a square of the Character's own colour.
SpriteSheet sheetOf(std::uint32_t colour) {
    SpriteSheet sheet;
    const Picture p = square(colour);
    // The 36 strips are alike too, so the row chosen for a Character's action does not change the
    // colour that is read back.
    for (int row = 0; row < 36; ++row) sheet.strips.emplace_back(p);
    return sheet;
}

// Character i draws with sheets[i], so 0x0000aa, 0x00aa00 and 0xaa0000 stand for Characters 0, 1
// and 2. The Characters hold pointers into this object, so it must outlive any drawing and should
// not be copied.
struct StageFixture {
    Stage stage;
    Party party;
    std::array<SpriteSheet, 3> sheets{sheetOf(0x0000aa), sheetOf(0x00aa00), sheetOf(0xaa0000)};

    explicit StageFixture(int number, int width = 2000, int height = 1000) {
        stage = test::plainStage(number, width, height, Colour{Scenery});
        for (int i = 0; i < 3; ++i) party[i].sprites = &sheets[static_cast<std::size_t>(i)];
    }
    // Puts Character i at a cell, seen through the camera.
    void place(int i, int cellX, int cellY, CameraView camera) { test::placeCharacter(party[i], cellX, cellY, camera); }

    // A whole frame of play through the camera, with an empty InterfaceBar and no key held.
    Surface drawFrame(const CameraView& camera) {
        Surface backBuffer(1000, 800);
        Surface window(800, 600);
        InterfaceBar bar;
        // An empty Picture without frames stands in for all three of the bar's pictures, since
        // these tests look at the play area and not at the bar.
        Picture none;
        KeyboardState keys;
        LayeredDisplay layered;
        int shownNote = -1;
        bool hudRequest = false;
        FrameScene scene{stage, party, camera, backBuffer, bar, InterfaceBarPictures{none, none, none}, keys,
                         layered, false, nullptr, nullptr, shownNote, hudRequest, {}};
        // The qualification is needed: inside the struct, the plain name finds the member
        // drawFrame, which takes a camera, and hides the function of the namespace.
        blixes::drawFrame(scene, window);
        return window;
    }
};

TEST(CharacterDrawOrder, TheCurrentCharacterIsDrawnLast) {
    EXPECT_EQ(characterDrawOrder(0), (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(characterDrawOrder(1), (std::array<int, 3>{2, 0, 1}));
    // Orders 0 and 1 go round from the next Character, but 2 gives 1, 0, 2 and not 0, 1, 2. A
    // formula that merely rotates the indices would fail here.
    EXPECT_EQ(characterDrawOrder(2), (std::array<int, 3>{1, 0, 2}));
}

TEST(DrawFrame, TheCurrentCharacterIsOnTopWhereAllThreeStandTogether) {
    const std::uint32_t colours[3] = {0x0000aa, 0x00aa00, 0xaa0000};
    for (int current = 0; current < 3; ++current) {
        StageFixture f(1);
        const CameraView camera{100, 100};
        for (int i = 0; i < 3; ++i) f.place(i, 30, 30, camera);
        f.party.currentCharacter = current;
        const Surface window = f.drawFrame(camera);
        // A cell is 10 pixels wide and high, so cell 30 is at 300 in the Stage and at 200 through
        // the camera. The added 1 reads a point inside the square, where the Character drawn last
        // must show.
        EXPECT_EQ(window.pixelAt(300 - 100 + 1, 300 - 100 + 1).bgr, colours[current]) << "current " << current;
        EXPECT_EQ(window.pixelAt(0, 0).bgr, Scenery);
    }
}

// In Stages 10 and 11 an arrow points at the exit lift, Mover 0, just below its top-left corner.
TEST(DrawFrame, TheExitArrowMarksMover0InStages10And11) {
    // Stages 12 and 1 are the counter-examples: they have the same Mover 0 but must show no arrow.
    for (const int stage : {10, 11, 12, 1}) {
        StageFixture f(stage);
        f.stage.movers.emplace_back(f.stage.grid, 30, 20, 4, 2, MoverState::Resting, 0, 0, 0);
        const CameraView camera{100, 100};
        const Surface window = f.drawFrame(camera);
        // The arrow's head, between (X - 8, Y + 7), (X + 2, Y + 7) and (X - 3, Y + 12) with X, Y the lift's corner.
        const bool arrow = stage == 10 || stage == 11;
        // The lift's corner is at (200, 100) in the window, so this reads (197, 109), on the
        // middle line of the head between its base at row 107 and its tip at row 112. The arrow's
        // colour is left open; it just has to differ from the scenery.
        EXPECT_EQ(window.pixelAt(300 - 100 - 3, 200 - 100 + 9).bgr != Scenery, arrow) << "Stage " << stage;
        // Row 120 is below the tip, so nothing of the arrow may reach it.
        EXPECT_EQ(window.pixelAt(300 - 100 - 3, 200 - 100 + 20).bgr, Scenery) << "Stage " << stage;
    }
}

TEST(DrawFrame, LittleBlixRidingOnMrBlixIsLeftToHisSurfingRow) {
    StageFixture f(1);
    const CameraView camera{0, 0};
    f.place(0, 30, 30, camera);
    f.party[0].ridingSurf = true;
    f.place(1, 60, 30, camera);
    Surface bb(1000, 800);
    drawCharacter(bb, f.party[1], camera, ViewRect);
    // With the camera at the origin, cell (60, 30) starts at pixel (600, 300), and this point is
    // one inside the square.
    EXPECT_EQ(bb.pixelAt(601, 301).bgr, 0x00aa00u);
    EXPECT_EQ(bb.pixelAt(301, 301).bgr, 0u);
}

TEST(DrawCharacter, ACharacterWhoseBoxMissesTheViewIsNotDrawnNorAdvanced) {
    StageFixture f(1);
    f.place(0, 300, 30, CameraView{0, 0});  // 3000 pixels right of the view
    f.party[0].dead = true;
    Surface bb(1000, 800);
    drawCharacter(bb, f.party[0], CameraView{0, 0}, ViewRect);
    // The death counter moves on although the Character is out of view. Callers therefore have to
    // call drawCharacter for him too, or his death would stand still until he came into view.
    EXPECT_EQ(f.party[0].deathTicks, 1) << "the animation advances; only the blit is skipped";
    // Row 301 crosses the height of his square, which covers rows 300 to 309.
    for (int x = 0; x < 1000; x += 50) EXPECT_EQ(bb.pixelAt(x, 301).bgr, 0u);
}

TEST(ForegroundRegions, InStage2TheSceneryCoversACharacterStandingInTheRegion) {
    const CameraView camera{1000, 0};
    for (bool inside : {true, false}) {
        StageFixture f(2);
        // Through this camera the inside cell (110, 20) starts at (100, 200) and the outside cell
        // (140, 40) at (400, 400).
        f.place(0, inside ? 110 : 140, inside ? 20 : 40, camera);
        Surface bb(1000, 800);
        const Character& c = f.party[0];
        drawCharacter(bb, f.party[0], camera, ViewRect);
        const int x = c.cellX * 10 - camera.x + 1;
        const int y = c.cellY * 10 - camera.y + 1;
        // Proves first that the Character was drawn. Without this, scenery at the point could mean
        // that he had never been there, and the inside case would pass for the wrong reason.
        ASSERT_EQ(bb.pixelAt(x, y).bgr, 0x0000aau);
        // Has to follow drawCharacter, because the region hides a Character by painting scenery
        // over him.
        coverForegroundRegions(bb, f.stage, f.party, camera);
        EXPECT_EQ(bb.pixelAt(x, y).bgr, inside ? Scenery : 0x0000aau) << (inside ? "inside" : "outside");
    }
}

TEST(ForegroundRegions, OtherStagesHaveNone) {
    StageFixture f(1);
    const CameraView camera{1000, 0};
    // The same cell and camera as the inside case of Stage 2, so the Stage number alone makes the
    // difference.
    f.place(0, 110, 20, camera);
    Surface bb(1000, 800);
    drawCharacter(bb, f.party[0], camera, ViewRect);
    coverForegroundRegions(bb, f.stage, f.party, camera);
    EXPECT_EQ(bb.pixelAt(101, 201).bgr, 0x0000aau);
}

TEST(PaintStaticObjects, TheStage4ExitIsShownClosedAndStaysClosed) {
    struct Case {
        int stage;
        bool closed;
        bool painted;
    };
    // Stage 4 paints its exit whatever the flag says, Stage 1 just while the exit is open, and
    // Stages 5 and 9 not even then.
    const Case cases[] = {{4, true, true}, {4, false, true}, {1, false, true}, {1, true, false},
                          {5, false, false}, {9, false, false}};
    for (const Case& k : cases) {
        StageFixture f(k.stage);
        f.stage.exit.picture = square(0x123456, 1);
        f.stage.exit.left = 20;
        f.stage.exit.top = 30;
        f.stage.exit.painter.closed = k.closed;
        paintStaticObjects(f.stage);
        // The exit's cell (20, 30) starts at pixel (200, 300). Comparing the match with k.painted
        // checks both directions, so an exit painted where none belongs fails too.
        EXPECT_EQ(f.stage.picture.pixelAt(201, 301).bgr == 0x123456u, k.painted) << "Stage " << k.stage;
        // Painting reads the flag but must leave it as it was, also in Stage 4, where the exit is
        // painted with either value.
        EXPECT_EQ(f.stage.exit.painter.closed, k.closed) << "Stage " << k.stage;
    }
}

TEST(PaintStaticObjects, Stage3KeepsTheGroundUnderTheCollectionPoint) {
    StageFixture f(3);
    TileGrid& g = f.stage.grid;
    // Prop i starts at column 10 + 10 * i, so its square begins at pixel (100 + 100 * i, 100):
    // Prop 1 at 200, Prop 2 at 300 and Prop 5 at 600.
    for (int i = 0; i < 6; ++i) f.stage.props.emplace_back(g, 10 + i * 10, 10, 3, 2);
    for (Prop& p : f.stage.props) p.picture = square(0x777777, 2);
    paintStaticObjects(f.stage);
    // An ASSERT, because the lines below dereference the optional, which must not happen while it
    // is empty.
    ASSERT_TRUE(f.stage.collectionPicture.has_value());
    EXPECT_EQ(f.stage.collectionPicture->width(), 50);
    EXPECT_EQ(f.stage.collectionPicture->height(), 40);
    EXPECT_EQ(f.stage.collectionPicture->pixelAt(0, 0).bgr, Scenery) << "copied before the Prop was painted";
    EXPECT_EQ(f.stage.picture.pixelAt(601, 101).bgr, 0x777777u) << "Prop 5 painted";
    EXPECT_EQ(f.stage.picture.pixelAt(201, 101).bgr, 0x777777u) << "Prop 1 painted";
    EXPECT_EQ(f.stage.picture.pixelAt(301, 101).bgr, Scenery) << "Prop 2 is drawn with each frame instead";
}

TEST(KeyHints, EachBeginsSevenPixelsPerCharacterOfTheOneBefore) {
    const auto english = keyHints(false);
    EXPECT_EQ(english[0].text, "(F1) Menu On/Off. ");
    EXPECT_EQ(english[0].x, 0);
    // The 18 characters include the space at the end, which serves as the gap between hints. The
    // next ones follow at 7 * 18 = 126, 7 * 29 = 203 and 7 * 43 = 301.
    EXPECT_EQ(english[1].x, 7 * 18);
    EXPECT_EQ(english[2].x, 7 * (18 + 11));
    EXPECT_EQ(english[3].x, 7 * (18 + 11 + 14));
    EXPECT_EQ(english[3].text, "(Esc) Quit. ");
    EXPECT_EQ(english[0].colour, Colour::rgb(200, 200, 200));
    const auto hebrew = keyHints(true);
    // Counting UTF-8 bytes would put this hint too far right, as a Hebrew letter takes two of
    // them.
    EXPECT_EQ(hebrew[1].x, 7 * 26) << "Hebrew letters count one each";
}

}  // namespace
}  // namespace blixes
