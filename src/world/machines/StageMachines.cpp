/*
 * Gives a Stage's Machines their motion for one tick. machineStep looks the Machine up, skips it
 * while hidden, and runs the Step of the first table row whose Stage and index range fit. The
 * Steps keep their counters in the Machine itself and reach beyond it through the MachineContext,
 * to open the exit, arm Props, start lifts, launch shots or call the keypad. Because hidden
 * Machines are skipped, several Steps end their own run by setting hidden.
 */
#include "world/machines/StageMachines.h"

#include <functional>

#include "platform/RandomBetween.h"
#include "world/machines/MachinePatterns.h"
#include "world/machines/MachineShots.h"

namespace blixes {
namespace {

using Step = std::function<void(MachineContext&, Machine&)>;

// Machines first .. last of a Stage and what their step is.
struct MachineRule {
    int stage;
    int first, last;  // last -1: to the last Machine
    // One Step serves every Machine of the range, so it must keep nothing of its own between
    // ticks; counters belong in the Machine.
    Step step;
};

// Copies the three numbers into the Step, since the Step outlives this call in the rule table.
Step loop(int d, int a, int b) {
    return [=](MachineContext&, Machine& m) { loopFrames(m, d, a, b); };
}

// Stage 1's butterfly: every 200 ticks it shows up near the current Character and drifts about for a while.
void wanderer(MachineContext& context, Machine& m) {
    m.driftTicks += 1;
    const int t = m.driftTicks;
    if (t == 100) {
        const CharacterBody& c = context.current();
        m.x = c.cellX - 5;
        m.y = c.cellY + 5;
        m.hidden = false;
        m.frame = 0;
    } else if (t > 100 && t < 200) {
        // A new drift is drawn on ticks 102, 105 and so on up to 198 and holds in between; tick
        // 101 still moves by the drift left in the Machine.
        if (t % 3 == 0) {
            m.driftX = static_cast<int>(randomBetween(context.random, 0, 2)) - 1;
            m.driftY = static_cast<int>(randomBetween(context.random, 0, 3)) - 1;
        }
        m.x += m.driftX;
        m.y += m.driftY;
        m.frame = (m.frame + 1) % 6;
    } else if (t == 200) {
        // The next tick raises -1 to 0, so the count starts over.
        m.driftTicks = -1;
        m.hidden = true;
    }
}

// Stage 3: the collection display shows which items have been brought.
void collectionLight(MachineContext& context, Machine& m) {
    m.frame = context.collected && context.collected(m.index) ? 1 : 0;
}

// Stage 3's Machine 10 opens the exit once its run is over.
void exitOpener(MachineContext& context, Machine& m) {
    runFrames(m, 3, 28);
    // Hiding the Machine at frame 28 also stops its step, so the exit is not opened again on every
    // later tick.
    if (m.frame != 28) return;
    m.hidden = true;
    context.stage.exit.painter.closed = false;
}

// Does nothing when the Mover is absent or moverStepContext is unset; calling an empty
// std::function would throw.
void startLift(MachineContext& context, int moverIndex) {
    Mover* lift = context.mover(moverIndex);
    if (!lift || !context.moverStepContext) return;
    MoverStepContext moverContext = context.moverStepContext();
    lift->startLift(moverContext);
}

// Stage 4's Machine 1: the engine that, once running through its frames, sets the lift Mover 0 going.
void stage4LiftEngine(MachineContext& context, Machine& m) {
    if (!dividedBy(m, 2)) return;
    m.frame += 1;
    if (m.frame != 10) return;
    // Hidden takes the engine out of machineStep, and frame 0 lets a later showing run through all
    // its frames again.
    m.hidden = true;
    m.frame = 0;
    if (Prop* p = context.prop(2)) {
        p->armed = true;
        p->stamp(context.stage.grid, CellCode::Empty);
    }
    for (CharacterBody* c : context.party)
        if (c->moverIndex == 4) c->moverIndex = 3;
    startLift(context, 0);
}

// Stage 4's Machine 4 and Stage 9's Machine 2 open the exit when their run ends.
void stage4ExitDoor(MachineContext& context, Machine& m) {
    if (!m.running) return;
    m.frame += 1;
    if (m.frame != 10) return;
    // The running flag stays true; it is the hidden flag that keeps the step from coming back here
    // on the next tick.
    m.frame = 9;
    context.stage.exit.painter.closed = false;
    m.hidden = true;
}

// Stage 5's Machines 3 and 5: the lift engines of Movers 0 and 1, which arm Props 1 and 0.
Step stage5LiftEngine(int propIndex, int moverIndex) {
    // Both indices are captured by value: stage5LiftEngine(1, 0) in the table arms Prop 1 and
    // starts Mover 0.
    return [=](MachineContext& context, Machine& m) {
        if (!dividedBy(m, 2)) return;
        m.frame += 1;
        if (m.frame != 10) return;
        m.hidden = true;
        m.frame = 0;
        if (Prop* p = context.prop(propIndex)) p->armed = true;
        startLift(context, moverIndex);
        // Set after startLift, so frame 2 replaces whatever frame the start left.
        if (Mover* lift = context.mover(moverIndex)) lift->frame = 2;
    };
}

// From waitTicks 0, the first 30 running ticks add 1 to y each, and tick 31 hides the Machine and
// opens the exit.
void stage9Sinker(MachineContext& context, Machine& m) {
    if (!m.running) return;
    m.waitTicks += 1;
    if (m.waitTicks == 31) {
        m.hidden = true;
        context.stage.exit.painter.closed = false;
    } else if (m.waitTicks < 31) {
        m.y += 1;
    }
}

void stage10Flicker(MachineContext& context, Machine& m) {
    if (dividedBy(m, 8)) m.frame = static_cast<int>(randomBetween(context.random, 0, 6));
}

// One round lasts 120 ticks: the frame climbs and is held at 3 up to tick 29, alternates between 3
// and 4 from 31 to 51, stays 4 up to 119, and returns to 0 at 120. Tick 30 fits no branch and
// keeps the frame.
void stage12Blinker(MachineContext&, Machine& m) {
    m.animTicks += 1;
    const int t = m.animTicks;
    if (t >= 1 && t <= 29) {
        if (dividedBy(m, 2)) {
            m.frame += 1;
            if (m.frame == 4) m.frame = 3;
        }
    } else if (t >= 31 && t <= 51) {
        if (dividedBy(m, 3)) m.frame = m.frame == 3 ? 4 : 3;
    } else if (t >= 52 && t <= 119) {
        m.frame = 4;
    } else if (t == 120) {
        m.animTicks = 0;
        m.frame = 0;
    }
}

// The sign of animTicks tells rest from turning. From 0, thirty ticks count up to 30 and the next
// sets -1; the frames then advance until 9 wraps to 0, which starts the rest again.
void stage12Wheel(MachineContext&, Machine& m) {
    if (m.animTicks >= 0) {
        m.animTicks = m.animTicks == 30 ? -1 : m.animTicks + 1;
    } else if (m.animTicks == -1 && dividedBy(m, 3)) {
        m.frame += 1;
        if (m.frame == 9) {
            m.frame = 0;
            m.animTicks = 0;
        }
    }
}

// Stage 7's turrets: a running turret fires one shot the way the current Character faces.
void turret(MachineContext& context, Machine& m) {
    if (!m.running) return;
    // Started at frame 0, the turret reaches frame 5 after five ticks and stays there for four
    // while stepPhase goes through 0, 1, 2 and 3. The shot leaves in phase 1, on tick 7. Three
    // more ticks bring frame 9, where the turret stops, 12 ticks in all.
    if (m.frame == 5) {
        if (m.stepPhase == 1) {
            const CharacterBody& c = context.current();
            // With the list full no shot leaves, yet the turret finishes its cycle. The entry is
            // reset first, so the fields not set below hold their defaults.
            if (Projectile* shot = launchMachineShot(context.stage)) {
                *shot = Projectile{};
                shot->dx = c.facingRight ? 4 : 0;
                shot->originY = m.y + 5;
                shot->originX = m.x;
                shot->rightward = c.facingRight;
            }
        }
        m.stepPhase = (m.stepPhase + 1) % 4;
        if (m.stepPhase == 0) m.frame = 6;
        return;
    }
    // Cleared on the other frames, so that frame 5 begins at phase 0.
    m.stepPhase = 0;
    m.frame += 1;
    if (m.frame == 9) {
        m.running = false;
        m.frame = 0;
    }
}

Step keypad() {
    return [](MachineContext& context, Machine& m) {
        if (context.keypadStep) context.keypadStep(m.index);
    };
}

// Stage 20's keypads: only the panel in use.
void stage20Keypad(MachineContext& context, Machine& m) {
    if (m.index == context.selectedPanel && context.keypadStep) context.keypadStep(m.index);
}

// The rule table copies these Steps on its first use, so machineStep must not run before this
// file's globals are initialized.
const Step Crusher = [](MachineContext& c, Machine& m) { crusher(c, m); };
const Step Dropper = [](MachineContext& c, Machine& m) { dropper(c, m); };
const Step Piston = [](MachineContext& c, Machine& m) { piston(c, m); };
const Step Pulse = [](MachineContext&, Machine& m) { pulse(m); };
const Step Spin = [](MachineContext& c, Machine& m) { spin(m, c.random); };
const Step RunTo16 = [](MachineContext&, Machine& m) { runFrames(m, 2, 16); };

// The first rule that names a Machine decides; a rule to -1 reaches the last Machine.
const std::vector<MachineRule>& machineRules() {
    // Keep a rule to -1 behind the Stage's narrower ones: Stage 4's Machine 4 meets stage4ExitDoor
    // before the loop row that also covers it. An index that no row covers, such as Stage 7's
    // Machine 6, is left alone.
    static const std::vector<MachineRule> rules = {
        {1, 0, 1, loop(1, 0, 19)},
        {1, 2, 4, loop(10, 0, 3)},
        {1, 6, 6, loop(2, 0, 2)},
        {1, 5, 5, wanderer},
        {2, 0, 3, loop(3, 1, 12)},
        {2, 6, 8, loop(3, 1, 12)},
        {2, 4, 5, loop(3, 1, 8)},
        {3, 0, 1, loop(3, 0, 11)},
        {3, 2, 9, collectionLight},
        {3, 10, 10, exitOpener},
        {3, 11, 12, loop(3, 1, 6)},
        {3, 23, 24, loop(3, 1, 6)},
        {3, 13, 14, loop(3, 1, 12)},
        {3, 19, 22, loop(3, 1, 12)},
        {3, 15, 15, loop(3, 1, 7)},
        {3, 16, 18, loop(3, 1, 8)},
        {4, 0, 0, keypad()},
        {4, 1, 1, stage4LiftEngine},
        {4, 4, 4, stage4ExitDoor},
        {4, 0, -1, loop(1, 0, 9)},
        {5, 3, 3, stage5LiftEngine(1, 0)},
        {5, 5, 5, stage5LiftEngine(0, 1)},
        {5, 6, 9, Dropper},
        {5, 10, 10, keypad()},
        {5, 11, 11, RunTo16},
        {5, 0, -1, loop(2, 0, 9)},
        {7, 0, 5, turret},
        {7, 7, 11, Crusher},
        {8, 0, 3, Crusher},
        {8, 4, 7, loop(3, 1, 11)},
        {9, 0, 1, loop(3, 0, 11)},
        {9, 3, 6, loop(3, 1, 11)},
        {9, 2, 2, stage9Sinker},
        {10, 0, 3, Piston},
        {10, 4, 13, stage10Flicker},
        {10, 14, 17, loop(3, 0, 2)},
        {10, 18, 21, Pulse},
        {10, 22, 25, loop(2, 0, 15)},
        {11, 0, 3, loop(2, 0, 15)},
        {11, 4, 6, loop(3, 0, 2)},
        {11, 7, 14, Pulse},
        {12, 0, 1, Piston},
        {12, 2, 9, loop(3, 0, 2)},
        {12, 10, 13, stage12Blinker},
        {12, 14, 22, loop(2, 0, 3)},
        {12, 23, 25, stage12Wheel},
        {13, 20, 25, loop(3, 0, 2)},
        {13, 26, 30, loop(2, 0, 15)},
        {13, 31, 38, Pulse},
        {20, 0, 2, loop(2, 0, 9)},
        {20, 3, 5, stage20Keypad},
        {20, 7, 7, RunTo16},
        {20, 8, 9, loop(3, 1, 8)},
        {20, 10, 15, loop(3, 1, 12)},
        {20, 16, 17, loop(3, 1, 6)},
        {33, 0, 18, Spin},
        {34, 0, 16, Spin},
    };
    return rules;
}

}  // namespace

void machineStep(MachineContext& context, int index) {
    Machine* m = context.machine(index);
    if (!m) return;
    const int stage = context.stage.number;
    // Skipping this one while hidden would freeze the counter that brings it back into view.
    const bool wanderer = stage == 1 && index == 5;
    if (m->hidden && !wanderer) return;
    for (const MachineRule& rule : machineRules()) {
        // Both ends of a range are included, so 2 to 4 takes in 2, 3 and 4; a negative last drops
        // the upper limit.
        if (rule.stage != stage || index < rule.first || (rule.last >= 0 && index > rule.last)) continue;
        rule.step(context, *m);
        return;
    }
}

}  // namespace blixes
