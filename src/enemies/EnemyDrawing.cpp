#include "enemies/EnemyDrawing.h"

#include <algorithm>

namespace blixes {

namespace {

constexpr int LastDyingFrame = 9;

// How each kind plays its death and draws its shots.
struct KindLook {
    int deathDraws;          // calls that show the death animation
    int shotStrip;           // -1: no shots
    bool shotFollowsFacing;  // the shot strip is shotStrip + facingRight
    bool smoothX;            // x is taken to the pixel, not the cell
};

// Kinds 0 to 7.
constexpr KindLook Looks[Enemy::KindCount] = {
    {40, 12, false, false}, {40, 6, false, false}, {40, 6, false, false}, {10, 6, true, false},
    {10, 6, true, true},    {10, -1, false, true}, {40, 6, false, true},  {10, -1, false, true},
};

// The death animation's strip and frame for the draw counter's value.
void showDying(Enemy& e) {
    const int right = e.facingRight ? 1 : 0;
    const int t = e.deathTicks;
    switch (e.kind) {
        case 0:
            e.animation = right + 4 * (e.fellFar ? 1 : 0) + 6;
            e.frame = std::min(t, LastDyingFrame);
            break;
        case 1:
        case 2:
            e.animation = right + 7;
            e.frame = std::min(t, LastDyingFrame);
            break;
        case 3:
            e.animation = right + 4;
            e.frame = std::min(t, LastDyingFrame);
            break;
        case 4:
            e.animation = (1 - right) + 4;
            e.frame = std::min(t, LastDyingFrame);
            break;
        case 5:
        case 7:
            e.animation = (1 - right) + 2;
            e.frame = t;
            break;
        case 6:
            e.animation = (1 - right) + 4;
            e.frame = t < 10 ? t / 2 : 5;
            break;
        default:
            break;
    }
}

const SpriteStrip* stripOf(const Enemy& e, int strip) {
    if (e.sheet == nullptr || strip < 0 || strip >= e.sheet->animationCount()) return nullptr;
    return &e.sheet->strips[static_cast<std::size_t>(strip)];
}

// Draws the body; false when its test rectangle is out of the clip.
bool drawBody(Surface& target, const Enemy& e, bool smoothX, CameraView camera, const std::optional<ClipRect>& clip) {
    const int px = smoothX ? static_cast<int>(e.x * 10) : static_cast<int>(e.x) * 10;
    const int sx = px - camera.x;
    const int sy = static_cast<int>(e.y) * 10 - camera.y;
    if (cornersInRect(sx, sy, e.width * 10, e.height * 10, clip) == 0) return false;
    if (const SpriteStrip* strip = stripOf(e, e.animation)) strip->draw(target, e.frame, sx, sy);
    return true;
}

void drawShots(Surface& target, const Enemy& e, const KindLook& look, CameraView camera,
               const std::optional<ClipRect>& clip) {
    if (look.shotStrip < 0) return;
    const SpriteStrip* strip = stripOf(e, look.shotStrip + (look.shotFollowsFacing && e.facingRight ? 1 : 0));
    for (int i = 0; i < e.shotCount && i < Enemy::MaxShots; ++i) {
        const Projectile& shot = e.shots[static_cast<std::size_t>(i)];
        int sx = 0, sy = 0;
        if (e.kind == 6) {
            sx = shot.originX + shot.dx - camera.x;
            sy = shot.originY + shot.dy - camera.y;
        } else {
            sx = shot.originX * 10 + shot.dx - camera.x;
            sy = shot.originY - camera.y;
        }
        if (e.kind == 0) {
            // The beetle's globs are tested with its body size taken as pixels, and the first one out of the clip
            // ends the drawing of the rest.
            if (cornersInRect(sx, sy, e.width, e.height, clip) == 0) return;
        } else if (cornersInRect(sx, sy, e.shotExtraColumns * 10, e.shotExtraRows * 10, clip) == 0) {
            continue;
        }
        if (strip != nullptr) strip->draw(target, 0, sx, sy);
    }
}

}  // namespace

void drawEnemy(Surface& target, Enemy& e, CameraView camera, const std::optional<ClipRect>& clip) {
    if (e.kind < 0 || e.kind >= Enemy::KindCount) return;
    const KindLook& look = Looks[e.kind];

    bool advanced = false;
    if (e.dead && e.deathTicks < look.deathDraws) {
        ++e.deathTicks;
        showDying(e);
        advanced = true;
    }
    if (e.kind == 3 && !e.hittable) return;
    if ((e.kind == 5 || e.kind == 7) && e.resting) return;

    // The beetle still shows its last dying frame on the call that brings the counter to its limit, and after that
    // nothing at all, its globs included.
    const bool bodyShown = e.deathTicks < look.deathDraws || (e.kind == 0 && advanced);
    if (e.kind == 0) {
        if (!bodyShown || !drawBody(target, e, look.smoothX, camera, clip)) return;
    } else if (bodyShown) {
        drawBody(target, e, look.smoothX, camera, clip);
    }
    drawShots(target, e, look, camera, clip);
}

}  // namespace blixes
