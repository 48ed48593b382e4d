#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "data/Picture.h"
#include "data/StageFile.h"
#include "drawing/Blitter.h"
#include "drawing/SpriteStrip.h"
#include "platform/Surface.h"
#include "world/CameraView.h"
#include "world/CharacterBody.h"
#include "world/TileGrid.h"

namespace blixes {

// The states of a Mover. A Stage file's kind is the first state, except kind 7 (CarryingKind), which rests armed
// for carrying.
struct MoverState {
    static constexpr int Inactive = 0;   // nothing in the grid, not drawn; only scripts wake it
    static constexpr int Resting = 1;    // MoverTop
    static constexpr int Shuttling = 2;  // travels between its low and high columns, MovingTop
    static constexpr int Lift = 3;       // travels between its low and high rows carrying its riders, no cells
    static constexpr int Timed = 4;      // MovingTop; gives way some ticks after being stepped on
    static constexpr int PingPong = 5;   // frames 0 to 9 and back (5 and 6 alike)
    static constexpr int PingPongOther = 6;
    static constexpr int Carrying = 7;      // carries its riders up and left, then rests again
    static constexpr int BeltForward = 8;   // frames turn 0 to 5, MovingTop
    static constexpr int BeltBackward = 9;  // frames turn 5 to 0, MovingTop
    static constexpr int Counter = 10;      // MoverTop; the frame shows `count`
};

// The Stage file's kind that gives a resting Mover armed for the tick's carrying.
inline constexpr int CarryingKind = 7;

// What one step of a travelling Mover reads and changes outside itself.
struct MoverStepContext {
    TileGrid& grid;
    PartyBodies party;
    int currentCharacter = 0;  // Party index of the Character under control
    CameraView& camera;
    int stageNumber = 0;
    int stagePictureHeight = 0;
    // Whether the Climb Up or the Climb Down key of the KeyBindings is held now. Asked only by the exit lift of
    // Stages 10 and 11 at its waiting row; left empty, no key counts as held.
    std::function<bool()> climbKeyHeld;
};

// A rectangle of cells with a Picture and a state: a lift, a shuttle, a resting or crumbling platform, a belt or a
// wheel, a counter. While it rests, shuttles or turns it writes its surface into the TileGrid over rows
// y .. y+height-1 and columns x .. x+width, so that the Characters stand on it. Its index in the Stage's Mover list
// is its identity for the Stage scripts and machines.
class Mover {
public:
    Mover() = default;
    // low and high are the travel bounds in cells, already added to x (shuttle) or y (lift). Every state but 0, 3,
    // 5 and 6 is stamped with MoverTop at once.
    Mover(TileGrid& grid, int x, int y, int width, int height, int kind, int low, int high, int index);
    // A Mover as its stage-file record gives it: a shuttle's bounds are offsets from x, a lift's from y, and any
    // other kind has bounds 0.
    static Mover fromRecord(TileGrid& grid, const MoverRecord& record, int index);

    // Writes code over the Mover's cells; MoverTop is written as MovingTop while it shuttles, is timed or turns.
    void stamp(TileGrid& grid, CellCode code) const;

    // One tick of a shuttle (state 2) or a lift (state 3); any other state is left alone. The GameTick calls it
    // for shuttles and, except in Stage 3, for lifts; the scripts and the keyboard drive lifts through it too.
    void step(MoverStepContext& context);
    // Sets a lift going from where it rests: state 3, its cells cleared, one step at once. Characters standing on
    // it going up have their picture moved 5 pixels down, to meet the half step they are about to take.
    void startLift(MoverStepContext& context);

    // Bakes the Mover's frames over the StagePicture at its position; the Picture is released.
    void buildStrip(const Surface& stagePicture);

    // Draws the Mover through the camera when its rectangle touches clip: its strip opaque, or its Picture point
    // by point. Chooses the frame of a shuttle, of a lift and of a counter as it goes.
    void draw(const TileGrid& grid, Surface& target, CameraView camera, int stageNumber, const ClipRect& clip);

    // How many of the five cells beside the cabin (column x + width + 1, rows y-1 .. y+3) are Solid.
    int wallCount(const TileGrid& grid) const;
    // The frame of a lift cabin of Stages 4 and 5 from the walls passing beside it and whether it is leaving.
    int cabinFrame(const TileGrid& grid) const;

    bool anyRider() const { return riders[0] || riders[1] || riders[2]; }

    // Flips at every step of states 2 and 3: a travelling Mover moves one cell every second step and is drawn 5
    // pixels along its way in between. The tick's carrying of state 7 uses it as its toggle.
    bool halfStep = true;
    bool carryArmed = false;       // the Stage file's kind was 7
    bool atFarEnd = false;         // a shuttle rests against its high bound: its black points are not drawn
    std::array<bool, 3> riders{};  // by Party index: that Character stands on the Mover
    int count = 0;                 // shown by a counter (state 10)
    int beltPhase = 0;             // 0..2, frame divider of the belts
    int frameDirection = 1;        // +1 or -1, ping-pong of states 5 and 6
    int pingPongPhase = 0;         // 0..2, frame divider of states 5 and 6
    int state = MoverState::Inactive;
    int travelDirection = -1;  // +1 right or down, -1 left or up
    int x = 0, y = 0;
    int width = 0, height = 0;
    int kind = 0;  // the Stage file's kind
    // Travel bounds in cells: a shuttle's leftmost column and right edge column, a lift's top and bottom rows.
    int low = 0, high = 0;
    int index = 0;
    int ticks = 0;        // the timed Mover's settle counter
    int riseCounter = 0;  // rows the Stage 3 scale has risen
    int frame = 0;
    std::optional<BackdropStrip> strip;
    // Shared by the rocks of Stage 13 (Movers 20 to 67); empty once a strip is built.
    std::shared_ptr<const Picture> picture;

private:
    void shuttleStep(TileGrid& grid);
    void liftStep(MoverStepContext& context);
    void stop(MoverStepContext& context, int stopFrame);
    void moveRiderCameras(MoverStepContext& context);
};

}  // namespace blixes
