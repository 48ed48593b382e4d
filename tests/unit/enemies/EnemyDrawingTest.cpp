/*
 * Draws single Enemies onto an in-memory Surface and reads pixels back to learn which strip and
 * frame drawEnemy picked. The marked sheet gives each strip and frame its own colour, so one pixel
 * identifies the picture and an untouched Backdrop pixel means that nothing was drawn there.
 * Drawing is not free of side effects: it also advances a dead Enemy's deathTicks, so the number
 * of draw calls matters in the death tests. Positions in cells become pixels at ten to a cell,
 * less the camera's offset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnemyWorld.h"
#include "enemies/EnemyDrawing.h"

namespace blixes {
namespace {

using enemytest::markedSheet;
using enemytest::markOf;

// Has to differ from the marks of the sheets used here, because blank() and drawDeath take this
// colour as proof that nothing was drawn.
constexpr Colour Backdrop{0x123456};

// The Enemies it makes point at its sheet member, so the Canvas must outlive them; assigning a new
// sheet keeps that address valid.
struct Canvas {
    SpriteSheet sheet = markedSheet(16, 16);
    Surface target{800, 500, Backdrop};

    Enemy enemy(int kind, double x, double y, int w = 3, int h = 4) {
        GameRandom random;
        Enemy e(EnemyRecord{0, 0, w, h, kind, 0, 0}, 1, 0, &sheet, random);
        e.x = x;
        e.y = y;
        // Cleared because a resting Stomper is not drawn at all; the test that wants it
        // underground sets the flag again.
        e.resting = false;
        return e;
    }
    Colour at(int x, int y) const { return target.pixelAt(x, y); }
    bool blank() const {
        for (Pixel p : target.pixels())
            if (p != Backdrop.pixel()) return false;
        return true;
    }
    void clear() { target.fill(Backdrop); }
};

TEST(EnemyDrawing, DrawsTheStripAndFrameTheBehaviourLeftThroughTheCamera) {
    // Kinds 0 to 3 stand on whole cells; kinds 4 to 7 move sideways pixel by pixel.
    struct Case {
        int kind;
        int px;
    };
    // At x 30.78, kinds 0 to 3 are cut to cell 30 and show at pixel 300, while kinds 4 to 7 keep
    // the fraction and show at 307. For both, y 12.9 is cut to row 12, pixel 120. With the camera
    // at (100, 50) the pixels read are (200, 70) and (207, 70).
    for (const Case c : {Case{0, 300}, Case{1, 300}, Case{2, 300}, Case{3, 300}, Case{4, 307}, Case{5, 307},
                         Case{6, 307}, Case{7, 307}}) {
        Canvas canvas;
        Enemy e = canvas.enemy(c.kind, 30.78, 12.9);
        e.animation = 3;
        e.frame = 5;
        drawEnemy(canvas.target, e, CameraView{100, 50}, ViewRect);
        EXPECT_EQ(canvas.at(c.px - 100, 120 - 50), markOf(3, 5)) << "kind " << c.kind;
    }
}

TEST(EnemyDrawing, DrawsNothingOutOfTheClipExceptForTheSnapshotWhichHasNone) {
    Canvas canvas;
    Surface stage(2000, 1000, Backdrop);
    // Cell (150, 60) is pixel (1500, 600), beyond the view but inside the 2000 x 1000 snapshot
    // surface.
    Enemy e = canvas.enemy(1, 150, 60);
    drawEnemy(canvas.target, e, CameraView{0, 0}, ViewRect);
    EXPECT_TRUE(canvas.blank());
    drawEnemy(stage, e, CameraView{0, 0}, std::nullopt);
    EXPECT_EQ(stage.pixelAt(1500, 600), markOf(0, 0));
}

TEST(EnemyDrawing, AStripOrFrameTheSheetLacksDrawsNothing) {
    Canvas canvas;
    canvas.sheet = markedSheet(2, 3);
    Enemy e = canvas.enemy(0, 30, 12);
    // Strips 0 and 1 and frames 0 to 2 exist, so each pair oversteps one end of one range while
    // its other number stays valid.
    for (auto [strip, frame] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{1, 3}, std::pair{0, -1}}) {
        e.animation = strip;
        e.frame = frame;
        drawEnemy(canvas.target, e, CameraView{0, 0}, ViewRect);
        EXPECT_TRUE(canvas.blank()) << strip << " " << frame;
    }
    Enemy bare = canvas.enemy(3, 30, 12);
    bare.sheet = nullptr;
    drawEnemy(canvas.target, bare, CameraView{0, 0}, ViewRect);
    EXPECT_TRUE(canvas.blank());
}

// The strip and frame shown on each draw call after the death, until nothing is drawn.
struct Death {
    std::vector<int> strips;
    std::vector<int> frames;
};

// Kills the Enemy and draws it until its top left pixel stays Backdrop, recording what each
// visible draw showed. The cap of 60 lies above the longest death, 41 draws, so a death that never
// ended would fail the size checks instead of hanging.
Death drawDeath(Canvas& canvas, Enemy& e) {
    Death d;
    e.dead = true;
    for (int call = 0; call < 60; ++call) {
        // Without this the last frame would stay on the surface and the loop would never meet a
        // Backdrop pixel.
        canvas.clear();
        drawEnemy(canvas.target, e, CameraView{0, 0}, ViewRect);
        const Colour c = canvas.at(static_cast<int>(e.x * 10), static_cast<int>(e.y) * 10);
        if (c == Backdrop) break;
        // The mark holds the strip plus one in its top byte and the frame in its low byte, so the
        // mark of strip 7, frame 9 reads back as 7 and 9.
        d.strips.push_back(static_cast<int>(c.bgr >> 16) - 1);
        d.frames.push_back(static_cast<int>(c.bgr & 0xff));
    }
    return d;
}

TEST(EnemyDrawing, EachKindPlaysItsDeathForItsNumberOfDrawsWithItsOwnStrip) {
    struct Case {
        int kind;
        bool facingRight;
        int draws;
        int strip;
    };
    const Case cases[] = {
        {0, false, 41, 6}, {0, true, 41, 7},  {1, true, 40, 8}, {2, false, 40, 7}, {3, true, 10, 5},
        {4, true, 10, 4},  {4, false, 10, 5}, {5, true, 10, 2}, {6, false, 40, 5}, {7, true, 10, 2},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        Enemy e = canvas.enemy(c.kind, 30, 12);
        e.facingRight = c.facingRight;
        const Death d = drawDeath(canvas, e);
        EXPECT_EQ(d.frames.size(), static_cast<std::size_t>(c.draws)) << "kind " << c.kind;
        for (int s : d.strips)
            EXPECT_EQ(s, c.strip) << "kind " << c.kind;
        // Kind 6 is left out because its frames run at half the pace, which a test of its own
        // covers. For the others the frame follows the draw and holds at 9: draw 4 shows frame 4,
        // draw 12 shows frame 9.
        if (c.kind != 6) {
            for (std::size_t i = 0; i < d.frames.size(); ++i)
                EXPECT_EQ(d.frames[i], std::min<int>(static_cast<int>(i), 9)) << "kind " << c.kind << " draw " << i;
        }
    }
}

// Facing left, a Beetle's usual death strip is 6, so the far fall gives 6 + 4 = 10.
TEST(EnemyDrawing, ABeetleThatFellFarDiesWithTheStripFourHigherAndShowsFrame9UntilIts41stDraw) {
    Canvas canvas;
    Enemy e = canvas.enemy(0, 30, 12);
    e.fellFar = true;
    const Death d = drawDeath(canvas, e);
    ASSERT_EQ(d.frames.size(), 41u);
    for (int s : d.strips)
        EXPECT_EQ(s, 10);
    EXPECT_EQ(d.frames[9], 9);
    EXPECT_EQ(d.frames[40], 9);
    // drawDeath made 42 calls here, 41 visible and a last blank one, yet the count stays at 40.
    EXPECT_EQ(e.deathTicks, 40);
}

TEST(EnemyDrawing, ALobbersDyingFramesRunTwoDrawsEachThenHoldFrame5) {
    Canvas canvas;
    Enemy e = canvas.enemy(6, 30, 12);
    const Death d = drawDeath(canvas, e);
    std::vector<int> expected = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    // The ten listed entries cover frames 0 to 4 twice each; resize fills draws 10 to 39 with
    // frame 5.
    expected.resize(40, 5);
    EXPECT_EQ(d.frames, expected);
}

TEST(EnemyDrawing, TheSnapshotsDrawsAdvanceTheDeathToo) {
    Canvas canvas;
    Surface stage(2000, 1000);
    Enemy e = canvas.enemy(3, 30, 12);
    e.dead = true;
    for (int i = 0; i < 4; ++i)
        drawEnemy(stage, e, CameraView{0, 0}, std::nullopt);
    // The first draw leaves the count at 0, so four draws give 3. Taking a snapshot during a death
    // therefore uses up part of it.
    EXPECT_EQ(e.deathTicks, 3);
}

TEST(EnemyDrawing, HidesAPlantThatIsNotHittableAndAStomperUnderground) {
    Canvas canvas;
    Enemy plant = canvas.enemy(3, 30, 12);
    plant.hittable = false;
    // launchShot returns a pointer, which is dereferenced unchecked here because a new Enemy has
    // free shot places.
    Projectile& seed = *plant.launchShot();
    seed.originX = 20;
    seed.originY = 100;
    drawEnemy(canvas.target, plant, CameraView{0, 0}, ViewRect);
    EXPECT_TRUE(canvas.blank()) << "shots included";
    Enemy stomper = canvas.enemy(7, 30, 12);
    stomper.resting = true;
    drawEnemy(canvas.target, stomper, CameraView{0, 0}, ViewRect);
    EXPECT_TRUE(canvas.blank());
    stomper.resting = false;
    stomper.animation = 6;
    drawEnemy(canvas.target, stomper, CameraView{0, 0}, ViewRect);
    EXPECT_EQ(canvas.at(300, 120), markOf(6, 0)) << "risen, with the strip its behaviour set";
}

TEST(EnemyDrawing, DrawsEachShotWithItsKindsStripAtItsPosition) {
    // For kinds 0 to 4 originX is a column: 20 x 10 + 35 = 235, and dy is ignored, leaving y at
    // 100. For kind 6 originX is already in pixels and dy counts: 20 + 35 = 55 and 100 - 20 = 80.
    struct Case {
        int kind;
        bool facingRight;
        int strip;
        int x, y;  // where the shot below shows
    };
    // Each shot has originX 20, originY 100, dx 35, dy -20.
    const Case cases[] = {
        {0, false, 12, 235, 100}, {1, true, 6, 235, 100},  {2, false, 6, 235, 100}, {3, false, 6, 235, 100},
        {3, true, 7, 235, 100},   {4, false, 6, 235, 100}, {4, true, 7, 235, 100},  {6, true, 6, 55, 80},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        Enemy e = canvas.enemy(c.kind, 30, 12);
        e.facingRight = c.facingRight;
        Projectile& shot = *e.launchShot();
        shot.originX = 20;
        shot.originY = 100;
        shot.dx = 35;
        shot.dy = -20;
        drawEnemy(canvas.target, e, CameraView{0, 0}, ViewRect);
        EXPECT_EQ(canvas.at(c.x, c.y), markOf(c.strip, 0)) << "kind " << c.kind;
    }
}

TEST(EnemyDrawing, ABeetleStopsDrawingGlobsAtTheFirstOutOfViewWhileOthersSkipOnlyThatOne) {
    for (int kind : {0, 1}) {
        Canvas canvas;
        Enemy e = canvas.enemy(kind, 30, 12);
        // These columns are pixels 100, 900 and 200. The third shot is in view, so whether it
        // appears tells stopping at the second from skipping it.
        for (int originX : {10, 90, 20}) {  // the second is out of the view
            Projectile& shot = *e.launchShot();
            shot.originX = originX;
            shot.originY = 100;
        }
        drawEnemy(canvas.target, e, CameraView{0, 0}, ViewRect);
        EXPECT_EQ(canvas.at(100, 100), markOf(kind == 0 ? 12 : 6, 0)) << kind;
        EXPECT_EQ(canvas.at(200, 100) != Backdrop, kind != 0) << kind;
    }
}

TEST(EnemyDrawing, ABeetleOutOfViewDrawsNoGlobsAndADeadGoblinsShotsStillShow) {
    Canvas canvas;
    // The Beetle stands at pixel 900, out of view, while its glob at pixel 200 would be in view,
    // so the blank canvas shows that the globs depend on the body being visible.
    Enemy beetle = canvas.enemy(0, 90, 12);
    Projectile& glob = *beetle.launchShot();
    glob.originX = 20;
    glob.originY = 100;
    drawEnemy(canvas.target, beetle, CameraView{0, 0}, ViewRect);
    EXPECT_TRUE(canvas.blank());

    Enemy goblin = canvas.enemy(1, 30, 12);
    goblin.dead = true;
    // A Goblin's death lasts 40 draws, counts 0 to 39, so at 40 the body is gone and only the rock
    // can leave a mark.
    goblin.deathTicks = 40;
    Projectile& rock = *goblin.launchShot();
    rock.originX = 20;
    rock.originY = 100;
    drawEnemy(canvas.target, goblin, CameraView{0, 0}, ViewRect);
    EXPECT_EQ(canvas.at(300, 120), Backdrop);
    EXPECT_EQ(canvas.at(200, 100), markOf(6, 0));
}

}  // namespace
}  // namespace blixes
