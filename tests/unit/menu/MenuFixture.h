#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/GameWindow.h"
#include "platform/headless/HeadlessPlatform.h"

namespace blixes::test {

// The game in the main menu, in-process on the headless backend: the window's procedure is the game's own, except
// that the start-up is not run and a destroy is only counted (the shut-down would write the settings file).
struct MenuFixture {
    HeadlessPlatform platform{HeadlessOptions{}};
    Game game{platform};
    GameWindow window{game};
    int destroys = 0;
    std::vector<int> opened;  // the templates of the dialogs opened, in order
    // What each stand-in dialog does when it is created, before it closes.
    std::function<void(int templateId)> insideDialog;

    MenuFixture() {
        platform.createMainWindow("The Blixes", 800, 600, [this](const Message& m) -> std::int64_t {
            if (m.type == MessageType::Create) return 0;
            if (m.type == MessageType::Destroy) {
                ++destroys;
                return 0;
            }
            return window.handle(m);
        });
        game.passwords = makePasswordTable(game.edition);
        game.videoPlayerArguments = {"child", "ixpnena", "jtppvji"};
        game.backBuffer = Surface(1000, 800);
        game.shell.splashShowing = false;
        game.shell.screenOwned = true;
        game.stageNumber = -1;
        for (const DialogInfo& info : DialogTable)
            registerStandIn(info.templateId);
    }

    // A dialog that notes its opening, runs insideDialog and closes at once as every dialog closes.
    void registerStandIn(int templateId) {
        game.dialogFactories[templateId] = [this](int id) -> WindowProcedure {
            return [this, id](const Message& m) -> std::int64_t {
                if (m.type != MessageType::Create) return 0;
                opened.push_back(id);
                if (insideDialog) insideDialog(id);
                game.dialogs.clearLatches();
                game.shell.gamePaused = false;
                game.shell.screenOwned = true;
                game.menu.menuKeyArmed = true;
                platform.endModal(0);
                return 0;
            };
        };
    }

    // A press and its release, as the window receives them.
    void press(int key) {
        keyDown(key);
        keyUp(key);
    }
    std::int64_t keyDown(int key) { return platform.sendMessage(Message{MessageType::KeyDown, key, 1}); }
    std::int64_t keyUp(int key) { return platform.sendMessage(Message{MessageType::KeyUp, key, 1}); }
    void type(const std::string& letters) {
        for (char c : letters)
            press(c);  // the virtual-key code of a capital letter is its character code
    }
    void paint() { platform.sendMessage(Message{MessageType::Paint, 0, 0}); }

    std::vector<std::string> programsStarted() const {
        std::vector<std::string> names;
        for (const auto& s : platform.record().started)
            names.push_back(std::filesystem::path(s.program).filename());
        return names;
    }
};

}  // namespace blixes::test
