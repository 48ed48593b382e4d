#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/Abilities.h"
#include "characters/Character.h"
#include "characters/KeyboardState.h"
#include "characters/Movement.h"
#include "data/Settings.h"
#include "drawing/FramePainter.h"
#include "drawing/SpriteSheet.h"
#include "game/DialogRequests.h"
#include "game/DisplayRecords.h"
#include "game/Fonts.h"
#include "game/LaunchPictures.h"
#include "game/MainMenuState.h"
#include "game/PasswordTable.h"
#include "game/ShellFlags.h"
#include "game/TickState.h"
#include "game/screens/Credits.h"
#include "platform/CodePage.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "render/InterfaceBar.h"
#include "render/KeyHintBar.h"
#include "scripts/ScriptState.h"
#include "sound/SoundSystem.h"
#include "world/CameraView.h"
#include "world/KeypadState.h"
#include "world/Stage.h"
#include "world/stages/LoaderTables.h"
#include <optional>

namespace blixes {

#ifdef BLIXES_HEBREW
inline constexpr bool HebrewBuild = true;
#else
inline constexpr bool HebrewBuild = false;
#endif

// Builds a modal dialog's procedure for its template. The dialog closes itself through the
// platform's endModal.
using DialogFactory = std::function<WindowProcedure(int templateId)>;

// The program-wide state of one run of the game: plain records, each owned by the part of
// the game that gives it meaning, gathered here so that one run has one home.
struct Game {
    explicit Game(Platform& p) : platform(p) {}

    Platform& platform;
    Edition edition;
    bool hebrew = HebrewBuild;  // the interface's language, fixed when the program is built
    // The code page of the game's texts: 1255 in the Hebrew build, 1252 otherwise.
    CodePage codePage() const { return hebrew ? CodePage::Hebrew1255 : CodePage::Western1252; }
    ShellFlags shell;
    Settings settings;
    DisplayRecords display;
    TickState tick;
    DialogRequests dialogs;
    GameRandom random;
    Fonts fonts;
    MainMenuState menu;
    LaunchPictures pictures;
    Picture borderPicture;       // the corners of every dialog's border, from "frames"
    FramePainter dialogFrame;    // draws the dialogs' borders; never closed
    std::array<SpriteSheet, 3> characterSheets;
    Party party;
    std::vector<SpriteSheet> enemyKinds;  // one per kind of res/enemies/Enemies.emy, loaded on first use
    Surface backBuffer;          // a frame is composed in its top-left 800 x 500
    InterfaceBar interfaceBar;
    Surface brickBackdrop;       // behind the text screens
    std::array<KeyHint, 4> keyHints{};
    CreditsState credits;        // the closing credits, once the ending's O.K has started them
    bool hudRedrawRequested = false;  // the InterfaceBar is redrawn whole at the next frame
    bool switchInProgress = false;    // control is passing to another Character
    KeyboardState keyboard;
    MovementCounters movement;
    AbilityState abilities;
    ScriptState scripts;
    KeypadState keypad;
    SoundSystem sound;
    int restartCount = 0;  // restarts of the loaded Stage; the fail voices count them
    std::optional<Stage> stage;  // the loaded Stage, if any
    CameraView camera;           // the StagePicture pixel at the view's top-left corner
    std::array<DigitRow, 3> digitSequences{};  // the keypads' codes; a Stage without codes keeps the last ones
    PasswordTable passwords{};
    int passwordIndex = 0;
    int stageNumber = 0;  // -1 once the main menu has been set up
    std::vector<std::string> videoPlayerArguments;
    // A headless run's request to skip the splash and start this Stage once the program has started.
    std::optional<int> startStage;
    // The dialogs the game can open, by template number.
    std::map<int, DialogFactory> dialogFactories;
};

}  // namespace blixes
