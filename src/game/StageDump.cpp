/*
 * Writes the game's live state into a JSON object without changing anything in the game.
 * dumpStageState is the entry: it writes the party and camera first and then, if a Stage is
 * loaded, its objects through one converter for each kind, with listJson turning whole lists into
 * arrays. The converters rely on FIELD, which takes its key from the member's name and its value
 * from a parameter that must be called o. Links to Items are written as the Item's index, and
 * ordered_json keeps keys in the order they are added.
 */
#include "game/StageDump.h"

namespace blixes {
namespace {

using Json = nlohmann::ordered_json;

// One field of a record under its own name.
#define FIELD(name) \
    { #name, o.name }

// A braced list becomes a JSON object only while each element is a pair that starts with a string.
// One element of another shape would turn the whole result into an array, here and in the
// converters below.
Json clipJson(const ClipRect& r) {
    return {{"left", r.left}, {"top", r.top}, {"right", r.right}, {"bottom", r.bottom}};
}

// The keys are the member names, so renaming a member of Character also renames its key in the
// output.
Json characterJson(const Character& o) {
    Json j{FIELD(onMover),      FIELD(dead),       FIELD(surfing),       FIELD(ridingSurf),   FIELD(working),
           FIELD(visible),      FIELD(arriving),   FIELD(steering),      FIELD(moverIndex),   FIELD(hurtLoops),
           FIELD(pendingSound), FIELD(screenX),    FIELD(screenY),       FIELD(facingRight),  FIELD(climbing),
           FIELD(guarding),     FIELD(headUp),     FIELD(throwing),      FIELD(falling),      FIELD(rising),
           FIELD(onHead),       FIELD(hurt),       FIELD(moved),         FIELD(throwRight),   FIELD(throwWalk),
           FIELD(hitting),      FIELD(hudDirty),   FIELD(frame),         FIELD(cameraX),      FIELD(cameraY),
           FIELD(riseTicks),    FIELD(fallTicks),  FIELD(throwFrame),    FIELD(index),        FIELD(energy),
           FIELD(idleTicks),    FIELD(idleShown),  FIELD(deathTicks),    FIELD(flightTime),   FIELD(flightSpeed),
           FIELD(flightStep),   FIELD(sliding),    FIELD(inMachine),     FIELD(climbBlocked), FIELD(drowned),
           FIELD(shielding),    FIELD(throwTicks), FIELD(throwDx),       FIELD(throwOriginX), FIELD(throwOriginY),
           FIELD(pixelW),       FIELD(pixelH),     FIELD(cellX),         FIELD(cellY),        FIELD(cellW),
           FIELD(cellH),        FIELD(hurtPhase),  FIELD(portraitFrame), FIELD(selectedSlot), FIELD(blinkTicks),
           FIELD(recovering)};
    Json items = Json::array();
    // An empty slot is written as null rather than left out, so the position in the array is still
    // the slot number: Item 4, nothing, Item 7 gives [4, null, 7].
    for (const Item* item : o.items)
        items.push_back(item ? Json(item->index) : Json());
    j["items"] = items;
    return j;
}

// heldItem is a pointer and may be null, so it is written as an index or null. The strip is
// reduced to whether there is one; its contents are not dumped.
Json propJson(const Prop& o) {
    return {FIELD(linkedBlock),
            FIELD(holdTime),
            FIELD(linkedMover),
            FIELD(frame),
            FIELD(x),
            FIELD(y),
            FIELD(farX),
            FIELD(farY),
            FIELD(width),
            FIELD(height),
            FIELD(armed),
            FIELD(visible),
            FIELD(note),
            FIELD(read),
            FIELD(triggerValue),
            FIELD(occupant),
            {"heldItem", o.heldItem ? Json(o.heldItem->index) : Json()},
            {"strip", o.strip.has_value()}};
}

Json blockJson(const Block& o) {
    return {FIELD(frame),  FIELD(x),      FIELD(y),
            FIELD(pixelX), FIELD(pixelY), FIELD(link),
            FIELD(width),  FIELD(height), {"strip", o.strip.has_value()}};
}

// riders becomes an array whose positions are Party indices, the same ones carry uses to find the
// Character.
Json moverJson(const Mover& o) {
    return {FIELD(halfStep),
            FIELD(carryArmed),
            FIELD(atFarEnd),
            FIELD(riders),
            FIELD(count),
            FIELD(beltPhase),
            FIELD(frameDirection),
            FIELD(pingPongPhase),
            FIELD(state),
            FIELD(travelDirection),
            FIELD(x),
            FIELD(y),
            FIELD(width),
            FIELD(height),
            FIELD(kind),
            FIELD(low),
            FIELD(high),
            FIELD(index),
            FIELD(ticks),
            FIELD(riseCounter),
            FIELD(frame),
            {"strip", o.strip.has_value()}};
}

// low and high are written as they stand, for every kind of ladder. The saved game differs: with y
// 20 and low 15 this gives 15, where savedGameOf stores -5.
Json ladderJson(const LadderObject& o) {
    return {FIELD(x),     FIELD(y),      FIELD(pixelX),    FIELD(pixelY), FIELD(kind),   FIELD(low),     FIELD(high),
            FIELD(width), FIELD(height), FIELD(direction), FIELD(index),  FIELD(hidden), FIELD(halfStep)};
}

// revealRect goes through clipJson to become a nested object, and it is listed in place so that
// its key stays between driftTicks and index.
Json machineJson(const Machine& o) {
    return {FIELD(frame),      FIELD(offsetX),
            FIELD(offsetY),    FIELD(width),
            FIELD(height),     FIELD(x),
            FIELD(y),          FIELD(hidden),
            FIELD(revealMode), FIELD(running),
            FIELD(firstPhase), FIELD(stepPhase),
            FIELD(countdown),  FIELD(waitTicks),
            FIELD(savedY),     FIELD(occupant),
            FIELD(frameStep),  FIELD(animTicks),
            FIELD(driftX),     FIELD(driftY),
            FIELD(driftTicks), {"revealRect", clipJson(o.revealRect)},
            FIELD(index),      {"strip", o.strip.has_value()}};
}

Json itemJson(const Item& o) {
    return {FIELD(x),     FIELD(y),      FIELD(width),   FIELD(height),      FIELD(frame),   FIELD(spare), FIELD(index),
            FIELD(state), FIELD(holder), FIELD(visible), FIELD(riseCounter), FIELD(storedY), FIELD(edible)};
}

Json markerJson(const Marker& o) {
    return {FIELD(frame), FIELD(x), FIELD(y), FIELD(x2), FIELD(y2)};
}

// x and y keep their fractions here, unlike in the saved game, where cutToCell drops them.
Json enemyJson(const Enemy& o) {
    Json j{FIELD(accelFraction),
           FIELD(decelFraction),
           FIELD(acceleration),
           FIELD(cruiseSpeed),
           FIELD(baseSpeed),
           FIELD(x),
           FIELD(y),
           FIELD(fallDrift),
           FIELD(signedAcceleration),
           FIELD(phaseTime),
           FIELD(rangeWidth),
           FIELD(phaseOriginX),
           FIELD(brakeOriginTime),
           FIELD(width),
           FIELD(height),
           FIELD(leftBound),
           FIELD(rightBound),
           FIELD(homeLeft),
           FIELD(homeRight),
           FIELD(kind),
           FIELD(pauseTicks),
           FIELD(mode),
           FIELD(deathTicks),
           FIELD(animation),
           FIELD(shotExtraColumns),
           FIELD(shotExtraRows),
           FIELD(frame),
           FIELD(shotCount),
           FIELD(slot),
           FIELD(subTicks),
           FIELD(walking),
           FIELD(fast),
           FIELD(facingRight),
           FIELD(resting),
           FIELD(turning),
           FIELD(turnHold),
           FIELD(noticed),
           FIELD(dead),
           FIELD(fellFar),
           FIELD(turningBack),
           FIELD(throwing),
           FIELD(attacking),
           FIELD(hittable),
           FIELD(accelPending),
           FIELD(cruisePending),
           FIELD(decelPending),
           FIELD(firedThisPass),
           FIELD(hiding),
           FIELD(rising),
           FIELD(sinking),
           FIELD(sightCooldown),
           FIELD(stageNumber),
           FIELD(fallTicks),
           FIELD(tally),
           FIELD(cycleTicks),
           FIELD(cyclesBeforeChoice),
           FIELD(hits)};
    // Started as an array so that an Enemy with no shots gives [] and not null.
    Json shots = Json::array();
    // Only the first shotCount entries are written, and the second test stops at MaxShots should
    // the count be larger. The shotCount field above is written unlimited, so it can exceed the
    // length of this array.
    for (int i = 0; i < o.shotCount && i < Enemy::MaxShots; ++i) {
        const Projectile& p = o.shots[static_cast<std::size_t>(i)];
        shots.push_back({{"dx", p.dx},
                         {"dy", p.dy},
                         {"originX", p.originX},
                         {"originY", p.originY},
                         {"speed", p.speed},
                         {"angle", p.angle},
                         {"timeStep", p.timeStep},
                         {"time", p.time},
                         {"rightward", p.rightward}});
    }
    j["shots"] = shots;
    return j;
}

#undef FIELD

// Calls the converter on each element in list order, so an object's place in the array is its
// place in the Stage's list. An empty list gives [].
template <typename List, typename F>
Json listJson(const List& list, F&& one) {
    Json out = Json::array();
    for (const auto& o : list)
        out.push_back(one(o));
    return out;
}

}  // namespace

// Keys are set on the object passed in, so other keys already in it stay, and a key that is
// already there gets the new value.
void dumpStageState(const Game& game, Json& out) {
    out["CurrentCharacter"] = game.party.currentCharacter;
    out["Camera"] = {{"x", game.camera.x}, {"y", game.camera.y}};
    Json characters = Json::array();
    for (const Character& c : game.party.characters)
        characters.push_back(characterJson(c));
    out["characters"] = characters;
    out["DigitSequences"] = game.digitSequences;
    // Without a Stage, TileGrid is null and the keys after it are not written at all, so a reader
    // should test TileGrid before looking for them.
    if (!game.stage) {
        out["TileGrid"] = nullptr;
        return;
    }
    const Stage& s = *game.stage;
    out["TileGrid"] = {{"cols", s.grid.cols()}, {"rows", s.grid.rows()}};
    out["StagePicture"] = {{"width", s.picture.width()}, {"height", s.picture.height()}};
    out["props"] = listJson(s.props, propJson);
    out["blocks"] = listJson(s.blocks, blockJson);
    out["movers"] = listJson(s.movers, moverJson);
    out["ladders"] = listJson(s.ladders, ladderJson);
    out["machines"] = listJson(s.machines, machineJson);
    // The list holds pointers, so each one is dereferenced here instead of going through listJson.
    // Items past the active part are written too: with a list of B, C, A, D and an ItemCount of 2,
    // only B and C are active.
    Json items = Json::array();
    for (const auto& item : s.items)
        items.push_back(itemJson(*item));
    out["items"] = items;
    out["ItemCount"] = s.itemCount;
    out["CheckpointFlag"] = s.checkpointFlag;
    // Indices are enough here, since the Items themselves are written in full under items.
    Json held = Json::array();
    for (const Item* item : s.heldItems)
        held.push_back(item->index);
    out["HeldItems"] = held;
    out["markers"] = listJson(s.markers, markerJson);
    out["enemies"] = listJson(s.enemies, enemyJson);
    // closed is worked out by a call at the time of the dump, while the four edges are stored
    // values.
    out["exit"] = {{"left", s.exit.left},
                   {"top", s.exit.top},
                   {"right", s.exit.right},
                   {"bottom", s.exit.bottom},
                   {"closed", s.exit.closed()}};
}

}  // namespace blixes
