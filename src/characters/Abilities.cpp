#include "characters/Abilities.h"

#include <algorithm>
#include <cstddef>

#include "world/CollisionQueries.h"

namespace blixes {

namespace {

// The jump rises one row a tick for this many ticks and decides on the next one.
constexpr int RiseRows = 6;
constexpr int RiseDecisionTick = RiseRows + 1;
// Landing on Mr Blix's head lifts Little Blix by this many rows.
constexpr int HeadLandingLift = 4;
// The rise scrolls the Camera instead of the picture once her top is this high on the screen.
constexpr int RiseScrollScreenY = 100;
constexpr int CameraTopLimit = 10;

// The throw: the wind-up, the tick of the five-column test, the last tick out, the last tick back.
constexpr int ThrowWindUpTicks = 5;
constexpr int ThrowFirstTestTick = 6;
constexpr int ThrowLastOutTick = 25;
constexpr int ThrowLastBackTick = 47;
constexpr int ThrowFirstTestColumns = 5;
// The object's frames run 0..ThrowFrames-1.
constexpr int ThrowFrames = 10;
// The Enemy test looks at the tested cell and this many rows below it.
constexpr int ThrowEnemyRowSpan = 6;

// The hit lasts this many ticks and lands this many columns in front of Zureva.
constexpr int HitTicks = 10;
constexpr int HitReach = 2;

constexpr int MaxEnergy = 4;
constexpr int SlotCount = 4;

// Stage 13: the vehicle facing left (+1 facing right), and the vehicle firing.
constexpr int VehicleMachine = 39;
constexpr int FiringVehicleMachine = 41;
// The items that load the vehicle's gun.
constexpr int FirstAmmunitionItem = 7;
constexpr int LastAmmunitionItem = 15;

Character& littleBlix(AbilityContext& context) {
    return context.party[LittleBlixIndex];
}
Character& mrBlix(AbilityContext& context) {
    return context.party[MrBlixIndex];
}
Character& zureva(AbilityContext& context) {
    return context.party[ZurevaIndex];
}

void playEffect(AbilityContext& context, int effect) {
    if (context.playEffect) context.playEffect(effect);
}

Item* itemInSlot(const Character& c, int slot) {
    if (slot < 0 || slot >= SlotCount) return nullptr;
    return c.items[static_cast<std::size_t>(slot)];
}

// The item leaves the slot and the HUD shows the slots again.
void spendItem(AbilityContext& context, Character& c, int slot) {
    removeItemFromSlot(c, slot);
    context.hudRedrawRequested = true;
}

// Drowned: out of play for the rest of the Stage; control moves on at once when it was under control.
void drown(AbilityContext& context, int i) {
    Character& c = context.party[i];
    c.dead = true;
    c.drowned = true;
    c.pendingSound = 0;
    if (i == context.party.currentCharacter && context.switchCharacter) context.switchCharacter(true);
}

void endThrow(Character& z) {
    z.throwing = false;
    z.throwTicks = 0;
    z.frame = 0;
    z.throwFrame = -1;
}

bool stopsThrow(CellCode code) {
    return code == CellCode::Solid || code == CellCode::Wall;
}

// Takes the Stage 13 vehicle's gun into use: the firing picture replaces the vehicle where it stands, and the
// vehicle step launches the shot.
void loadVehicleGun(AbilityContext& context, Character& c) {
    const int facing = c.facingRight ? 1 : 0;
    Machine* firing = context.stage.machine(FiringVehicleMachine + facing);
    Machine* vehicle = context.stage.machine(VehicleMachine + facing);
    if (firing == nullptr || vehicle == nullptr || !firing->hidden) return;
    const Item* item = itemInSlot(c, c.selectedSlot);
    if (item == nullptr || item->index < FirstAmmunitionItem || item->index > LastAmmunitionItem) return;
    spendItem(context, c, c.selectedSlot);
    firing->hidden = false;
    vehicle->hidden = true;
    firing->x = vehicle->x;
    firing->y = vehicle->y;
    firing->offsetX = vehicle->offsetX;
    firing->offsetY = vehicle->offsetY;
}

// A steering Character's Action Key 1: the selected item sets its Machine going.
void fireSteeredMachine(AbilityContext& context, Character& c, int i) {
    const Item* item = itemInSlot(c, c.selectedSlot);
    if (item == nullptr || item->index == 0) return;
    Machine* machine = context.stage.machine(2 * i + (c.facingRight ? 1 : 0));
    if (machine == nullptr) return;
    machine->running = true;
    spendItem(context, c, c.selectedSlot);
}

bool cornerTouches(const CellBounds& rect, const Item& item) {
    return rect.contains(item.x, item.y) || rect.contains(item.x, item.y + item.height) ||
           rect.contains(item.x + item.width, item.y) || rect.contains(item.x + item.width, item.y + item.height);
}

bool stage13EnemyUnhurtByThrow(int stageNumber, int slot) {
    return stageNumber == 13 && (slot == 2 || slot == 4 || slot == 5 || slot == 8);
}

}  // namespace

void removeItemFromSlot(Character& c, int j) {
    if (j < 0 || j >= SlotCount) return;
    for (int k = j; k < SlotCount - 1; ++k)
        c.items[static_cast<std::size_t>(k)] = c.items[static_cast<std::size_t>(k + 1)];
    c.items[SlotCount - 1] = nullptr;
}

void firstAction(AbilityContext& context, int i) {
    Character& c = context.party[i];
    if (c.hurt || c.dead) return;
    if (c.steering) {
        fireSteeredMachine(context, c, i);
        return;
    }
    if (i == LittleBlixIndex && c.inMachine && context.stage.number == 13) loadVehicleGun(context, c);

    switch (i) {
        case LittleBlixIndex:
            if (c.rising || c.falling) return;
            c.climbing = false;
            c.idleShown = false;
            c.idleTicks = 0;
            c.rising = true;
            c.frame = 5;  // the walk row's frame for the jump
            return;
        case MrBlixIndex:
            if (c.climbing || c.surfing) return;
            c.idleShown = false;
            c.idleTicks = 0;
            c.guarding = false;
            c.headUp = !c.headUp;
            c.moved = true;
            return;
        case ZurevaIndex:
            if (c.climbing || c.sliding || c.throwing || c.hitting || c.working) return;
            c.idleShown = false;
            c.idleTicks = 0;
            c.moved = true;
            c.hitting = true;
            c.frame = 0;
            return;
        default:
            return;
    }
}

void secondAction(AbilityContext& context, int i) {
    if (i == LittleBlixIndex) return;
    Character& c = context.party[i];
    if (c.dead || c.hurt) return;
    c.idleShown = false;
    c.idleTicks = 0;
    if (i == MrBlixIndex) {
        if (c.climbing || c.falling || c.surfing) return;
        c.headUp = false;
        c.guarding = !c.guarding;
        c.moved = true;
    } else if (i == ZurevaIndex) {
        if (c.sliding || c.hitting || c.working || c.throwing) return;
        c.throwing = true;
        c.throwTicks = 0;
    }
}

void riseStep(AbilityContext& context) {
    Character& c = littleBlix(context);
    const TileGrid& grid = context.stage.grid;
    if (c.hurt) {
        c.rising = false;
        c.riseTicks = 0;
        c.falling = true;
        return;
    }
    c.riseTicks += 1;

    if (c.riseTicks >= RiseDecisionTick) {
        if (onMrBlixHead(context, LittleBlixIndex)) {
            c.rising = false;
            c.riseTicks = 0;
            c.cellY -= HeadLandingLift;
            c.screenY -= HeadLandingLift * 10;
            if (roomToRise(grid, c)) return;
            c.cellY += HeadLandingLift;
            c.screenY += HeadLandingLift * 10;
        }
        c.rising = false;
        c.riseTicks = 0;
        c.falling = true;
        return;
    }

    c.cellY -= 1;
    if (!roomToRise(grid, c)) {
        c.cellY += 1;
        c.rising = false;
        c.riseTicks = 0;
        return;
    }
    // The picture goes up a row: near the top of the view the Camera follows her instead. Her own camera is the
    // one that scrolls, so her picture stays right when another Character has taken control during the jump.
    if (c.cameraY >= CameraTopLimit && c.screenY <= RiseScrollScreenY) {
        c.cameraY -= 10;
        if (context.party.currentCharacter == LittleBlixIndex) context.camera.y = c.cameraY;
    } else {
        c.screenY -= 10;
    }
}

bool onMrBlixHead(AbilityContext& context, int i) {
    Character& c = context.party[i];
    const Character& mr = mrBlix(context);
    // The row under the feet (offset -1) must be his head row; a rising Little Blix is tested 3 rows lower, where
    // her jump is decided, before she is lifted onto the head.
    const int offset = (i == LittleBlixIndex && c.rising) ? 3 : -1;
    if (c.dead) {
        c.onHead = false;
        return false;
    }
    if (i == MrBlixIndex || c.hurt) return false;
    if (!mr.headUp || mr.dead) return false;

    const int left = mr.cellX - 1;
    const int right = mr.cellX + mr.cellW + 1;
    const bool beside =
        (c.cellX >= left && c.cellX <= right) || (c.cellX + c.cellW >= left && c.cellX + c.cellW <= right);
    const bool onHead = beside && c.cellY + c.cellH - offset == mr.cellY;
    if (onHead) {
        c.falling = false;
        c.fallTicks = 0;
    }
    c.onHead = onHead;
    return onHead;
}

ThrowResult throwStep(AbilityContext& context) {
    Character& z = zureva(context);
    const TileGrid& grid = context.stage.grid;
    ThrowResult& result = context.state.throwResult;

    z.throwTicks += 1;
    z.moved = true;
    const int t = z.throwTicks;
    if (t == 1) {
        z.throwRight = z.facingRight;
        z.throwOriginX = z.cellX;
        z.throwOriginY = z.cellY;
    }
    const int d = z.throwRight ? 1 : -1;

    if (t > ThrowLastBackTick) {
        endThrow(z);
        return result;
    }
    if (t > ThrowLastOutTick) {
        if (t == ThrowLastOutTick + 1) z.throwFrame = 1;
        z.throwDx = ((ThrowLastBackTick - 1 - t) * 7 + 20) * d;
        result.x = z.throwOriginX + z.throwDx / 10;
        result.y = z.throwOriginY;
        return result;
    }

    if (t >= ThrowFirstTestTick) {
        const int top = z.throwOriginY;
        const int bottom = z.throwOriginY + z.cellH - 1;
        const int c = z.throwRight ? z.throwOriginX + z.throwDx / 10 + (t == ThrowFirstTestTick ? 0 : 5)
                                   : z.throwOriginX + z.cellW + z.throwDx / 10 - 5;
        if (t == ThrowFirstTestTick) {
            for (int column = c; column < c + ThrowFirstTestColumns; ++column)
                for (int row = top; row <= bottom; ++row)
                    if (stopsThrow(grid.cellOrSolid(row, column))) {
                        result = ThrowResult{ThrowResult::Stopped, c, top};
                        endThrow(z);
                        return result;
                    }
        } else {
            for (int row = top; row <= bottom; ++row) {
                const CellCode code = grid.cellOrSolid(row, c);
                if (stopsThrow(code)) {
                    result = ThrowResult{ThrowResult::Stopped, c, top};
                    endThrow(z);
                    return result;
                }
                if (code == CellCode::Target) {
                    result = ThrowResult{ThrowResult::AtTarget, c, row};
                    return result;
                }
            }
        }
        result = ThrowResult{ThrowResult::Flying, z.throwRight ? c - 2 : c + 2, top};
    } else {
        result.code = ThrowResult::Flying;
    }
    z.throwDx = ((t - ThrowWindUpTicks) * 7 + 20) * d;
    return result;
}

void restorePendingTarget(AbilityContext& context) {
    const int p = context.state.pendingTarget;
    if (p < 0) return;
    if (p < static_cast<int>(context.stage.props.size()))
        context.stage.props[static_cast<std::size_t>(p)].stamp(context.stage.grid, CellCode::Target);
    context.state.pendingTarget = -1;
}

void throwTick(AbilityContext& context) {
    Character& z = zureva(context);
    Stage& stage = context.stage;
    ThrowResult& result = context.state.throwResult;

    throwStep(context);

    if (result.code == ThrowResult::AtTarget) {
        const int p = propAtCell(context, result.x, result.y);
        Prop* prop = p < 0 ? nullptr : &stage.props[static_cast<std::size_t>(p)];
        if (prop == nullptr || (!prop->note && context.propTriggerStep && context.propTriggerStep(p))) {
            endThrow(z);
            result.code = ThrowResult::Finished;
        } else {
            // The object flies on through the Prop; its cells come back when the throw is over. Only one Prop is
            // remembered, so one passed earlier in the same throw gets its cells back now, behind the object.
            if (context.state.pendingTarget != p) restorePendingTarget(context);
            prop->armed = false;
            prop->triggerValue = 0;
            prop->stamp(stage.grid, CellCode::Empty);
            context.state.pendingTarget = p;
            result.code = ThrowResult::Flying;
        }
    }

    if (result.code == ThrowResult::Flying && z.throwing && z.throwTicks >= ThrowFirstTestTick) {
        for (std::size_t e = 0; e < stage.enemies.size(); ++e) {
            Enemy& enemy = stage.enemies[e];
            if (enemy.dead || !enemy.hittable) continue;
            const CellBounds box = enemy.box();
            if (!box.contains(result.x, result.y) && !box.contains(result.x, result.y + ThrowEnemyRowSpan)) continue;
            endThrow(z);
            if (stage13EnemyUnhurtByThrow(stage.number, static_cast<int>(e))) continue;
            playEffect(context, AbilityEffects::EnemyHit);
            enemy.hurt();
            break;
        }
    }

    if (z.throwing && z.throwTicks >= ThrowFirstTestTick) {
        if (z.throwTicks <= ThrowLastOutTick)
            z.throwFrame = (z.throwFrame + 1) % ThrowFrames;
        else
            z.throwFrame = (z.throwFrame + ThrowFrames - 1) % ThrowFrames;
        const int objectX = z.throwOriginX * 10 + z.throwDx;
        const bool caught = z.throwRight ? (z.cellX + z.cellW) * 10 >= objectX + 40 : objectX + 10 >= z.cellX * 10;
        if (caught) endThrow(z);
    }

    if (!z.throwing) restorePendingTarget(context);
}

void hitTick(AbilityContext& context) {
    Character& z = zureva(context);
    z.frame += 1;
    if (z.frame >= HitTicks) {
        z.hitting = false;
        z.frame = 0;
    }
    z.moved = true;
    const int column = z.facingRight ? z.cellX + z.cellW + HitReach : z.cellX - HitReach;
    for (Enemy& enemy : context.stage.enemies)
        if (!enemy.dead && enemy.hittable && enemy.box().contains(column, z.cellY)) enemy.hurt();
}

void waterRule(AbilityContext& context, int i) {
    Character& c = context.party[i];
    if (!touchesWater(context.stage.grid, c)) {
        c.surfing = false;
        // Out of the Water (or dead) Mr Blix carries nobody: Little Blix's ride ends with his, and both fall or
        // drown by the rules for everybody.
        if (i == MrBlixIndex && c.ridingSurf) {
            c.ridingSurf = false;
            littleBlix(context).ridingSurf = false;
        }
        return;
    }
    if (i == MrBlixIndex) {
        c.surfing = true;
        c.guarding = false;
        c.headUp = false;
        return;
    }
    if (i == LittleBlixIndex) {
        Character& mr = mrBlix(context);
        // Within her width of her on the side she faces, and not farther on the other side either: facing away
        // from him does not make a far Mr Blix close.
        const bool closeOnHerRight = mr.cellX - c.cellX < c.cellW;
        const bool closeOnHerLeft = c.cellX - mr.cellX - mr.cellW < c.cellW;
        const bool close = closeOnHerRight && closeOnHerLeft;
        if (mr.surfing && close) {
            c.ridingSurf = true;
            mr.ridingSurf = true;
            if (i == context.party.currentCharacter && context.switchCharacter) context.switchCharacter(true);
            return;
        }
    }
    drown(context, i);
}

void pickUp(AbilityContext& context, int i) {
    Character& c = context.party[i];
    int slot = 0;
    while (slot < SlotCount && c.items[static_cast<std::size_t>(slot)] != nullptr)
        ++slot;
    if (slot == SlotCount) return;

    Stage& stage = context.stage;
    const CellBounds rect = c.bounds();
    const int count = std::min(stage.itemCount, static_cast<int>(stage.items.size()));
    for (int k = 0; k < count; ++k) {
        Item* item = stage.items[static_cast<std::size_t>(k)].get();
        if (item == nullptr || item->state != 0 || !cornerTouches(rect, *item)) continue;
        c.items[static_cast<std::size_t>(slot)] = item;
        item->storedY = item->y;
        item->riseCounter = 0;
        item->state = 1;
        context.hudRedrawRequested = true;
        playEffect(context, AbilityEffects::ItemTaken);
        return;
    }
}

void eat(AbilityContext& context) {
    const int current = context.party.currentCharacter;
    Character& c = context.party[current];
    const int slot = context.keyboard.selectedSlot;
    const Item* item = itemInSlot(c, slot);
    if (item == nullptr || !item->edible || c.energy >= MaxEnergy) return;
    c.energy += 1;
    spendItem(context, c, slot);
    c.selectedSlot = slot;
    if (context.drawEnergy) context.drawEnergy(current);
    playEffect(context, AbilityEffects::ItemEaten);
}

int propAtCell(AbilityContext& context, int x, int y) {
    std::vector<Prop>& props = context.stage.props;
    for (std::size_t p = 0; p < props.size(); ++p) {
        Prop& prop = props[p];
        if (x < prop.x || x > prop.farX || y < prop.y || y > prop.farY) continue;
        if (!prop.visible) return -1;
        prop.armed = true;
        prop.triggerValue = 1;
        if (!prop.note) playEffect(context, AbilityEffects::PropUsed);
        return static_cast<int>(p);
    }
    return -1;
}

}  // namespace blixes
