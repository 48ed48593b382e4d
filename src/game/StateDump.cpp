/*
 * Writes the state the game keeps outside the Stage's object lists as one JSON object: shell
 * flags, menu, timers, settings, display modes, dialogs and passwords. The ordered JSON type keeps
 * the keys in the order of the assignments, so moving a line moves its key in the output.
 */
#include "game/StateDump.h"

#include "game/GameTick.h"
#include "platform/CodePage.h"

namespace blixes {

nlohmann::ordered_json dumpDisplayMode(const DisplayMode& mode) {
    // Each inner pair begins with a string, which makes the JSON library read the list as an
    // object and not as an array.
    return {{"bitsPerPel", mode.bitsPerPel},
            {"pelsWidth", mode.pelsWidth},
            {"pelsHeight", mode.pelsHeight},
            {"displayFrequency", mode.displayFrequency},
            {"fields", mode.fields}};
}

nlohmann::ordered_json dumpGameState(const Game& game) {
    nlohmann::ordered_json j;
    const ShellFlags& s = game.shell;
    j["ScreenOwned"] = s.screenOwned;
    j["GamePaused"] = s.gamePaused;
    j["IntroVideoRunning"] = s.introVideoRunning;
    j["StageVideoRunning"] = s.stageVideoRunning;
    j["SplashShowing"] = s.splashShowing;
    j["SplashTicks"] = s.splashTicks;
    j["CreditsTick"] = s.creditsTick;
    j["StageNumber"] = game.stageNumber;
    j["StageComplete"] = game.tick.stageComplete;
    // The three Characters stand in the open exit: the next tick finishes the Stage.
    j["ExitReached"] = exitTestPasses(game);
    j["GameFinished"] = game.tick.gameFinished;
    j["PasswordIndex"] = game.passwordIndex;
    // Converted because JSON text has to be UTF-8; by default the library throws when it
    // serialises a string that is not.
    j["TypedPassword"] = toUtf8(game.menu.typedPassword, game.codePage());
    j["PasswordRejected"] = game.menu.passwordRejected;
    j["PasswordEntry"] = game.menu.passwordEntry;
    j["MenuSelection"] = game.menu.menuSelection;
    j["MenuKeyArmed"] = game.menu.menuKeyArmed;
    j["ShownNote"] = game.tick.shownNote;
    j["StageStartTicks"] = game.tick.stageStartTicks;
    j["KeyHintBarVisible"] = game.tick.keyHintBarVisible;
    j["KeyHintTimer"] = game.tick.keyHintTimer;
    j["RandomSeed"] = game.random.state();

    const Settings& st = game.settings;
    j["Settings"] = {{"KeyBindings", st.keyBindings}, {"RefreshRate", st.refreshRate},
                     {"ColourDepth", st.colourDepth}, {"MusicVolume", st.musicVolume},
                     {"EffectsVolume", st.effectsVolume}, {"MusicOn", st.musicOn},
                     {"EffectsOn", st.effectsOn}};
    // A mode that is not set is written as null, so the key is there either way.
    j["GameMode"] = game.display.gameMode ? dumpDisplayMode(*game.display.gameMode) : nlohmann::ordered_json();
    j["DesktopMode"] =
        game.display.desktopMode ? dumpDisplayMode(*game.display.desktopMode) : nlohmann::ordered_json();

    nlohmann::ordered_json requests, latches;
    for (const DialogInfo& info : DialogTable) {
        // The dialog's kind is its index in both the request and the latch arrays.
        auto i = static_cast<std::size_t>(info.kind);
        // StageComplete gets no entry among the requests, but its latch is still written below.
        if (info.kind != DialogKind::StageComplete) requests[info.requestName] = game.dialogs.requested[i];
        latches[info.latchName] = game.dialogs.latched[i];
    }
    j["dialogRequests"] = requests;
    j["dialogLatches"] = latches;
    // Made an array from the start, so that an empty password list gives [] and not null.
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const PasswordEntry& e : game.passwords)
        table.push_back({{"name", toUtf8(e.name, game.codePage())}, {"stage", e.stage}});
    j["PasswordTable"] = table;
    return j;
}

}  // namespace blixes
