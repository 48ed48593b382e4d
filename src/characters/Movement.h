#pragma once

#include <functional>
#include <vector>

#include "characters/Character.h"
#include "world/CameraView.h"
#include "world/Machine.h"
#include "world/Mover.h"
#include "world/TileGrid.h"

namespace blixes {

// The movement counters the whole game shares; every Stage begins with them at zero.
struct MovementCounters {
    int headUpFall = 0;       // alternates 0 and 1 while Mr Blix falls with his head up: a row every second step
    double slideWalk = 0.0;   // Zureva's slide in Stage 2 takes a column once this has reached 1.0
    double slideFall = 0.0;   // and a row once this has reached 7.0
};

// Everything a movement step reads or changes outside the Character it moves.
struct MovementContext {
    TileGrid& grid;
    Party& party;
    std::vector<Mover>& movers;
    std::vector<Machine>& machines;  // a steering Character's walk keys show and hide Machines 2i and 2i + 1
    CameraView& camera;
    MovementCounters& counters;
    int stageNumber = 0;
    int pictureWidth = 0;   // the StagePicture's size, which bounds the Camera
    int pictureHeight = 0;
    bool appearanceEnded = true;  // the Characters' appearance at the start of the Stage is over
    // Whether the Walk Left key is held now; a Character walked left by a Mover or a belt does not turn.
    // Left empty, the key counts as up.
    std::function<bool()> walkLeftKeyDown;
};

// Every step scrolls the moving Character's own camera when it nears an edge of its view, and the Camera with it
// when that Character is the current one.
//
// One horizontal step of Character i: a full cell, or a half step on a Mover; the picture moves or the Camera
// scrolls. Mr Blix surfing against a wall climbs out of the Water, setting a riding Little Blix down beside him.
void walkRight(MovementContext& context, int i);
void walkLeft(MovementContext& context, int i);
// One step up a ladder; off the top of it when no ladder is left above.
void climbUp(MovementContext& context, int i);
// One step down: a fall step while falling, else a climb down a ladder.
void stepDown(MovementContext& context, int i);
// Whether Character i stands on Mover m. A lift going up that has risen into a falling Character's feet lifts it
// by a row.
bool standsOnMover(MovementContext& context, int m, int i);
// The per-tick fall test and the landing, with the fall limit that kills.
void fallAndLand(MovementContext& context, int i);
// Stage 2: Zureva begins or continues his slide down the slope.
bool slideTest(MovementContext& context);

}  // namespace blixes
