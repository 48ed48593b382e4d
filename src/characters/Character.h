#pragma once

#include <array>

#include "data/StageFile.h"
#include "drawing/SpriteSheet.h"
#include "world/CharacterBody.h"

namespace blixes {

struct Item;

// One of the three Characters. The fields the TileGrid queries read live in CharacterBody, so
// a Character is handed to them as it is; the rest follow here in the order the game knows them.
class Character : public CharacterBody {
public:
    explicit Character(int partyIndex = 0);
    virtual ~Character() = default;
    Character(const Character&) = default;
    Character& operator=(const Character&) = default;

    // The CellRect sizes of each Character: cellW x cellH cells (cellW + 1 by cellH + 1 cells drawn).
    static constexpr std::array<int, 3> CellWidths = {2, 4, 3};
    // Gives the Character its own CellRect size: cellW from CellWidths, cellH five more.
    void takeCellSize() {
        cellW = CellWidths[static_cast<std::size_t>(index)];
        cellH = cellW + 5;
    }

    // Every field that has an after-reset value gets it; the CellRect, the screen and camera
    // fields, the sheet and the index are left alone.
    void reset();
    // Places the Character from its stage-file record and prepares it for play: Mr Blix one cell
    // right and down, the fixed size whatever the file says, the camera centred, then reset.
    void placeForStage(const CharacterPlaceRecord& record, int pictureWidth, int pictureHeight);
    // The camera centred on the CellRect, clamped to the StagePicture, and the screen position from it.
    void centreCamera(int pictureWidth, int pictureHeight);

    bool working = false;
    bool visible = true;
    bool arriving = false;
    int hurtLoops = 0;
    int pendingSound = -1;
    bool guarding = false;
    bool throwing = false;
    bool onHead = false;
    bool moved = false;
    bool throwRight = false;
    bool throwWalk = false;
    bool hitting = false;
    bool hudDirty = false;
    int cameraX = 0;
    int riseTicks = 0;
    int throwFrame = -1;
    int energy = 3;
    int idleTicks = 0;
    bool idleShown = false;
    int deathTicks = 0;
    double flightTime = 0.0;
    double flightSpeed = 7.0;
    double flightStep = 0.3;
    bool sliding = false;
    bool inMachine = false;
    bool drowned = false;
    int shielding = -1;
    int throwTicks = 0;
    int throwDx = 0;
    int throwOriginX = 0;
    int throwOriginY = 0;
    SpriteSheet* sprites = nullptr;
    int pixelW = 0;
    int pixelH = 0;
    int hurtPhase = 0;
    int portraitFrame = -1;
    std::array<Item*, 4> items{};
    int selectedSlot = 0;
    int blinkTicks = 0;
};

// The three Characters, 0 Little Blix, 1 Mr Blix, 2 Zureva, made once and used for every Stage.
struct Party {
    std::array<Character, 3> characters{Character(0), Character(1), Character(2)};
    int currentCharacter = 0;

    Character& operator[](int i) { return characters[static_cast<std::size_t>(i)]; }
    const Character& operator[](int i) const { return characters[static_cast<std::size_t>(i)]; }
};

// The Party's Characters as the stage objects and the Machines reach them.
inline PartyBodies bodiesOf(Party& party) {
    return PartyBodies{&party[0], &party[1], &party[2]};
}

}  // namespace blixes
