#include "enemies/EnemyRules.h"

#include <cstdlib>

#include "drawing/Blitter.h"
#include "enemies/ShotPaths.h"

namespace blixes {

namespace {

// The arcing shot's cell is taken at its picture's centre, 5 pixels in from its point.
constexpr int ArcCentre = 5;
constexpr int SightRows = 4;  // feet rows differ by less than this
constexpr int SightColumns = 30;

bool stopsShot(CellCode code) {
    return code == CellCode::Solid || code == CellCode::Wall || code == CellCode::Deadly ||
           code == CellCode::MoverTop || code == CellCode::MovingTop;
}

bool anyCornerIn(int left, int top, int right, int bottom, const Character& c) {
    const CellBounds r = c.bounds();
    return r.contains(left, top) || r.contains(right, top) || r.contains(left, bottom) || r.contains(right, bottom);
}

// A Character out of the Enemies' reach for now: blinking after a hurt, dead, hurt or still appearing.
bool untouchable(const Character& c) {
    return c.blinkTicks != 0 || c.dead || c.hurt || c.arriving;
}

// Mr Blix's guard stops a shot that meets the side he faces.
bool guardBlocks(const Character& c, int leftColumn, int rightColumn) {
    if (c.index != MrBlixIndex || !c.guarding) return false;
    return c.facingRight ? leftColumn >= c.cellX + c.cellW : rightColumn <= c.cellX;
}

// Tests shot i after its move; true when it is taken out of flight.
bool shotEnds(EnemyContext& context, Enemy& e, int i) {
    const Projectile& shot = e.shots[static_cast<std::size_t>(i)];
    int top = 0, left = 0;
    if (e.kind == 6) {
        top = (shot.originY + shot.dy + ArcCentre) / 10;
        left = (shot.originX + shot.dx + ArcCentre) / 10;
    } else {
        top = shot.originY / 10;
        left = shot.dx / 10 + shot.originX;
    }
    const int bottom = top + e.shotExtraRows;
    const int right = left + e.shotExtraColumns;

    for (Character& c : context.party.characters) {
        if (untouchable(c) || !anyCornerIn(left, top, right, bottom, c)) continue;
        if (guardBlocks(c, left, right)) {
            if (e.kind == 0) e.sightCooldown = 2;
        } else {
            hitCharacter(c);
        }
        return true;
    }

    // The cells one row up and one column behind the flight stop it.
    const int behind = shot.rightward ? -1 : 1;
    for (int r = top; r <= bottom; ++r)
        for (int col = left; col <= right; ++col)
            if (stopsShot(context.grid.cell(r - 1, col + behind))) return true;

    // A shot that has flown out of the TileGrid, sideways or below, meets nothing any more.
    return left < 0 || left >= context.grid.cols() || top >= context.grid.rows();
}

}  // namespace

int stripFrameCount(const Enemy& e, int strip) {
    if (e.sheet == nullptr || strip < 0 || strip >= e.sheet->animationCount()) return 0;
    return e.sheet->strips[static_cast<std::size_t>(strip)].frameCount();
}

int nextFrameLooping(const Enemy& e, int strip, int frame) {
    const int next = frame + 1;
    return next >= stripFrameCount(e, strip) || next < 0 ? 0 : next;
}

void hitCharacter(Character& c) {
    c.hurt = true;
    c.frame = 0;
    c.pendingSound = 0;
}

void moveShots(EnemyContext& context, Enemy& e) {
    int i = 0;
    while (i < e.shotCount) {
        Projectile& shot = e.shots[static_cast<std::size_t>(i)];
        if (e.kind == 6)
            ballisticStep(shot);
        else
            straightStep(shot);
        // A removed shot's place is taken by the next one, which is moved and tested in its turn.
        if (shotEnds(context, e, i))
            e.removeShot(i);
        else
            ++i;
    }
}

bool touchCharacters(EnemyContext& context, Enemy& e) {
    const int left = column(e);
    for (Character& c : context.party.characters) {
        if (untouchable(c) || c.steering || feetRow(c) != feetRow(e)) continue;
        const bool touching = (e.x <= c.cellX && c.cellX <= e.x + e.width) ||
                              (left <= c.cellX + c.cellW + 1 && c.cellX + c.cellW + 1 <= left + e.width);
        if (!touching) continue;
        const bool faced = c.facingRight ? left == c.cellX + c.cellW + 1 : c.cellX == left + e.width;
        if (c.index == MrBlixIndex && c.guarding && faced) {
            e.x += e.facingRight ? -0.6 : 0.6;
            e.facingRight = !e.facingRight;
            e.animation = e.kind == 4 ? reversedDirOf(e) : dirOf(e);
            return true;
        }
        hitCharacter(c);
    }
    return false;
}

bool seesCharacter(const Party& party, const Enemy& e) {
    if (e.sightCooldown > 0) return false;
    for (const Character& c : party.characters) {
        if (c.dead || std::abs(feetRow(c) - feetRow(e)) >= SightRows) continue;
        const int gap = e.facingRight ? c.cellX - column(e) - e.width : column(e) - c.cellX - c.cellW;
        if (gap > 0 && gap < SightColumns) return true;
    }
    return false;
}

void launchStraightShot(Enemy& e) {
    const int dir = dirOf(e);
    int dx = 0, originY = 0;
    switch (e.kind) {
        case 0:
            dx = dir * (e.width + 2) * 10 - 19;
            originY = static_cast<int>((e.y + 2.4) * 10);
            break;
        case 1:
        case 2:
            dx = dir * (e.width + 2) * 10 - 19;
            originY = static_cast<int>((e.y + 3.4) * 10);
            break;
        case 3:
            dx = dir * (e.width + 1) * 10;
            originY = static_cast<int>(e.y * 10);
            break;
        case 4:
            dx = dir * 130 - 50;
            originY = static_cast<int>(e.y * 10) + 40;
            break;
        default:
            return;
    }
    Projectile* shot = e.launchShot();
    if (shot == nullptr) return;
    shot->dx = dx;
    shot->dy = 0;
    shot->originY = originY;
    shot->originX = column(e);
    shot->rightward = e.facingRight;
}

bool boxOnScreen(int sx, int sy, int w, int h, int right, int bottom) {
    return cornersInRect(sx, sy, w, h, ClipRect{0, 0, right, bottom}) > 0;
}

}  // namespace blixes
