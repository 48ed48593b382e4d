/*
 * Steps the hurt, recover and death animations by one tick per call, with all progress kept in the
 * Character's own counters. Losing the last energy point in the first leads into the second
 * function's closing ticks.
 */
#include "characters/DamageSequences.h"

namespace blixes {

std::optional<int> hurtSequence(Character& c) {
    c.idleTicks = 0;
    c.idleShown = false;
    c.climbing = false;
    c.rising = false;
    c.riseTicks = 0;
    if (!c.recovering) {
        c.hurtPhase = (c.hurtPhase + 1) % 2;
        if (c.hurtPhase == 0) c.frame += 1;
        // Frame 9 is held while the loops count up: starting from frame 0 and hurtPhase 0, it
        // appears on call 18 and the energy goes on call 24.
        if (c.frame == 10) {
            c.frame = 9;
            c.hurtLoops += 1;
        }
        if (c.hurtLoops == 3) {
            c.hurtLoops = 0;
            c.energy -= 1;
            c.hudDirty = true;
            if (c.energy == 0) {
                c.dead = true;
                // Starting at 27 skips the death frames, leaving frame 9 for eight more calls.
                c.deathTicks = 27;
            } else {
                c.recovering = true;
                c.frame = 0;
            }
        }
        return std::nullopt;
    }
    // The loop counter, zeroed before recovery, now counts ticks.
    c.hurtLoops += 1;
    c.hurtPhase = (c.hurtPhase + 1) % 2;
    if (c.hurtPhase == 0) {
        c.frame += 1;
        if (c.frame == 3) c.frame = 0;
    }
    if (c.hurtLoops < 25) return std::nullopt;
    c.hurtLoops = 0;
    c.frame = 0;
    c.hurt = false;
    c.recovering = false;
    c.blinkTicks += 1;
    // For this one tick the Character stands in its walking pose.
    return c.index == LittleBlixIndex ? 3 : 4;
}

bool deathSequence(Character& c) {
    c.climbing = false;
    c.rising = false;
    c.riseTicks = 0;
    if (c.deathTicks < 20) {
        c.frame = c.deathTicks / 2;
        c.deathTicks += 1;
    } else if (c.deathTicks == 20) {
        c.hudDirty = true;
        c.energy = 0;
        c.deathTicks = 21;
        c.frame = 9;
    } else if (c.deathTicks < DeathHandOverTicks) {
        c.deathTicks += 1;
        c.frame = 9;
    } else {
        return false;
    }
    return true;
}

}  // namespace blixes
