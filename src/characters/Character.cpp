/*
 * Puts a Character into its starting condition for a Stage and works out where its view lies.
 * Placement takes the cell from the stage record, derives the camera from it and then clears the
 * play state, which leaves position, size and camera untouched. Camera values stay on multiples of
 * 10, the pixels of one cell.
 */
#include "characters/Character.h"

namespace blixes {

namespace {

// Rounds down to a multiple of 10 by taking off the remainder (toward zero, as the camera does).
int toTens(int v) { return v - v % 10; }

}  // namespace

Character::Character(int partyIndex) {
    index = partyIndex;
    reset();
}

void Character::reset() {
    onMover = false;
    dead = false;
    surfing = false;
    ridingSurf = false;
    working = false;
    visible = true;
    arriving = false;
    steering = false;
    moverIndex = -1;
    hurtLoops = 0;
    pendingSound = -1;
    facingRight = false;
    climbing = false;
    guarding = false;
    headUp = false;
    throwing = false;
    falling = false;
    rising = false;
    onHead = false;
    hurt = false;
    moved = false;
    throwWalk = false;
    hitting = false;
    hudDirty = false;
    frame = 0;
    riseTicks = 0;
    fallTicks = 0;
    throwFrame = -1;
    energy = 3;
    idleTicks = 0;
    idleShown = false;
    deathTicks = 0;
    flightTime = 0.0;
    flightSpeed = 7.0;
    flightStep = 0.3;
    sliding = false;
    inMachine = false;
    climbBlocked = false;
    drowned = false;
    shielding = -1;
    throwTicks = 0;
    hurtPhase = 0;
    portraitFrame = -1;
    // Empties the slots only; the Items they pointed to are not deleted here.
    items = {};
    selectedSlot = 0;
    blinkTicks = 0;
    recovering = false;
}

void Character::placeForStage(const CharacterPlaceRecord& record, int pictureWidth, int pictureHeight) {
    cellX = record.x;
    cellY = record.y;
    if (index == MrBlixIndex) {
        cellX += 1;
        cellY += 1;
    }
    // The size comes first because the camera is worked out from cellW and cellH.
    takeCellSize();
    centreCamera(pictureWidth, pictureHeight);
    reset();
    sliding = false;
}

void Character::centreCamera(int pictureWidth, int pictureHeight) {
    pixelH = cellH * 10;
    pixelW = cellW * 10;
    // The width in cells, not pixels, is taken from the view's width.
    cameraX = toTens(cellX * 10 - (800 - cellW) / 2);
    // Near the border the Character stands off centre: with cellX 5 and cellW 2, cameraX goes from
    // -340 to 10 and screenX becomes 40.
    if (cameraX <= 9)
        cameraX = 10;
    else if (cameraX > pictureWidth - 800)
        cameraX = toTens(pictureWidth - 800);
    // The lowest row of the body, not its top, is brought to the middle of the view.
    cameraY = toTens((cellY + cellH) * 10 - (500 - cellH) / 2);
    if (cameraY <= 9)
        cameraY = 10;
    else if (cameraY > pictureHeight - 600 + 100)
        cameraY = toTens(pictureHeight - 600 + 100);
    screenY = cellY * 10 - cameraY;
    screenX = cellX * 10 - cameraX;
}

}  // namespace blixes
