/*
 * Chooses the sprite row and frame a Character shows in the world, and steps its portrait.
 * worldAnimation deals with blinking and with damage taken while steering, then asks chooseRow,
 * which tests the states in a fixed order of priority, and at last checks the answer against the
 * sprites. These calls do more than read: they advance blinkTicks, frame and the hurt and death
 * sequences, so an extra call in a tick would speed the animation up.
 */
#include "characters/AnimationRow.h"

#include "characters/DamageSequences.h"

namespace blixes {
namespace {

constexpr int IdleStart = 150;
constexpr int IdleEnd = 190;
constexpr int LongFallRows = 25;

// A row by the way the Character faces.
int facing(const Character& c, int right, int left) { return c.facingRight ? right : left; }

// The appearance, working and recover rows of the three Characters, by Party index.
constexpr int ArrivingRows[3] = {11, 27, 20};
constexpr int RecoverRows[3] = {12, 30, 23};

int deathRow(const Character& c) {
    if (c.drowned && c.index == LittleBlixIndex) return 14;
    if (c.drowned && c.index == ZurevaIndex) return 25;
    return 8;
}

int hurtRow(const Character& c) {
    if (c.index == MrBlixIndex) {
        if (c.headUp) return facing(c, 28, 29);
        if (c.guarding) return facing(c, 11, 12);
        return facing(c, 9, 10);
    }
    // Facing right takes the higher row here, the other way round from Mr Blix's 9 and 10.
    return facing(c, 10, 9);
}

int idleRow(const Character& c) {
    switch (c.index) {
        case LittleBlixIndex:
            return c.climbing ? 13 : facing(c, 1, 2);
        case MrBlixIndex:
            if (c.headUp) return facing(c, 25, 26);
            if (c.guarding) return facing(c, 23, 24);
            if (c.climbing) return 35;
            if (c.surfing) return c.ridingSurf ? facing(c, 33, 34) : facing(c, 31, 32);
            return facing(c, 1, 2);
        default:
            return c.climbing ? 24 : facing(c, 1, 2);
    }
}

// The rows of the abilities, after climbing; nothing when the Character shows no ability.
std::optional<int> abilityRow(const Character& c) {
    if (c.index == ZurevaIndex && c.hitting) return facing(c, 15, 16);
    if (c.index == MrBlixIndex) {
        if (c.headUp) return c.falling ? facing(c, 17, 18) : facing(c, 13, 14);
        if (c.guarding) return facing(c, 15, 16);
        if (c.surfing) return c.ridingSurf ? facing(c, 22, 21) : facing(c, 20, 19);
    }
    if (c.index == ZurevaIndex && c.throwing) return c.throwWalk ? facing(c, 21, 22) : facing(c, 11, 12);
    return std::nullopt;
}

WorldAnimation shown(int row, int frame) { return WorldAnimation{true, row, frame}; }

}  // namespace

// Expects 150 to 189: frames 0 to 4 at two ticks each, a hold on 4 from 160 to 179, then 5 to 9.
// Tick 183 gives 33 % 10 / 2 + 5 = 6.
int idleFrame(int idleTicks) {
    const int t = idleTicks - IdleStart;
    if (idleTicks < 160) return t % 10 / 2;
    if (idleTicks < 180) return 4;
    return t % 10 / 2 + 5;
}

WorldAnimation chooseRow(Character& c) {
    const auto i = static_cast<std::size_t>(c.index);
    if (c.arriving) return shown(ArrivingRows[i], c.frame);
    if (c.working) return shown(AnimationRows::Working, c.frame);
    if (c.dead && !c.hurt) {
        // The row goes by the flags before the sequence step and the frame by what the step
        // leaves, so the order of the two matters.
        const int row = deathRow(c);
        if (!deathSequence(c)) return WorldAnimation{};
        return shown(row, c.frame);
    }
    if (!c.recovering && (c.dead || c.hurt)) {
        const int row = hurtRow(c);
        // Dead but still hurt: the hurt row stays while the death sequence runs.
        if (c.dead) {
            if (!deathSequence(c)) return WorldAnimation{};
            return shown(row, c.frame);
        }
        hurtSequence(c);
        return shown(row, c.frame);
    }
    if (c.hurt && c.recovering) {
        const std::optional<int> override = hurtSequence(c);
        return shown(override.value_or(RecoverRows[i]), c.frame);
    }
    if (c.idleTicks >= IdleStart) {
        if (c.idleTicks < IdleEnd) {
            c.idleShown = true;
            c.frame = idleFrame(c.idleTicks);
            return shown(idleRow(c), c.frame);
        }
        // The idle animation has run: the normal row returns.
        c.frame = 0;
        // Without this reset the ticks would stay at 190 or more and each call would put the frame
        // back to 0.
        c.idleTicks = 0;
        c.idleShown = false;
    }
    if (c.climbing) return shown(5, c.frame);
    if (std::optional<int> row = abilityRow(c)) {
        // The throw's wind-up shows its ticks, then holds; walking meanwhile cycles the walking frames.
        if (c.index == ZurevaIndex && c.throwing && !c.hitting && !c.throwWalk)
            c.frame = c.throwTicks < 6 ? c.throwTicks : 6;
        return shown(*row, c.frame);
    }
    if (c.index == ZurevaIndex && c.sliding) {
        c.frame = (c.frame + 1) % 10;
        return shown(facing(c, 17, 18), c.frame);
    }
    if (c.falling && c.fallTicks > LongFallRows) {
        c.frame = 0;
        return shown(AnimationRows::LongFall, 0);
    }
    return shown(facing(c, 3, 4), c.frame);
}

WorldAnimation worldAnimation(Character& c) {
    // Counts up from any start above 0 and ends at 40. Counts 3 and 4, 8 and 9 and so on are
    // hidden, and those calls return before chooseRow, so the other animations wait.
    if (c.blinkTicks > 0) {
        c.blinkTicks += 1;
        const int phase = c.blinkTicks % 5;
        const bool hidden = phase == 3 || phase == 4;
        if (c.blinkTicks >= 40) c.blinkTicks = 0;
        if (hidden) return WorldAnimation{};
    }
    if (c.steering && c.hurt) {
        // Hurt while steering a Machine: the point goes at once, and with the last one the Character.
        c.hurt = false;
        c.hudDirty = true;
        // With steering cleared and hurt already false, a visible Character outside a Machine goes
        // on to the death branch of chooseRow in this same call.
        if (c.energy <= 1) {
            c.energy = 0;
            c.steering = false;
            c.dead = true;
            c.deathTicks = 0;
        } else {
            c.energy -= 1;
        }
    }
    if (!c.visible || c.steering || c.inMachine) return WorldAnimation{};
    WorldAnimation a = chooseRow(c);
    if (!a.drawn) return a;
    if (c.frame < 0) c.frame = 0;
    a.frame = c.frame;
    if (c.sprites == nullptr || a.row < 0 || a.row >= c.sprites->animationCount()) return WorldAnimation{};
    // A frame past the end of the strip draws nothing instead of reading outside it.
    if (a.frame >= c.sprites->strips[static_cast<std::size_t>(a.row)].frameCount()) return WorldAnimation{};
    return a;
}

// The counter stays between -1 and 10. Under control it climbs and 10 shows as 9; otherwise it
// falls and -1 shows as 10. A dead Character shows 11 and its counter stands still.
int portraitFrame(Character& c, bool isCurrent) {
    if (c.dead) return 11;
    if (isCurrent) {
        if (c.portraitFrame < 10) c.portraitFrame += 1;
        return c.portraitFrame == 10 ? 9 : c.portraitFrame;
    }
    if (c.portraitFrame >= 0) c.portraitFrame -= 1;
    return c.portraitFrame < 0 ? 10 : c.portraitFrame;
}

}  // namespace blixes
