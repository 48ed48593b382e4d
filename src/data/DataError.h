#pragma once

#include <string>
#include <string_view>

namespace blixes {

// The families of data files, each with its own message box when a file is refused.
enum class DataFileKind {
    Picture,       // a .thd picture
    Bitmap,        // a .bmp background
    BorderFrames,  // res/frames
    Definition,    // res/Entities.vnt and the .ety files
    EnemyList,     // res/enemies/Enemies.emy
    Stage,         // a Stage's background file StageNN.bgd and its stage file StageNN.vnt
};

// What the game does once the player has dismissed the message of a refused file.
enum class AfterRefusal {
    ShutDown,    // run the main window's destroy handling
    ExitAtOnce,  // end the program with exit code 1 (the window is still being created)
    GoOn,        // carry on without the file
};

// The message box the game shows for a refused file.
struct RefusalMessage {
    std::string text;
    std::string caption;
    bool errorIcon = false;
    bool ownedByMainWindow = false;
};

// Why a data file was refused: it could not be opened (missing), or its bytes are wrong.
struct DataError {
    std::string path;
    bool missing = false;
    // The fault in full: the file, the byte offset, what was asked and what was there.
    std::string detail;
    RefusalMessage message;
    AfterRefusal after = AfterRefusal::ShutDown;
};

DataError missingFileError(DataFileKind kind, std::string_view path, std::string detail = {});
// A file that opened but holds the wrong bytes. Except for a bitmap, whose message never varies,
// the message shows the detail so that the player can tell which file is broken and how.
DataError corruptFileError(DataFileKind kind, std::string_view path, std::string detail);

}  // namespace blixes
