/*
 * Advances the world by one tick and animates the Characters' arrival. worldStep is the driver:
 * with the inventory closed it runs Movers, armed Props, thrown objects, Enemies, Machines, rising
 * Items, ladders and then the Characters, so the Characters act on a world that has already moved.
 * Drawing follows the touched Prop's trigger, and only then are the moved flags cleared. Counters
 * that span ticks live in the Movers and Items themselves, and in game.tick for the arrival and
 * the carried riders.
 */
#include "game/PlayStep.h"

#include <algorithm>
#include <cmath>

#include "characters/Movement.h"
#include "game/CharacterStep.h"
#include "game/GameContexts.h"
#include "game/GameFrame.h"
#include "game/KeyboardControl.h"
#include "enemies/EnemyStep.h"
#include "game/WorldContexts.h"
#include "world/machines/MachineShots.h"
#include "world/machines/StageMachines.h"

namespace blixes {
namespace {

constexpr int AppearanceEnd = 100;
constexpr int AppearanceShown = 15;
constexpr int AppearanceFirstFrame = 13;

// The frame changes on every third call. Running past an end puts it back on 9 or 0 and turns it
// round, so an end frame stays for two changes, six calls, where the frames between stay for
// three.
void pingPong(Mover& m) {
    m.pingPongPhase = (m.pingPongPhase + 1) % 3;
    if (m.pingPongPhase != 0) return;
    m.frame += m.frameDirection;
    if (m.frame == 10) {
        m.frame = 9;
        m.frameDirection = -1;
    } else if (m.frame == -1) {
        m.frame = 0;
        m.frameDirection = 1;
    }
}

void belt(Mover& m) {
    m.beltPhase = (m.beltPhase + 1) % 3;
    if (m.beltPhase != 0) return;
    if (m.state == MoverState::BeltForward)
        m.frame = (m.frame + 1) % 6;
    else
        m.frame = m.frame == 0 ? 5 : m.frame - 1;
}

// A carrying Mover advances every second tick, taking its riders left by the share of their width beyond its left
// column, and up a row every second advance.
void carry(Game& game, Mover& m) {
    m.halfStep = !m.halfStep;
    if (!m.halfStep) return;
    TickState& t = game.tick;
    t.carryPhase = !t.carryPhase;
    m.frame += 1;
    MovementContext movement = movementContextOf(game);
    for (int i = 0; i < 3; ++i) {
        if (!m.riders[static_cast<std::size_t>(i)]) continue;
        Character& c = game.party[i];
        double& rate = t.carryRate[static_cast<std::size_t>(i)];
        double& remainder = t.carryRemainder[static_cast<std::size_t>(i)];
        // The first advance fixes the rider's pace for all ten. With cellX 20, cellW 3 and m.x 18
        // the rate is (20 + 3 - 18 + 7) / 10 = 1.2, so this advance takes one step left and passes
        // 0.2 on to the next.
        if (m.frame == 1) {
            rate = (c.cellX + c.cellW - m.x + 7) / 10.0;
            remainder = 0.0;
        }
        remainder += rate;
        const double whole = std::trunc(remainder);
        for (int n = 0; n < static_cast<int>(whole); ++n) walkLeft(movement, i);
        remainder -= whole;
        if (t.carryPhase) {
            c.cellY -= 1;
            c.screenY -= 10;
        }
    }
    if (m.frame == 10) {
        m.frame = 0;
        m.state = MoverState::Resting;
    }
}

void clearMoved(Party& party) {
    for (Character& c : party.characters) c.moved = false;
}

}  // namespace

void appearanceStep(Game& game) {
    int& ticks = game.tick.stageStartTicks;
    if (ticks >= AppearanceEnd) return;
    ticks += 1;
    Party& party = game.party;
    if (ticks == 1)
        for (Character& c : party.characters) c.visible = false;
    if (ticks == AppearanceShown)
        for (Character& c : party.characters) {
            c.visible = true;
            c.frame = AppearanceFirstFrame;
        }
    if (ticks < AppearanceShown) return;
    // The frame set to 13 at tick 15 drops to 12 in that same tick, so it reaches 0 at tick 27;
    // the count then jumps to 100, which ends the arrival.
    for (Character& c : party.characters) {
        c.frame -= 1;
        if (c.frame == 0) {
            c.arriving = false;
            ticks = AppearanceEnd;
        }
    }
}

void moverStep(Game& game) {
    Stage& s = *game.stage;
    for (Mover& m : s.movers) {
        switch (m.state) {
            case MoverState::Shuttling:
            case MoverState::Lift:
                // The Stage 3 lift moves only while Zureva turns its crank.
                if (m.state == MoverState::Lift && s.number == 3) break;
                {
                    MoverStepContext context = moverStepContextOf(game);
                    m.step(context);
                }
                break;
            case MoverState::PingPong:
            case MoverState::PingPongOther:
                pingPong(m);
                break;
            case MoverState::Carrying:
                if (m.carryArmed) carry(game, m);
                break;
            case MoverState::BeltForward:
            case MoverState::BeltBackward:
                belt(m);
                break;
            default:
                break;
        }
    }
}

// An Item at state 1 gains a state every 8 ticks and moves up by one every 2, so it leaves at
// state 3 after 16 ticks, having risen by 8.
void itemRiseStep(Stage& s) {
    if (s.number == 13) return;
    int i = 0;
    while (i < s.itemCount && i < static_cast<int>(s.items.size())) {
        Item& item = *s.items[static_cast<std::size_t>(i)];
        if (item.state <= 0) {
            ++i;
            continue;
        }
        const int frames = item.picture.frameCount();
        // The last frame is left out of the cycle: four frames run 0, 1, 2. With a single frame
        // the divisor would be zero, hence the test.
        if (frames > 1) item.frame = (item.frame + 1) % (frames - 1);
        item.riseCounter += 1;
        if (item.riseCounter % 2 == 0) item.y -= 1;
        if (item.riseCounter == 8) {
            item.riseCounter = 0;
            item.state += 1;
        }
        if (item.state < 3) {
            ++i;
            continue;
        }
        item.state = 0;
        item.y = item.storedY;
        // Off the active list, into the place just past its new end; the Items after it move down.
        const auto first = s.items.begin() + i;
        // With A, B, C active and D beyond them, removing A gives B, C, A, D and a count of 2. The
        // index stays put, because the next Item now stands there. Nothing is erased from the
        // list.
        std::rotate(first, first + 1, s.items.begin() + s.itemCount);
        s.itemCount -= 1;
    }
}

void worldStep(Game& game) {
    if (!game.stage) return;
    if (game.keyboard.inventoryMode) {
        inventoryStep(game);
        return;
    }
    Stage& s = *game.stage;
    moverStep(game);
    for (int p = 0; p < static_cast<int>(s.props.size()); ++p) {
        const Prop& prop = s.props[static_cast<std::size_t>(p)];
        if (prop.armed && prop.triggerValue != 0) runPropTrigger(game, p);
    }
    MachineContext machines = machineContextOf(game);
    thrownObjectsStep(machines);
    EnemyContext enemies{game.party, s.grid, game.camera, game.random};
    for (Enemy& e : s.enemies) {
        enemyStep(enemies, e);
        // The blows of this Enemy are heard now.
        for (Character& c : game.party.characters) game.sound.playQueuedEffect(c.pendingSound);
    }
    for (int i = 0; i < 3; ++i)
        if (game.party[i].hudDirty) drawEnergyToWindow(game, i);
    for (int m = 0; m < static_cast<int>(s.machines.size()); ++m) machineStep(machines, m);
    itemRiseStep(s);
    for (LadderObject& l : s.ladders) l.step(s.grid, bodiesOf(game.party));
    for (int i = 0; i < 3; ++i) characterStep(game, i);
    // Tested after the Characters' steps, so it works on where they stand in this tick.
    const int touched = touchPropTest(game);
    if (touched >= 0) runPropTrigger(game, touched);
    drawGameFrame(game);
    clearMoved(game.party);
}

}  // namespace blixes
