// The Blixes: the game's entry point on the real machine.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "game/Game.h"
#include "game/GameWindow.h"
#include "platform/Backends.h"
#include "platform/Files.h"

int main() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The game runs from the folder that holds res/; started elsewhere, it goes to its own folder.
    if (!fs::is_directory("res", error) && fs::is_directory(blixes::executableFolder() / "res", error))
        fs::current_path(blixes::executableFolder(), error);
    try {
        auto platform = blixes::createSdlPlatform();
        blixes::Game game(*platform);
        return blixes::runGame(game);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The Blixes: %s\n", e.what());
        return 1;
    }
}
