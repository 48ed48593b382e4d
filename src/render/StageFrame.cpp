/*
 * Composes one picture of the game in the back buffer and copies it to the window. drawFrame
 * starts from the Stage's picture at the camera and adds layers from back to front, so the order
 * of its calls decides what covers what. FrameScene carries the shared state; besides reading it,
 * the helpers move the shot Machine, set frames of the display Machines and clear
 * hudRedrawRequested. The InterfaceBar goes straight to the window below the view and is redrawn
 * only when asked for or while a portrait is animating.
 */
#include "render/StageFrame.h"

#include "drawing/ColourFade.h"
#include "render/CharacterDrawing.h"
#include "render/ForegroundRegions.h"

namespace blixes {
namespace {

constexpr int ViewWidth = 800;
constexpr int ViewHeight = 500;

bool propDrawnPerFrame(const FrameScene& scene, int i) {
    const Stage& s = scene.stage;
    // In Stage 3 props other than 0, 2 and 6 are left out until Zureva is working; in Stage 12
    // only prop 5 is left out.
    if (s.number == 3) return i == 0 || i == 2 || i == 6 || scene.party[ZurevaIndex].working;
    if (s.number == 12) return i != 5;
    return true;
}

bool ladderDrawnPerFrame(int stage, const LadderObject& l) {
    if (l.kind == LadderObject::TravellingKind) return true;
    switch (stage) {
        case 3: return l.index == 7;
        case 5: return l.index == 1;
        case 8: return l.index == 4 || l.index == 5;
        case 10: return l.index == 3;
        default: return false;
    }
}

void drawMachines(FrameScene& scene, Surface& bb) {
    Stage& s = scene.stage;
    const bool layered = s.number == 20 && scene.layeredDisplay.on;
    for (Machine& m : s.machines) {
        // Machine 5 stands for the whole list of values, drawn in list order. A value below 100 is
        // a frame of Machine 5 itself, one from 100 up a frame of Machine 6: 42 is frame 42 of
        // Machine 5, 103 is frame 3 of Machine 6. With no values Machine 5 is not drawn.
        if (layered && m.index == 5) {
            Machine* tens = s.machine(6);
            for (int v : scene.layeredDisplay.values) {
                if (v < 100) {
                    m.frame = v;
                    m.draw(bb, scene.camera, ViewRect);
                } else if (tens) {
                    tens->hidden = false;
                    tens->frame = v - 100;
                    tens->draw(bb, scene.camera, ViewRect);
                }
            }
            continue;
        }
        m.draw(bb, scene.camera, ViewRect);
    }
}

// Each Machine shot is drawn by moving one Machine to it and drawing that.
void drawMachineShots(FrameScene& scene, Surface& bb) {
    Stage& s = scene.stage;
    Machine* stamp = s.machine(s.number == 13 ? 43 : 6);
    if (!stamp) return;
    for (const Projectile& shot : s.machineShots) {
        const int px = shot.originX + shot.dx;
        const int py = shot.originY + shot.dy;
        stamp->hidden = false;
        // In Stage 13 the place splits into cells and a remainder: px 437 gives x 43 and offsetX
        // 7.
        stamp->offsetX = px % 10;
        stamp->offsetY = py % 10;
        stamp->x = s.number == 13 ? px / 10 : px;
        stamp->y = s.number == 13 ? py / 10 : py;
        stamp->draw(bb, scene.camera, ViewRect);
        stamp->hidden = true;
    }
}

// Stages 10 and 11: an arrow points down at the exit lift.
void drawExitArrow(FrameScene& scene, Surface& bb) {
    const Stage& s = scene.stage;
    if ((s.number != 10 && s.number != 11) || s.movers.empty()) return;
    const int x = s.movers[0].x * 10 - scene.camera.x;
    const int y = s.movers[0].y * 10 - scene.camera.y;
    // One point by the arrow's tip decides: when it is outside the view the whole arrow is left
    // out.
    if (x - 5 < 0 || x - 5 > ViewWidth || y + 12 < 0 || y + 12 > ViewHeight) return;
    const Point arrow[] = {{x - 3, y + 12}, {x - 8, y + 7}, {x - 4, y + 7}, {x - 4, y + 2},
                           {x - 2, y + 2},  {x - 2, y + 7}, {x + 2, y + 7}};
    // Drawn white with a black outline, to stand out against the lift.
    bb.polygon(arrow, Colour::rgb(255, 255, 255), Colour{0});
}

void drawPerFrameExit(FrameScene& scene, Surface& bb) {
    const Stage& s = scene.stage;
    if (s.number != 3 && s.number != 5 && s.number != 8 && s.number != 9) return;
    const int x = s.exit.left * 10 - scene.camera.x;
    const int y = s.exit.top * 10 - scene.camera.y;
    if (cornersInRect(x, y, 100, 120, ViewRect) != 0) s.exit.painter.drawPicture(bb, s.exit.picture, x, y);
}

void drawCharacters(FrameScene& scene, Surface& bb) {
    for (int i : characterDrawOrder(scene.party.currentCharacter)) {
        Character& c = scene.party[i];
        // Mr Blix's surfing rows show Little Blix riding on him.
        if (i == LittleBlixIndex && c.ridingSurf) continue;
        drawCharacter(bb, c, scene.camera, ViewRect);
    }
}

void drawInterfaceBarRequests(FrameScene& scene, Surface& window) {
    InterfaceBar::SlotView view{scene.party.currentCharacter, scene.stage.number, &scene.keyboard};
    if (scene.hudRedrawRequested) {
        scene.interfaceBar.drawPortraitsAndSlots(scene.barPictures, scene.party, view, false, window);
        scene.hudRedrawRequested = false;
        return;
    }
    // One portrait with a frame from 0 to 9 is enough; the call redraws all three, so the loop
    // ends there.
    for (int i = 0; i < 3; ++i) {
        const int f = scene.party[i].portraitFrame;
        if (f >= 0 && f <= 9) {
            scene.interfaceBar.drawPortraitsAndSlots(scene.barPictures, scene.party, view, true, window);
            scene.hudRedrawRequested = false;
            return;
        }
    }
}

// The note is shown over a dimmed view.
void showNote(FrameScene& scene, Surface& bb) {
    const int n = scene.shownNote;
    if (n >= static_cast<int>(scene.stage.props.size())) return;
    // The fade reads and writes the back buffer. It does not build up, since drawFrame repaints
    // the view from the Stage's picture each time.
    colourFade(bb, bb, FadeRequest{0, 0, ViewWidth, ViewHeight, 3, false, 0, false, true});
    Prop& note = scene.stage.props[static_cast<std::size_t>(n)];
    note.frame = 1;
    note.draw(bb, scene.camera, ViewRect);
    // Back to frame 0, which the prop pass of the next drawFrame uses.
    note.frame = 0;
}

}  // namespace

void drawFrame(FrameScene& scene, Surface& window) {
    Stage& s = scene.stage;
    Surface& bb = scene.backBuffer;
    const CameraView camera = scene.camera;
    bb.blit(0, 0, ViewWidth, ViewHeight, s.picture, camera.x, camera.y);
    for (int i = 0; i < static_cast<int>(s.props.size()); ++i)
        if (propDrawnPerFrame(scene, i)) s.props[static_cast<std::size_t>(i)].draw(bb, camera, ViewRect);
    for (const LadderObject& l : s.ladders)
        if (ladderDrawnPerFrame(s.number, l)) l.draw(bb, camera, ViewRect);
    for (const Block& b : s.blocks) b.draw(bb, camera, ViewRect);
    drawMachines(scene, bb);
    drawMachineShots(scene, bb);
    for (Mover& m : s.movers) m.draw(s.grid, bb, camera, s.number, ViewRect);
    drawExitArrow(scene, bb);
    for (int i = 0; i < s.itemCount && i < static_cast<int>(s.items.size()); ++i)
        s.items[static_cast<std::size_t>(i)]->draw(bb, camera);
    drawPerFrameExit(scene, bb);
    drawCharacters(scene, bb);
    // Has to follow the Characters, since it puts scenery back over them; enemies come later and
    // so are not covered by it.
    coverForegroundRegions(bb, s, scene.party, camera);
    if (scene.drawEnemies) scene.drawEnemies(bb, camera, ViewRect);
    if (scene.keyHintsShown && scene.keyHints && scene.keyHintFont) drawKeyHints(bb, *scene.keyHintFont, *scene.keyHints);
    drawInterfaceBarRequests(scene, window);
    if (scene.shownNote >= 0) showNote(scene, bb);
    // Only rows 0 to 499 are copied, which leaves the InterfaceBar from row 500 on as drawn.
    window.blit(0, 0, ViewWidth, ViewHeight, bb, 0, 0);
}

}  // namespace blixes
