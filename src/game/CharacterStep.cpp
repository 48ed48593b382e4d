/*
 * Runs one character's tick, from death bookkeeping through platforms, abilities and falling to
 * the keyboard, and tests the current character against note props. The platform pass goes first
 * over all movers, setting onMover and moverIndex, and afterMovers then settles what boarding or
 * leaving means. Characters affect each other through the movers' riders, the stage grid and the
 * stage 2 counters in game.tick, so the order of these steps matters.
 */
#include "game/CharacterStep.h"

#include "characters/Abilities.h"
#include "characters/Damage.h"
#include "characters/DamageSequences.h"
#include "characters/Movement.h"
#include "game/CharacterSwitch.h"
#include "game/GameContexts.h"
#include "game/GameFrame.h"
#include "game/KeyboardControl.h"
#include "game/WorldContexts.h"
#include "scripts/Stage3Scale.h"
#include "scripts/Stage5ThreeLift.h"
#include "world/CollisionQueries.h"

namespace blixes {
namespace {

constexpr int HitEffect = 0;
constexpr int CrumbleTicks = 20;

// A platform is recorded twice, as cells in the grid and as a state, and both have to change
// together. An index that has no mover is ignored.
void takeAway(Stage& s, int i) {
    if (Mover* m = s.mover(i)) {
        m->stamp(s.grid, CellCode::Empty);
        m->state = MoverState::Inactive;
    }
}

// With no mover at the character's index, as after moverIndex was set to -1, the result is a
// default RiddenMover.
RiddenMover riddenMover(Stage& s, const Character& c) {
    const Mover* m = s.mover(c.moverIndex);
    return m ? RiddenMover{m->state, m->travelDirection} : RiddenMover{};
}

// The sound is only left pending on the character here, unlike the deadly-cell case in
// characterStep, which plays it at once.
void dies(Character& c) {
    c.dead = true;
    c.pendingSound = HitEffect;
}

// The dead keep falling; a dead current Character hands control over once its death animation has run.
void deathBookkeeping(Game& game, int i) {
    Character& c = game.party[i];
    Stage& s = *game.stage;
    // Dying in the machine on stage 13 takes Little Blix out of it. The machine to hide is 39 or
    // 40, depending on which way the current character faces, not on her own facing. Clearing
    // inMachine makes this run once.
    if (s.number == 13 && i == LittleBlixIndex && c.inMachine) {
        c.cameraX = game.camera.x;
        c.screenX = c.cellX * 10 - game.camera.x;
        const int vehicle = 39 + (game.party[game.party.currentCharacter].facingRight ? 1 : 0);
        if (Machine* m = s.machine(vehicle)) m->hidden = true;
        if (Prop* p = s.prop(24)) p->visible = true;
        c.inMachine = false;
    }
    if (c.deathTicks == DeathHandOverTicks && i == game.party.currentCharacter) {
        switchCharacter(game, true);
    } else if (c.hudDirty) {
        // Not reached on the hand-over tick, so a redraw due then keeps its flag for a later tick.
        c.hudDirty = false;
        drawEnergyToWindow(game, i);
    }
}

// Stage 3: the scale's far pan sinks back when nobody stands on its near pan.
void stage3NearPanLeft(Game& game) {
    ScriptContext scripts = scriptContextOf(game);
    stage3ScaleRest(scripts);
}

// Records the ride on both sides, in the character and in the mover's riders, and then applies the
// mover's effect. m must be a valid index. If a character stands on two movers, both act on it and
// the higher index remains in moverIndex.
void riding(Game& game, int i, int m) {
    Stage& s = *game.stage;
    Character& c = game.party[i];
    Mover& mover = s.movers[static_cast<std::size_t>(m)];
    c.onMover = true;
    c.moverIndex = m;
    mover.riders[static_cast<std::size_t>(i)] = true;
    if (s.number == 3) {
        ScriptContext scripts = scriptContextOf(game);
        stage3ScaleStep(scripts, m);
    }
    if (s.number == 5) {
        ScriptContext scripts = scriptContextOf(game);
        stage5ThreeLiftStep(scripts);
    }
    switch (mover.state) {
        case MoverState::BeltBackward:
            // The belt shifts its rider one whole cell, and only on phase 0. cellX and screenX
            // change together, 1 cell to 10 pixels, so the picture stays on the cell.
            if (mover.beltPhase == 0) {
                c.cellX += 1;
                c.screenX += 10;
            }
            break;
        case MoverState::BeltForward:
            if (mover.beltPhase == 0) {
                c.cellX -= 1;
                c.screenX -= 10;
            }
            break;
        case MoverState::Shuttling: {
            MovementContext movement = movementContextOf(game);
            if (mover.travelDirection == 1)
                walkRight(movement, i);
            else
                walkLeft(movement, i);
            break;
        }
        case MoverState::Timed:
            // Each rider's step adds one, so the platform goes after 20 steps in total: 20 for a
            // lone rider, but ten each for two.
            mover.ticks += 1;
            if (mover.ticks == CrumbleTicks) {
                mover.state = MoverState::Inactive;
                mover.stamp(s.grid, CellCode::Empty);
                mover.ticks = 0;
            }
            break;
        default:
            break;
    }
}

void notRiding(Game& game, int i, int m) {
    Stage& s = *game.stage;
    Mover& mover = s.movers[static_cast<std::size_t>(m)];
    // Cleared before the anyRider tests below, which then see only the other characters.
    mover.riders[static_cast<std::size_t>(i)] = false;
    // Looks at this mover's riders alone: while prop 2 is unarmed, any one of movers 2 to 4 being
    // empty is enough to hide the prop and clear its cells.
    if (s.number == 5 && m >= 2 && m <= 4 && s.props.size() > 2 && !s.props[2].armed && !mover.anyRider()) {
        s.props[2].visible = false;
        s.props[2].stamp(s.grid, CellCode::Empty);
    }
    if (s.number == 3 && m == 0 && !mover.anyRider()) stage3NearPanLeft(game);
    // Once somebody has stood on it, a timed platform goes as soon as its last rider leaves, even
    // before 20. The ticks > 0 test keeps an untouched one in place.
    if (mover.state == MoverState::Timed && mover.ticks > 0 && !mover.anyRider()) {
        mover.state = MoverState::Inactive;
        mover.stamp(s.grid, CellCode::Empty);
        mover.ticks = 0;
    }
}

void moverLoop(Game& game, int i) {
    Stage& s = *game.stage;
    Character& c = game.party[i];
    // Only onMover is reset. moverIndex keeps the last platform, which the ceiling test below and
    // afterMovers still need.
    c.onMover = false;
    MovementContext movement = movementContextOf(game);
    for (int m = 0; m < static_cast<int>(s.movers.size()); ++m) {
        if (crushedByPiston(s.movers[static_cast<std::size_t>(m)], c) ||
            crushedUnderCeiling(s.grid, c, riddenMover(s, c))) {
            dies(c);
            // Skips both riding and notRiding, so the character's entry in this mover's riders
            // stays as it was.
            continue;
        }
        if (standsOnMover(movement, m, i))
            riding(game, i, m);
        else
            notRiding(game, i, m);
    }
}

// Stage 2's three platforms answer the Characters standing on them in set arrangements.
void stage2Arrangements(Game& game) {
    Stage& s = *game.stage;
    TickState& t = game.tick;
    const Party& party = game.party;
    const auto on = [&party](int m0, int m1, int m2) {
        return party[0].moverIndex == m0 && party[1].moverIndex == m1 && party[2].moverIndex == m2;
    };
    // The arrangement must be held: on the 11th tick it is solved.
    const auto held = [&t] {
        // Calls that find 0 to 9 return false; the eleventh finds 10, returns true and restarts
        // the count. All three arrangements share this counter, so moving straight from one to
        // another keeps the progress made.
        const bool done = t.stage2Count == 10;
        t.stage2Count += 1;
        if (done) t.stage2Count = 0;
        return done;
    };
    const auto between = [](int m) { return m >= 3 && m <= 5; };
    // Must be tested before the last branch, which would match 5, 4, 3 as well and take away all
    // three platforms instead of only number 4.
    if (on(5, 4, 3)) {
        if (held()) {
            t.stage2FirstDone = true;
            takeAway(s, 4);
        }
    } else if (s.props.size() > 2 && !s.props[2].armed && on(1, 2, 0)) {
        if (held()) takeAway(s, 1);
    } else if (between(party[0].moverIndex) && between(party[1].moverIndex) && between(party[2].moverIndex) &&
               party[0].moverIndex != party[1].moverIndex && party[1].moverIndex != party[2].moverIndex &&
               party[0].moverIndex != party[2].moverIndex) {
        if (held()) {
            t.stage2ThirdDone = true;
            for (int m : {3, 4, 5}) takeAway(s, m);
        }
    }
}

void afterMovers(Game& game, int i) {
    Stage& s = *game.stage;
    Character& c = game.party[i];
    TickState& t = game.tick;
    if (!c.onMover) {
        // The character is on nothing now, so moverIndex names the platform it has just left, or
        // is -1 if it was on none.
        if (Mover* m = s.mover(c.moverIndex)) {
            if (m->state == MoverState::Lift) c.screenY = c.cellY * 10 - c.cameraY;
            if (m->state == MoverState::Shuttling) {
                // Stepping off between two cells snaps the picture and the Camera back to whole cells.
                if (game.camera.x % 10 == 5) {
                    game.camera.x -= 5;
                    c.cameraX -= 5;
                }
                c.screenX = c.cellX * 10 - c.cameraX;
            }
        }
        if (s.number == 2 && c.moverIndex >= 3 && c.moverIndex <= 5) {
            // The platform stays while another character's moverIndex still names it. When the
            // last one leaves, it goes and the arrangement count starts again.
            bool shared = false;
            for (int other = 0; other < 3; ++other)
                if (other != i && game.party[other].moverIndex == c.moverIndex) shared = true;
            if (!shared) {
                takeAway(s, c.moverIndex);
                t.stage2Count = 0;
            }
        }
        // Has to come last, since everything above reads the old index.
        c.moverIndex = -1;
        return;
    }
    if (s.number != 2) return;
    // Standing on one of these platforms puts its cells and resting state back on every step,
    // until the first or third arrangement is solved. Without the two flags, a platform taken away
    // as a solution could be restored here.
    if (c.moverIndex >= 3 && c.moverIndex <= 5 && !t.stage2FirstDone && !t.stage2ThirdDone) {
        Mover& m = s.movers[static_cast<std::size_t>(c.moverIndex)];
        m.stamp(s.grid, CellCode::MoverTop);
        m.state = MoverState::Resting;
    }
    // Checking only in Zureva's step raises the count once per round of character steps, not three
    // times.
    if (i == ZurevaIndex && game.party[0].onMover && game.party[1].onMover && game.party[2].onMover)
        stage2Arrangements(game);
}

// The Machines whose dangerous area kills, by Stage.
std::vector<int> dangerousMachines(int stage) {
    switch (stage) {
        case 4: return {3};
        case 5: return {0, 1};
        case 20: return {0, 1, 2};
        default: return {};
    }
}

}  // namespace

// A dead character still goes through the platform and falling steps; only the keyboard is closed
// to it. moverLoop must run before afterMovers, which relies on the onMover value it has just set.
void characterStep(Game& game, int i) {
    Stage& s = *game.stage;
    Character& c = game.party[i];
    if (c.dead) deathBookkeeping(game, i);
    c.idleTicks += 1;
    // Equality gives one voice as the count passes 150, not one on every later tick.
    if (c.idleTicks == 150) game.sound.idleVoice(i, c.dead);
    AbilityContext abilities = abilityContextOf(game);
    pickUp(abilities, i);
    moverLoop(game, i);
    afterMovers(game, i);
    if (i == ZurevaIndex) {
        if (c.throwing) {
            throwTick(abilities);
        } else if (game.abilities.pendingTarget >= 0) {
            restorePendingTarget(abilities);
        }
        if (c.hitting) hitTick(abilities);
    }
    // While rising, the character skips deadly cells, the water rule, falling and dangerous
    // machines.
    if (c.rising) {
        c.moved = true;
        riseStep(abilities);
    } else {
        if (touchesDeadly(s.grid, c)) {
            c.dead = true;
            if (abilities.playEffect) abilities.playEffect(HitEffect);
            // Control passes on at once here, without waiting for DeathHandOverTicks.
            if (i == game.party.currentCharacter) switchCharacter(game, true);
        }
        waterRule(abilities, i);
        if (!onMrBlixHead(abilities, i)) {
            MovementContext movement = movementContextOf(game);
            fallAndLand(movement, i);
        }
        for (int m : dangerousMachines(s.number)) {
            Machine* danger = s.machine(m);
            if (danger && machineContact(c, *danger, s.number)) {
                dies(c);
                break;
            }
        }
    }
    // currentCharacter is read again because a switch earlier in this step may have changed it.
    if (i == game.party.currentCharacter && !c.dead) keyboardStep(game);
}

// Returns the index of the first unread note prop that the current character touches, or -1.
// Marking it read means each note answers once.
int touchPropTest(Game& game) {
    Stage& s = *game.stage;
    const CellBounds body = game.party[game.party.currentCharacter].bounds();
    for (int i = 0; i < static_cast<int>(s.props.size()); ++i) {
        Prop& p = s.props[static_cast<std::size_t>(i)];
        if (!p.note || p.read) continue;
        // Both boxes include their edges: a body whose right is 12 touches a prop whose x is 12.
        if (!(body.left <= p.farX && p.x <= body.right && body.top <= p.farY && p.y <= body.bottom)) continue;
        // Ends the whole search, so props after number 2 are not tested in this call, and the note
        // stays unread.
        if (s.number == 5 && i == 2) return -1;
        p.armed = true;
        p.triggerValue = 1;
        AbilityContext abilities = abilityContextOf(game);
        if (abilities.playEffect) abilities.playEffect(3);
        p.read = true;
        return i;
    }
    return -1;
}

}  // namespace blixes
