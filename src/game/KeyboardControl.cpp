/*
 * Polls the keyboard and turns it into actions of the current Character, or into cursor moves and
 * item transfers while the inventory is open. Latches kept in the Game between ticks make a held
 * key act once, whereas the walk and climb keys act on each tick they are down. keyboardStep opens
 * the inventory by setting inventoryMode; worldStep then calls inventoryStep in place of the play
 * step until Tab is released again. inventoryStep records who gives which item, and handOver looks
 * for a receiver and makes that one the next giver.
 */
#include "game/KeyboardControl.h"

#include <cstdlib>

#include "characters/Abilities.h"
#include "characters/Movement.h"
#include "game/CharacterSwitch.h"
#include "game/GameContexts.h"
#include "game/GameFrame.h"
#include "game/WorldContexts.h"
#include "game/dialogs/DialogShortcuts.h"
#include "platform/VirtualKeys.h"
#include "scripts/Stage3Crank.h"

namespace blixes {
namespace {

// A per-press key: true on the tick it goes down; the latch waits for it to be seen up.
bool pressed(bool& latch, bool down) {
    if (!down) {
        latch = false;
        return false;
    }
    if (latch) return false;
    latch = true;
    return true;
}

// A key that acts when it is released after being seen down.
bool released(bool& latch, bool down) {
    if (down) {
        latch = true;
        return false;
    }
    if (!latch) return false;
    latch = false;
    return true;
}

// Both ends are inclusive: a body whose right is 5 overlaps an area whose left is 5.
bool overlaps(const CellBounds& a, int left, int top, int right, int bottom) {
    return a.left <= right && left <= a.right && a.top <= bottom && top <= a.bottom;
}

// The Stages whose lift the current Character drives with the climb keys, and that lift.
bool drivesLift(const Game& game, const Character& c) {
    const int n = game.stageNumber;
    if (n != 10 && n != 11 && n != 12 && n != 13 && n != 20) return false;
    // Mover 0 is the lift in each of these Stages; Stage 13 has a second one, Mover 1.
    return c.onMover && (c.moverIndex == 0 || (n == 13 && c.moverIndex == 1));
}

// A direction of 1 is down and -1 is up. The Mover is left in the Lift state, so outside Stage 3
// moverStep goes on stepping it on later ticks for as long as that state lasts.
void driveLift(Game& game, const Character& c, int direction) {
    std::vector<Mover>& movers = game.stage->movers;
    if (c.moverIndex < 0 || c.moverIndex >= static_cast<int>(movers.size())) return;
    Mover& lift = movers[static_cast<std::size_t>(c.moverIndex)];
    // The lift's cells are emptied before the step, while its old position is still known.
    lift.stamp(game.stage->grid, CellCode::Empty);
    lift.state = MoverState::Lift;
    lift.travelDirection = direction;
    MoverStepContext context = moverStepContextOf(game);
    lift.step(context);
}

}  // namespace

void keyboardStep(Game& game) {
    Party& party = game.party;
    const int current = party.currentCharacter;
    Character& c = party[current];
    // Returns before the latches are looked at, so they keep their values while the Character is
    // dead or arriving.
    if (c.dead || c.arriving) return;
    Platform& p = game.platform;
    KeyboardState& k = game.keyboard;
    const auto& keys = game.settings.keyBindings;
    const auto down = [&p](int key) { return p.keyDown(key); };
    const bool paused = game.shell.gamePaused;

    // Opening on the release means Tab is already up when inventoryStep first runs; its own Tab
    // latch then needs a new press and release to close it.
    if (released(k.tabLatch, down(vk::Tab))) {
        k.inventoryMode = true;
        k.selectedSlot = c.selectedSlot;
    }
    if (pressed(k.functionLatches[0], down(vk::F1))) game.tick.keyHintBarVisible = !game.tick.keyHintBarVisible;
    for (int f = 2; f <= 7; ++f) {
        const int key = vk::F1 + f - 1;
        // pressed runs before the pause test, so a key pressed during a pause is used up and opens
        // nothing when the pause ends. F2 uses latch 1, F7 latch 6.
        if (pressed(k.functionLatches[f - 1], down(key)) && !paused) game.dialogs.request(*functionKeyDialog(key)) = true;
    }
    if (pressed(k.eatLatch, down(vk::LetterA + ('E' - 'A')))) {
        AbilityContext abilities = abilityContextOf(game);
        eat(abilities);
    }

    const bool escape = down(vk::Escape);
    // The Escape that dismissed a note is ignored until it is released; meanwhile all the keys
    // below are skipped too.
    if (escape && game.tick.noteDismissed) return;
    if (!escape) game.tick.noteDismissed = false;
    // Escape acts on release: the press sets the latch and ends this tick's polling, and the
    // release opens the Quit dialog unless escapeSwallow uses it up. During a pause the latch is
    // left as it is.
    if (escape && !k.escapeLatch && !paused) {
        k.escapeLatch = true;
        return;
    }
    if (!escape && k.escapeLatch && !paused) {
        k.escapeLatch = false;
        if (k.escapeSwallow)
            k.escapeSwallow = false;
        else
            game.dialogs.request(DialogKind::Quit) = true;
    }

    bool movedThisTick = false;
    MovementContext movement = movementContextOf(game);
    // Walking off a Mover takes a full step and turns the Character.
    const auto walk = [&](void (*step)(MovementContext&, int)) {
        // onMover is put back just when it was set before the step; otherwise a value set by the
        // step itself is kept.
        const bool wasOnMover = c.onMover;
        c.onMover = false;
        movedThisTick = true;
        step(movement, current);
        if (wasOnMover) c.onMover = true;
    };
    // movedThisTick allows one walk or climb key per tick, in the order left, right, down, up.
    // With left and right both held, left wins.
    if (!movedThisTick && down(keys[Settings::WalkLeft])) walk(walkLeft);
    if (!movedThisTick && down(keys[Settings::WalkRight])) {
        walk(walkRight);
        // A sliding Character goes down in the same tick as its step to the right.
        if (c.sliding) stepDown(movement, current);
    }
    if (pressed(k.action1Latch, down(keys[Settings::Action1]))) {
        AbilityContext abilities = abilityContextOf(game);
        firstAction(abilities, current);
    }
    if (!movedThisTick && down(keys[Settings::ClimbDown]) && !c.falling) {
        // Driving a lift ends the polling for this tick, so the change keys and Action Key 2 are
        // not looked at.
        if (drivesLift(game, c)) {
            driveLift(game, c, 1);
            return;
        }
        stepDown(movement, current);
        movedThisTick = true;
    }
    if (!movedThisTick && down(keys[Settings::ClimbUp]) && !c.rising) {
        if (drivesLift(game, c)) {
            driveLift(game, c, -1);
            return;
        }
        climbUp(movement, current);
        movedThisTick = true;
    }
    // The latch is updated even during a switch, so a press made then is spent and does not start
    // another switch afterwards.
    if (pressed(k.changeRightLatch, down(keys[Settings::ChangeRight])) && !game.switchInProgress)
        switchCharacter(game, true);
    if (pressed(k.changeLeftLatch, down(keys[Settings::ChangeLeft])) && !game.switchInProgress)
        switchCharacter(game, false);

    // The Action-2 latch is the note latch: a key that dismissed a note must be released first.
    bool& action2Latch = game.tick.noteLatch;
    if (!down(keys[Settings::Action2])) {
        // The crank turns while Action Key 2 is held, so finding the key up stops it.
        if (game.stageNumber == 3 && party[ZurevaIndex].working) {
            ScriptContext scripts = scriptContextOf(game);
            stopStage3Crank(scripts);
        }
        action2Latch = false;
    } else if (!action2Latch) {
        const int prop = usePropTest(game);
        // Read again because a change key above may have switched the Character, which leaves c
        // and current on the previous one.
        const int actor = party.currentCharacter;
        // A Prop comes first: secondAction runs when no Prop was found or its trigger returned
        // false.
        if (prop < 0 || !runPropTrigger(game, prop)) {
            AbilityContext abilities = abilityContextOf(game);
            secondAction(abilities, actor);
        }
        action2Latch = true;
    }
}

// The first match in list order wins, and Props already armed are passed over. Invisible Props
// count in Stages 7 and 13 alone. Overlapping Stage 5's Prop 2 ends the search with -1, so Props
// after it are not tried.
int usePropTest(Game& game) {
    Stage& s = *game.stage;
    const CellBounds body = game.party[game.party.currentCharacter].bounds();
    for (int i = 0; i < static_cast<int>(s.props.size()); ++i) {
        Prop& p = s.props[static_cast<std::size_t>(i)];
        if (p.armed) continue;
        if (!p.visible && s.number != 7 && s.number != 13) continue;
        if (!overlaps(body, p.x, p.y, p.farX, p.farY)) continue;
        // Stage 5's Prop 2 answers only Zureva's thrown stick.
        if (s.number == 5 && i == 2) return -1;
        p.armed = true;
        // While the Prop stays armed with a value other than 0, worldStep runs its trigger on
        // later ticks as well.
        p.triggerValue = 1;
        AbilityContext abilities = abilityContextOf(game);
        if (abilities.playEffect) abilities.playEffect(AbilityEffects::PropUsed);
        return i;
    }
    return -1;
}

// Nothing changes if neither of the other two Characters has an empty slot and is within reach.
void handOver(Game& game, bool forward) {
    KeyboardState& k = game.keyboard;
    Party& party = game.party;
    Character& giver = party[k.giverIndex];
    const Character& current = party[party.currentCharacter];
    if (giver.selectedSlot < 0 || giver.selectedSlot > 3) return;
    Item* item = giver.items[static_cast<std::size_t>(giver.selectedSlot)];
    if (!item) return;
    for (int step = 1; step <= 2; ++step) {
        // Visits the other two in a ring. From giver 1, forward tries 2 and then 0, backward tries
        // 0 and then 2.
        const int r = (k.giverIndex + (forward ? step : 3 - step)) % 3;
        Character& receiver = party[r];
        int empty = -1;
        for (int j = 0; j < 4 && empty < 0; ++j)
            if (!receiver.items[static_cast<std::size_t>(j)]) empty = j;
        if (empty < 0) continue;
        // Reach is 20 cells across and 10 down, measured from the current Character, who need not
        // be the giver after an earlier transfer.
        if (std::abs(current.cellX - receiver.cellX) > 20 || std::abs(current.cellY - receiver.cellY) > 10) continue;
        receiver.items[static_cast<std::size_t>(empty)] = item;
        removeItemFromSlot(giver, giver.selectedSlot);
        game.hudRedrawRequested = true;
        giver.selectedSlot = 0;
        k.selectedSlot = empty;
        receiver.selectedSlot = empty;
        // The receiver becomes the giver and the cursor follows the item, so another press passes
        // it on from there.
        k.giverIndex = r;
        return;
    }
}

void inventoryStep(Game& game) {
    Platform& p = game.platform;
    KeyboardState& k = game.keyboard;
    Party& party = game.party;
    Character& current = party[party.currentCharacter];
    enum { Space, Right, Left, Up, Down, Tab };
    if (pressed(k.inventoryLatches[Space], p.keyDown(vk::Space))) {
        if (k.movingItem) {
            // A second Space just ends the move; transfers have already been made by then, so the
            // item stays where it is.
            k.movingItem = false;
        } else if (current.items[static_cast<std::size_t>(k.selectedSlot)]) {
            current.selectedSlot = k.selectedSlot;
            k.movingItem = true;
            k.movingIconShown = true;
            k.giverIndex = party.currentCharacter;
        }
    }
    for (int side : {Right, Left}) {
        if (!pressed(k.inventoryLatches[side], p.keyDown(side == Right ? vk::Right : vk::Left))) continue;
        if (k.movingItem) {
            party[k.giverIndex].selectedSlot = k.selectedSlot;
            handOver(game, side == Right);
        } else {
            // The four slots form two rows of two: this swaps 0 with 1 and 2 with 3.
            k.selectedSlot += k.selectedSlot % 2 == 0 ? 1 : -1;
        }
    }
    for (int row : {Up, Down}) {
        const bool press = pressed(k.inventoryLatches[row], p.keyDown(row == Up ? vk::Up : vk::Down));
        // With two rows, Up and Down do the same: 0 swaps with 2 and 1 with 3.
        if (press && !k.movingItem) k.selectedSlot = (k.selectedSlot + 2) % 4;
    }
    if (released(k.inventoryLatches[Tab], p.keyDown(vk::Tab))) {
        k.movingItem = false;
        k.inventoryMode = false;
    }
    // On every fifth step the blink toggles, either the icon of the item being moved or the
    // cursor, which is hidden by a selectedSlot of -1.
    k.blinkCounter = (k.blinkCounter + 1) % 5;
    if (k.blinkCounter == 0) {
        if (k.movingItem)
            k.movingIconShown = !k.movingIconShown;
        else
            current.selectedSlot = current.selectedSlot == -1 ? k.selectedSlot : -1;
    }
    if (!k.movingItem) k.movingIconShown = true;
    // The blink may have left -1 here. On closing, the real slot is restored, since keyboardStep
    // copies it back on reopening and it is then used as an index.
    if (!k.inventoryMode) current.selectedSlot = k.selectedSlot;
    InterfaceBar::SlotView view{party.currentCharacter, game.stageNumber, &k};
    // Drawn straight to the window and presented here, because worldStep returns without drawing a
    // frame in this mode.
    game.interfaceBar.drawPortraitsAndSlots(interfaceBarPictures(game), party, view, false, p.windowSurface());
    p.present();
}

void keyReleased(Game& game) {
    if (!game.stage) return;
    Character& c = game.party[game.party.currentCharacter];
    if (c.hurt || c.rising || c.hitting) return;
    if (c.throwing) {
        Character& z = game.party[ZurevaIndex];
        z.throwWalk = false;
        z.frame = 6;
    }
    // 100 means the appearance is over. Before that, appearanceStep counts the frame down and
    // clears arriving on exactly 0; a frame set to 0 here would go to -1 and miss it.
    if (game.tick.stageStartTicks == 100) c.frame = 0;
    drawGameFrame(game);
}

}  // namespace blixes
