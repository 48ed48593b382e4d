/*
 * Draws Characters and the thrown object onto a surface. The animation code picks a row and frame,
 * a place in the world is worked out against the camera, and what misses the clip rectangle is
 * skipped before its strip is drawn. drawCharacter works on the live Character; the still variants
 * choose the row on a copy, so drawing them leaves the Character's own fields alone.
 */
#include "render/CharacterDrawing.h"

#include "characters/AnimationRow.h"

namespace blixes {
namespace {

void drawRow(Surface& target, const Character& c, const WorldAnimation& a, CameraView camera,
             const std::optional<ClipRect>& clip) {
    // screenX is relative to the Character's own cameraX, so that is added back before the drawing
    // camera is taken off.
    const int x = c.screenX + c.cameraX - camera.x;
    const int y = c.screenY + c.cameraY - camera.y;
    if (cornersInRect(x, y, c.cellW * 10 + 20, c.cellH * 10 + 20, clip) == 0) return;
    c.sprites->strips[static_cast<std::size_t>(a.row)].draw(target, a.frame, x, y);
}

}  // namespace

std::array<int, 3> characterDrawOrder(int currentCharacter) {
    switch (currentCharacter) {
        case 1:
            return {2, 0, 1};
        case 2:
            return {1, 0, 2};
        // Character 0, and any other value, lands here with 0 drawn last.
        default:
            return {1, 2, 0};
    }
}

void drawCharacter(Surface& target, Character& c, CameraView camera, const std::optional<ClipRect>& clip) {
    const WorldAnimation a = worldAnimation(c);
    if (a.drawn) drawRow(target, c, a, camera, clip);
    // Called even when the Character itself is not drawn, so an object in flight does not depend
    // on its thrower being shown.
    drawThrownObject(target, c, camera, clip);
}

void drawThrownObject(Surface& target, const Character& c, CameraView camera, const std::optional<ClipRect>& clip) {
    if (c.index != ZurevaIndex || !c.throwing || c.throwTicks < 6 || c.sprites == nullptr) return;
    const int row = c.throwRight ? AnimationRows::ThrownRight : AnimationRows::ThrownLeft;
    if (row >= c.sprites->animationCount()) return;
    const SpriteStrip& strip = c.sprites->strips[static_cast<std::size_t>(row)];
    if (c.throwFrame < 0 || c.throwFrame >= strip.frameCount()) return;
    // The origin is in cells of 10 pixels, throwDx in pixels: origin 12, throwDx 35 and camera 100
    // give 55.
    const int x = c.throwOriginX * 10 + c.throwDx - camera.x;
    const int y = c.throwOriginY * 10 - camera.y;
    if (cornersInRect(x, y, strip.size().width, strip.size().height, clip) == 0) return;
    strip.draw(target, c.throwFrame, x, y);
}

void drawCharacterStill(Surface& target, const Character& c, CameraView camera) {
    if (!c.visible || c.steering || c.inMachine || c.sprites == nullptr) return;
    Character still = c;
    WorldAnimation a = chooseRow(still);
    if (!a.drawn || a.row >= c.sprites->animationCount()) return;
    // A negative frame is shown as frame 0 here, while drawCharacterAt draws nothing for one.
    a.frame = a.frame < 0 ? 0 : a.frame;
    if (a.frame >= c.sprites->strips[static_cast<std::size_t>(a.row)].frameCount()) return;
    drawRow(target, still, a, camera, std::nullopt);
}

void drawCharacterAt(Surface& target, const Character& c, int x, int y) {
    if (c.sprites == nullptr) return;
    Character still = c;
    const WorldAnimation a = chooseRow(still);
    if (!a.drawn || a.row < 0 || a.row >= c.sprites->animationCount()) return;
    const SpriteStrip& strip = c.sprites->strips[static_cast<std::size_t>(a.row)];
    if (a.frame < 0 || a.frame >= strip.frameCount()) return;
    strip.draw(target, a.frame, x, y);
}

}  // namespace blixes
