#pragma once

#include <array>

#include "data/StageFile.h"
#include "drawing/SpriteSheet.h"
#include "platform/Random.h"
#include "world/CellBounds.h"
#include "world/Projectile.h"
#include "world/TileGrid.h"

namespace blixes {

// One hostile creature of a Stage. Its kind (0..7) is at once its entry in the enemy list, which gives its
// pictures, and the selector of its behaviour and drawing. Position and size are in TileGrid cells: the body covers
// columns int(x) .. int(x) + width and rows int(y) .. int(y) + height, its feet stand on row int(y) + height.
//
// A field marked with kinds is used by those kinds only. The values given here are the set-up values wherever the
// set-up does not compute them.
struct Enemy {
    static constexpr int KindCount = 8;
    static constexpr int MaxShots = 10;
    // Mode "none", of every Enemy the Stage's set-up table gives no mode. Modes 0 to 2 change how kinds 0 to 2
    // answer a sighting and a range end.
    static constexpr int NoMode = 3;

    double accelFraction = 0;       // kinds 5, 6: fraction of the range over which a pass speeds up
    double decelFraction = 0;       // kinds 5, 6: 1 - accelFraction, the fraction after which a pass brakes
    double acceleration = 0;        // kinds 5, 6
    double cruiseSpeed = 0;         // kinds 5, 6: cells per time unit in the middle of a pass
    double baseSpeed = 0;           // kinds 5, 6: chosen at set-up, restored at every reversal
    double x = 0;                   // column of the body's left edge
    double y = 0;                   // row of the body's top edge
    double fallDrift = 0;           // kind 0: columns added per tick while falling, fixed at the first fall
    double signedAcceleration = 0;  // kinds 5, 6: +acceleration speeding up, -acceleration braking
    double phaseTime = 0;           // kinds 5, 6: time since the pass began, 1/3 per tick
    double rangeWidth = 0;          // rightBound - leftBound
    double phaseOriginX = 0;        // kinds 5, 6: reference position of the current phase
    double brakeOriginTime = 0;     // kinds 5, 6: reference time of the braking phase
    int width = 0;                  // body size in cells
    int height = 0;
    int leftBound = 0;  // patrol range, in columns
    int rightBound = 0;
    int homeLeft = 0;  // kinds 5, 6: the stage file's range, restored at every reversal
    int homeRight = 0;
    int kind = 0;
    int pauseTicks = 0;  // kind 0: counter of pauses and attacks
    int mode = NoMode;
    int deathTicks = -1;  // draws of the death animation so far
    int animation = 0;    // SpriteStrip of the sheet being shown
    // A shot's hit box covers one more cell than these each way.
    int shotExtraColumns = 1;
    int shotExtraRows = 1;
    int frame = 0;
    int shotCount = 0;                         // shots in flight, 0..MaxShots
    int slot = 0;                              // index in the Stage's Enemy list
    int subTicks = 0;                          // divider counter that slows animations
    std::array<Projectile, MaxShots> shots{};  // the first shotCount are in flight, in launch order
    bool walking = true;                       // kind 0: at the slow speed
    bool fast = false;                         // kind 0: at the fast speed
    bool facingRight = false;
    bool resting = false;   // kind 0 paused, kind 3 idle, kind 4 resting at a bound, kind 7 underground
    bool turning = false;   // kind 0: turn animation running
    bool turnHold = false;  // kind 0: skip the next animation step
    bool noticed = false;   // a Character has been seen and not yet dealt with
    bool dead = false;
    bool fellFar = false;      // kind 0: has fallen for 10 ticks or more
    bool turningBack = false;  // kinds 1, 2: turn-around animation running
    bool throwing = false;     // kinds 1, 2: throw animation running
    bool attacking = false;    // kind 3 firing, kinds 4 and 6 attacking, kind 7 stomping
    bool hittable = true;      // blows can land; kind 3 acts only while set
    bool accelPending = true;  // kinds 5, 6: the phase has not been entered since the last reset
    bool cruisePending = true;
    bool decelPending = true;
    bool firedThisPass = false;  // kind 6
    bool hiding = false;         // kind 7: going underground and coming back
    bool rising = false;
    bool sinking = false;
    int sightCooldown = 0;       // kind 0: sightings are ignored while above 0
    int stageNumber = 0;         // the Stage the Enemy was set up in
    int fallTicks = -1;          // kind 0: ticks spent falling, -1 before the first fall
    int tally = 0;               // kinds 1, 2: sightings counted in mode 1; kind 6: shots fired in the pass
    int cycleTicks = 0;          // kind 3: firing timer; kind 7: completed stomp cycles
    int cyclesBeforeChoice = 0;  // kind 7: stomp cycles before the next random choice
    int hits = 0;                // kind 7: blows taken
    // The kind's animations, shared by every Enemy of the kind and owned by the enemy list.
    SpriteSheet* sheet = nullptr;

    Enemy() = default;
    // The Enemy of a stage-file record in its slot, set up for the Stage, drawn with the kind's sheet.
    Enemy(const EnemyRecord& record, int stageNumber, int slot, SpriteSheet* sheet, GameRandom& random);

    // Puts every field except the sheet back to its set-up value for the record: the body at (x1, y1) of
    // (x2 - x1) x (y2 - y1) cells, the patrol range from x1 + leftOffset to x1 + rightOffset, then the Stage's
    // set-up rules for the slot and the kind's own set-up. Loading a saved game calls it on the existing Enemies,
    // so a defeated Enemy is alive again and its shots are gone. Kind 7 draws its first stomp count from random.
    void setUp(const EnemyRecord& record, int stageNumber, int slot, GameRandom& random);

    // Moves the body back inside the grid where it reaches past an edge, stopping it at that edge: after every
    // step, and after the set-up, which places kinds 4 to 6 at the left end of their patrol range, wherever the
    // stage file puts that.
    void keepInGrid(const TileGrid& grid);

    // {int(x), int(y), int(x) + width, int(y) + height}: the cells a blow must hit, all four sides included.
    CellBounds box() const;
    // One blow. Every kind but 7 is defeated at once; kind 7 goes underground after the first and second blows
    // and is defeated by the third. Callers test `dead` (and, where their rules say so, `hittable`) first.
    void hurt();

    // The next free place of `shots`, counted in flight, or nothing when all MaxShots are flying: the launch is
    // then dropped.
    Projectile* launchShot();
    // Takes shot i out of flight: the later shots move down one place, keeping their order.
    void removeShot(int i);

    bool operator==(const Enemy&) const = default;
};

}  // namespace blixes
