#pragma once

#include <array>
#include <functional>

#include "characters/Character.h"
#include "characters/KeyboardState.h"
#include "platform/Surface.h"
#include "platform/Text.h"
#include "render/InterfaceBar.h"
#include "render/KeyHintBar.h"
#include "world/CameraView.h"
#include "world/LayeredDisplay.h"
#include "world/Stage.h"

namespace blixes {

// Everything a frame of play is composed from, gathered by the game for one drawing.
struct FrameScene {
    Stage& stage;
    Party& party;
    CameraView camera;
    Surface& backBuffer;
    InterfaceBar& interfaceBar;
    InterfaceBarPictures barPictures;
    const KeyboardState& keyboard;
    const LayeredDisplay& layeredDisplay;
    // The key hints, drawn while the KeyHintBar is shown.
    bool keyHintsShown = false;
    const std::array<KeyHint, 4>* keyHints = nullptr;
    const Font* keyHintFont = nullptr;
    int& shownNote;             // the Prop shown full-screen as a note, -1 none
    bool& hudRedrawRequested;  // the InterfaceBar is redrawn whole at the next frame
    // The Enemies' drawing into the BackBuffer, in its place among the objects.
    std::function<void(Surface& target, CameraView camera, const ClipRect& clip)> drawEnemies;
};

// Composes the frame in the BackBuffer and copies the 800 x 500 view to the window.
void drawFrame(FrameScene& scene, Surface& window);

}  // namespace blixes
