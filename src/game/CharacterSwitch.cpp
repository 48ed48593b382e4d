#include "game/CharacterSwitch.h"

#include <optional>

#include "game/GameFrame.h"
#include "game/GameWindow.h"
#include "render/StageSnapshot.h"

namespace blixes {
namespace {

// A slide of 300 pixels takes 30 steps and so sleeps at least 150 ms.
constexpr int PanStep = 10;
constexpr int PanWaitMs = 5;
constexpr int ViewWidth = 800;
constexpr int ViewHeight = 500;

bool anyChangeKeyDown(Game& game) {
    const auto& keys = game.settings.keyBindings;
    return game.platform.keyDown(keys[Settings::ChangeLeft]) || game.platform.keyDown(keys[Settings::ChangeRight]);
}

// The pan in one direction. Returns false when a change key cut it short (the switch it asked for has run).
class Pan {
public:
    explicit Pan(Game& game) : game_(game), changeHeld_(anyChangeKeyDown(game)) {}

    bool panned() const { return snapshot_.has_value(); }

    // Slides `camera` toward `target` in 10-pixel steps; renewHeld renews the held-key note after every step.
    bool slide(int& camera, int target, bool renewHeld) {
        // From 100 to 125 the loop passes 110, 120 and 130, and the assignment after it brings the
        // Camera back to 125.
        const int step = target > camera ? PanStep : -PanStep;
        if (camera == target) return true;
        if (!snapshot_) snapshot_ = composeStageSnapshot(*game_.stage, game_.party, game_.party.currentCharacter, enemyDrawing(game_));
        while (step > 0 ? camera < target : camera > target) {
            camera += step;
            Platform& p = game_.platform;
            p.windowSurface().blit(0, 0, ViewWidth, ViewHeight, *snapshot_, game_.camera.x, game_.camera.y);
            p.present();
            p.sleep(PanWaitMs);
            serviceMusic(game_);
            if (!changeHeld_ && abortedByKey()) return false;
            if (renewHeld) changeHeld_ = anyChangeKeyDown(game_);
        }
        // A Camera half a step off lands on the Character's own position.
        camera = target;
        return true;
    }

private:
    // The left key wins when both are down. The timer is started before the nested switch because
    // switchCharacter returns without starting it when all three are dead.
    bool abortedByKey() {
        const auto& keys = game_.settings.keyBindings;
        Platform& p = game_.platform;
        const bool left = p.keyDown(keys[Settings::ChangeLeft]);
        const bool right = !left && p.keyDown(keys[Settings::ChangeRight]);
        if (!left && !right) return false;
        snapshot_.reset();
        p.setTimer(GameWindow::TimerId, GameWindow::TimerPeriodMs);
        switchCharacter(game_, right);
        return true;
    }

    Game& game_;
    // While true, no key can cut the slide short; otherwise the press that began the switch would
    // cut short its own pan. The horizontal slide keeps the first reading, the vertical one renews
    // it.
    bool changeHeld_;
    std::optional<Surface> snapshot_;
};

}  // namespace

void switchCharacter(Game& game, bool forward) {
    Party& party = game.party;
    if (party[0].dead && party[1].dead && party[2].dead) {
        game.dialogs.request(DialogKind::StageLost) = true;
        game.hudRedrawRequested = true;
        drawGameFrame(game);
        return;
    }
    // Three steps visit every Character the stepping can reach. When none of them can take control (Little Blix
    // riding on a Mr Blix who has just died, with Zureva dead), control stays where it was: with a dead current
    // Character it is lost until the next switch.
    const int from = party.currentCharacter;
    int next = from;
    bool found = false;
    for (int step = 0; step < 3 && !found; ++step) {
        next = (next + (forward ? 1 : 2)) % 3;
        // Little Blix riding on Mr Blix cannot be taken over.
        if (next == LittleBlixIndex && party[MrBlixIndex].ridingSurf) next = MrBlixIndex;
        found = !party[next].dead;
    }
    if (!found) return;
    game.switchInProgress = true;
    party.currentCharacter = next;
    cameraPan(game);
    game.sound.selectionVoice(party.currentCharacter);
    game.hudRedrawRequested = true;
}

void cameraPan(Game& game) {
    if (!game.stage) return;
    Platform& p = game.platform;
    p.killTimer(GameWindow::TimerId);
    Character& c = game.party[game.party.currentCharacter];
    CameraView& camera = game.camera;
    Pan pan(game);

    // A cell is 10 pixels: cellX 30 with camera.x 100 gives 200, within the band that needs no
    // slide, so the Character's stored position is fitted to the Camera instead.
    const int left = c.cellX * 10 - camera.x;
    const int right = (c.cellX + c.cellW) * 10 - camera.x;
    if (left < 190 || right >= 600) {
        if (!pan.slide(camera.x, c.cameraX, false)) return;
    } else {
        c.screenX = c.cellX * 10 - camera.x;
        c.cameraX = camera.x;
    }

    const int top = c.cellY * 10 - camera.y;
    const int bottom = (c.cellY + c.cellH) * 10 - camera.y;
    if (top < 125 || bottom > 375) {
        if (!pan.slide(camera.y, c.cameraY, true)) return;
    } else {
        c.screenY = c.cellY * 10 - camera.y;
        c.cameraY = camera.y;
        const std::vector<Mover>& movers = game.stage->movers;
        if (c.onMover && c.moverIndex >= 0 && c.moverIndex < static_cast<int>(movers.size())) {
            const Mover& lift = movers[static_cast<std::size_t>(c.moverIndex)];
            // On a lift in motion the picture is where the lift's half step has put it.
            if (lift.state == MoverState::Lift) c.screenY -= (5 + 5 * static_cast<int>(lift.halfStep)) * lift.travelDirection;
        }
    }
    game.switchInProgress = false;
    p.setTimer(GameWindow::TimerId, GameWindow::TimerPeriodMs);
}

}  // namespace blixes
