#pragma once

#include <cstdint>

#include "game/Game.h"
#include "platform/Message.h"

namespace blixes {

// The main window's procedure: start-up, shut-down, focus changes, and the routing of
// paint, key, command and timer messages.
class GameWindow {
public:
    static constexpr int TimerId = 0;
    static constexpr int TimerPeriodMs = 50;
    static constexpr int StartCommand = 1001;
    static constexpr int QuitCommand = 1002;

    explicit GameWindow(Game& game) : game_(game) {}

    std::int64_t handle(const Message& message);

private:
    void startUp();
    void shutDown();
    void focusGained();
    void focusLost();
    void paint();
    void paintSplash();
    void createSurfaces();
    bool loadCharacters();
    bool loadEnemyList();
    void startStageAtOnce(int stage);
    std::int64_t keyDown(const Message& message);
    std::int64_t keyUp(const Message& message);
    void command(std::int64_t id);
    void missingFile(const std::string& path);

    Game& game_;
};

// Runs the game on a platform from window creation to the end of the message loop.
int runGame(Game& game);

}  // namespace blixes
