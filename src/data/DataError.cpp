/*
 * Turns a refused file into a DataError. The kind alone selects the message box and what happens
 * after it, while the detail describes the fault. Both factories start from the same table of
 * messages, and the corrupt case then puts its own text in.
 */
#include "data/DataError.h"

#include <filesystem>

namespace blixes {

namespace {

RefusalMessage missingMessage(DataFileKind kind, std::string_view path) {
    std::string p(path);
    switch (kind) {
        case DataFileKind::Picture: return {p, "MissingFile", false, false};
        case DataFileKind::Bitmap:
            return {"Cannot load DIB file", std::filesystem::path(p).filename().string(), false, true};
        case DataFileKind::BorderFrames: return {"Missing The File " + p, "", true, false};
        case DataFileKind::Definition:
        case DataFileKind::Stage: return {"Missing The File " + p, "", true, true};
        case DataFileKind::EnemyList:
            return {"missing Enemies List, should be in res/enemies/Enemies.emy", "", false, true};
    }
    return {p, "", true, true};
}

AfterRefusal afterRefusal(DataFileKind kind) {
    switch (kind) {
        case DataFileKind::Bitmap: return AfterRefusal::GoOn;
        case DataFileKind::BorderFrames: return AfterRefusal::ExitAtOnce;
        default: return AfterRefusal::ShutDown;
    }
}

}  // namespace

DataError missingFileError(DataFileKind kind, std::string_view path, std::string detail) {
    // The detail is optional for callers, so an empty one is replaced by a full sentence.
    if (detail.empty()) detail = std::string(path) + ": the file cannot be opened";
    return {std::string(path), true, std::move(detail), missingMessage(kind, path), afterRefusal(kind)};
}

DataError corruptFileError(DataFileKind kind, std::string_view path, std::string detail) {
    RefusalMessage message = missingMessage(kind, path);
    // Copied here because the return below moves detail away. Caption, icon and owner stay those
    // of the missing-file message.
    if (kind != DataFileKind::Bitmap) message.text = detail;
    return {std::string(path), false, std::move(detail), std::move(message), afterRefusal(kind)};
}

}  // namespace blixes
