/*
 * Turns one data file into JSON. inspectFile picks a reader from the file's name or extension,
 * valueOrThrow turns a failed read into an exception, and the helpers in the unnamed namespace
 * shape the records that were read. Stage files and saved games share the helpers for objects,
 * exits, character places and ladders, with a flag for whether names are shown. The ordered JSON
 * type keeps keys in the order they are added, so the sequence of statements here is the sequence
 * in the output. Where "bytesAfter" appears, it counts the bytes left over once the known content
 * had been read.
 */
#include "inspect/Inspect.h"

#include <stdexcept>

#include "data/Bitmap.h"
#include "data/BorderFrames.h"
#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "data/FileBytes.h"
#include "data/Picture.h"
#include "data/SavedGameFile.h"
#include "data/Settings.h"
#include "data/StageFile.h"
#include "drawing/SpriteStrip.h"

namespace blixes {
namespace {

// Bridges the readers' Result and the exceptions used here: on failure the error's detail text
// becomes the exception's message. The Result is taken by value so that the decoded file can be
// moved out of it instead of copied.
template <typename T>
T valueOrThrow(Result<T> r) {
    if (!r) throw std::runtime_error(r.error().detail);
    return std::move(r).value();
}

nlohmann::ordered_json pointsOf(const std::vector<PicturePoint>& points) {
    // Starting from array() matters for a frame without points, because a default-constructed
    // value would be written as null instead of []. A point at (4, 7) with colour 255 becomes [4,
    // 7, 255].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PicturePoint& p : points) list.push_back({p.x, p.y, p.colour});
    return list;
}

// The point counts are given either way; withPoints adds every point of every frame, which can
// make the output very long. The frame size is worked out once for the whole Picture, not for each
// frame.
nlohmann::ordered_json pictureJson(const Picture& p, bool withPoints) {
    nlohmann::ordered_json j;
    j["format"] = "thd";
    j["skippedHeader"] = p.skippedHeader;
    j["frameCount"] = p.frameCount();
    FrameSize size = frameSizeOf(p);
    j["frameSize"] = {{"width", size.width}, {"height", size.height}, {"originX", size.originX},
                      {"originY", size.originY}};
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const PictureFrame& f : p.frames) {
        nlohmann::ordered_json frame{{"pointCount", f.points.size()}};
        if (withPoints) frame["points"] = pointsOf(f.points);
        frames.push_back(frame);
    }
    j["frames"] = frames;
    // Without a trailer the key is left out, so its absence is not mistaken for a value.
    if (p.trailer) j["trailer"] = *p.trailer;
    j["bytesAfter"] = p.unread.size();
    return j;
}

// The help and credits files: records of a 32-bit length and that many bytes.
nlohmann::ordered_json textRecords(const std::filesystem::path& path) {
    const auto bytes = valueOrThrow(readFileBytes(path, DataFileKind::Definition));
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    std::size_t at = 0;
    // A record needs four bytes for its length, so one to three bytes at the end stop the loop and
    // are counted in "bytesAfter".
    while (at + 4 <= bytes.size()) {
        // The length is stored lowest byte first: 05 01 00 00 is 5 + 256 = 261. The top byte is
        // cast before its shift because a value of 128 or more would otherwise be shifted into the
        // sign bit of an int.
        std::uint32_t n = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                          (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
        at += 4;
        // Comparing with the bytes left, not adding n to the position, cannot overflow, since at
        // is at most the file's size here. In a 10-byte file whose first length is 7, at is 4 and
        // 6 bytes are left, so this throws and names byte 0, the start of the record.
        if (n > bytes.size() - at)
            throw std::runtime_error(path.string() + ": a record at byte " + std::to_string(at - 4) + " claims " +
                                     std::to_string(n) + " bytes, " + std::to_string(bytes.size() - at) + " are left");
        std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        // Shown byte for byte: characters above 127 as \u escapes of their code page value.
        std::string shown;
        for (unsigned char c : text) shown += c < 128 ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c);
        records.push_back(shown);
        at += n;
    }
    return {{"format", "text records"}, {"records", records}, {"bytesAfter", bytes.size() - at}};
}

using Json = nlohmann::ordered_json;

// ObjectRecord's last field means different things in different lists, so the caller names its
// key: "kind" in a stage file, but "frame" for the blocks and "last" for the machines of a saved
// game. Saved games pass named as false.
Json objectJson(const ObjectRecord& r, const char* lastValue, bool named) {
    Json j;
    if (named) j["name"] = r.name;
    j["x1"] = r.x1;
    j["y1"] = r.y1;
    j["x2"] = r.x2;
    j["y2"] = r.y2;
    j[lastValue] = r.kind;
    return j;
}

// Applies the given function to each record in list order, so a position in the JSON array is the
// record's index. An empty list gives [].
template <typename List, typename F>
Json listJson(const List& list, F&& one) {
    Json out = Json::array();
    for (const auto& o : list) out.push_back(one(o));
    return out;
}

Json exitJson(const StageExitRecord& r, bool named) {
    Json j;
    if (named) j["name"] = r.name;
    j["left"] = r.left;
    j["top"] = r.top;
    j["right"] = r.right;
    j["bottom"] = r.bottom;
    j["unused"] = r.unused;
    return j;
}

// Used for a stage file's characters and, with "dead" added afterwards, for those of a saved game.
Json placeJson(const CharacterPlaceRecord& r, bool named) {
    Json j;
    if (named) j["name"] = r.name;
    j["x"] = r.x;
    j["y"] = r.y;
    j["width"] = r.width;
    j["height"] = r.height;
    j["unused"] = r.unused;
    return j;
}

Json ladderJson(const LadderRecord& r, bool named) {
    Json j;
    if (named) j["name"] = r.name;
    j["x1"] = r.x1;
    j["y1"] = r.y1;
    j["x2"] = r.x2;
    j["y2"] = r.y2;
    j["unused"] = r.unused;
    j["kind"] = r.kind;
    // The bounds are shown just for the kinds that store them; for other kinds the keys are
    // missing instead of holding numbers that were not in the file.
    if (LadderRecord::storesTravelBounds(r.kind)) {
        j["low"] = r.low;
        j["high"] = r.high;
    }
    return j;
}

// A stage file with every record, each list in index order.
Json stageFileJson(const StageFile& f) {
    Json j{{"format", "stage file"}, {"cols", f.cols}, {"rows", f.rows}};
    j["gridRects"] = listJson(f.gridRects, [](const GridRectRecord& r) {
        return Json{{"x1", r.x1}, {"y1", r.y1}, {"x2", r.x2}, {"y2", r.y2}, {"code", r.code}};
    });
    j["props"] = listJson(f.props, [](const ObjectRecord& r) { return objectJson(r, "kind", true); });
    j["blocks"] = listJson(f.blocks, [](const ObjectRecord& r) { return objectJson(r, "kind", true); });
    j["movers"] = listJson(f.movers, [](const MoverRecord& r) {
        Json m{{"name", r.name}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}, {"kind", r.kind}};
        // The same rule as for ladders, but decided by the Mover's own kinds.
        if (MoverRecord::storesTravelBounds(r.kind)) {
            m["low"] = r.low;
            m["high"] = r.high;
        }
        return m;
    });
    j["markerPicture"] = f.markerPictureName;
    j["markers"] = listJson(f.markers, [](const MarkerRecord& r) {
        return Json{{"x1", r.x1}, {"y1", r.y1}, {"x2", r.x2}, {"y2", r.y2}};
    });
    j["exit"] = exitJson(f.exit, true);
    j["characters"] = listJson(f.characters, [](const CharacterPlaceRecord& r) { return placeJson(r, true); });
    j["enemies"] = listJson(f.enemies, [](const EnemyRecord& r) {
        return Json{{"x1", r.x1},     {"y1", r.y1},
                    {"x2", r.x2},     {"y2", r.y2},
                    {"kind", r.kind}, {"leftOffset", r.leftOffset},
                    {"rightOffset", r.rightOffset}};
    });
    j["machines"] = listJson(f.machines, [](const ObjectRecord& r) { return objectJson(r, "kind", true); });
    j["ladders"] = listJson(f.ladders, [](const LadderRecord& r) { return ladderJson(r, true); });
    j["items"] = listJson(f.items, [](const ItemRecord& r) {
        return Json{{"name", r.name}, {"x1", r.x1}, {"y1", r.y1}, {"x2", r.x2}, {"y2", r.y2}};
    });
    j["bytesAfter"] = f.unread.size();
    return j;
}

// A saved game: the TileGrid row by row, then every record, each list in index order. Its names are not used and
// are left out.
Json savedGameJson(const SavedGame& s) {
    Json j{{"format", "saved game"}, {"cols", s.cols}, {"rows", s.rows}};
    Json rows = Json::array();
    for (std::size_t row = 0; row < static_cast<std::size_t>(s.rows); ++row) {
        // The cells lie in one flat list, row after row, so a row starts at row * cols: with 80
        // columns, row 2 is cells 160 to 239. This relies on the reader having filled rows * cols
        // cells; nothing is checked here.
        const auto first = s.cells.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(s.cols));
        rows.push_back(std::vector<std::int32_t>(first, first + s.cols));
    }
    j["cells"] = rows;
    j["props"] = listJson(s.props, [](const ObjectRecord& r) { return objectJson(r, "kind", false); });
    j["blocks"] = listJson(s.blocks, [](const ObjectRecord& r) { return objectJson(r, "frame", false); });
    j["movers"] = listJson(s.movers, [](const SavedMoverRecord& r) {
        Json m{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}, {"state", r.state}};
        // A saved Mover carries a state in place of a kind, and that state decides whether bounds
        // follow.
        if (SavedMoverRecord::storesTravelBounds(r.state)) {
            m["low"] = r.low;
            m["high"] = r.high;
        }
        return m;
    });
    j["markerCount"] = s.markerCount;
    j["exit"] = exitJson(s.exit, false);
    j["characters"] = listJson(s.characters, [](const SavedCharacterRecord& r) {
        Json c = placeJson(r.place, false);
        c["dead"] = r.dead;
        return c;
    });
    j["enemies"] = listJson(s.enemies, [](const SavedEnemyRecord& r) {
        return Json{{"x1", r.x1},     {"y1", r.y1},
                    {"x2", r.x2},     {"y2", r.y2},
                    {"kind", r.kind}, {"leftBound", r.leftBound},
                    {"rightBound", r.rightBound}};
    });
    j["machines"] = listJson(s.machines, [](const ObjectRecord& r) { return objectJson(r, "last", false); });
    j["ladders"] = listJson(s.ladders, [](const LadderRecord& r) { return ladderJson(r, false); });
    j["itemCount"] = s.itemCount;
    j["bytesAfter"] = s.unread.size();
    return j;
}

}  // namespace

// The tests run from top to bottom and the first match wins. Names and extensions are compared
// exactly, including upper and lower case. withPoints affects just .thd pictures and the "frames"
// file.
nlohmann::ordered_json inspectFile(const std::filesystem::path& path, bool withPoints) {
    const std::string name = path.filename().string();
    const std::string ext = path.extension().string();
    if (ext == ".thd") return pictureJson(valueOrThrow(readThd(path)), withPoints);
    if (ext == ".bmp") {
        const Bitmap b = valueOrThrow(readBmp(path));
        return {{"format", "bmp"}, {"width", b.width}, {"height", b.height}};
    }
    if (name == "frames") {
        const BorderFrames f = valueOrThrow(readBorderFrames(path));
        nlohmann::ordered_json frames = nlohmann::ordered_json::array();
        for (const auto& frame : f.frames) {
            nlohmann::ordered_json j{{"pointCount", frame.size()}};
            if (withPoints) {
                nlohmann::ordered_json points = nlohmann::ordered_json::array();
                // A BorderPoint gives its coordinates through calls, not fields, so pointsOf
                // cannot be used, but the output has the same [x, y, colour] form.
                for (const BorderPoint& p : frame) points.push_back({p.x(), p.y(), p.colour});
                j["points"] = points;
            }
            frames.push_back(j);
        }
        return {{"format", "border frames"}, {"frames", frames}, {"bytesAfter", f.unread.size()}};
    }
    if (ext == ".ety") {
        const EntityDefinition d = valueOrThrow(readEty(path));
        return {{"format", "ety"}, {"animations", d.animationNames}, {"bytesAfter", d.unread.size()}};
    }
    if (ext == ".emy") {
        const EnemyList l = valueOrThrow(readEnemyList(path));
        return {{"format", "enemy list"}, {"kinds", l.kindNames}, {"bytesAfter", l.unread.size()}};
    }
    // This file and Entities.vnt have to be tested before the general .vnt case below, which would
    // otherwise read them as stage files.
    if (name == "keys.vnt") {
        auto s = readSettingsFile(path);
        // The settings reader's result is not passed through valueOrThrow, so the message is put
        // together here.
        if (!s) throw std::runtime_error(path.string() + ": the file cannot be opened");
        return {{"format", "settings"},     {"KeyBindings", s->keyBindings}, {"RefreshRate", s->refreshRate},
                {"ColourDepth", s->colourDepth}, {"MusicVolume", s->musicVolume}, {"EffectsVolume", s->effectsVolume}};
    }
    if (ext == ".sav") return savedGameJson(valueOrThrow(readSavedGame(path)));
    if (name == "Entities.vnt") {
        const EntitiesFile e = valueOrThrow(readEntitiesFile(path));
        return {{"format", "entities"}, {"unusedWord", e.unusedWord}, {"bytesAfter", e.unread.size()}};
    }
    // Any .vnt name not caught above is taken for a stage file; if its content does not fit, the
    // reader's error is thrown.
    if (ext == ".vnt") return stageFileJson(valueOrThrow(readStageFile(path)));
    if (name == "Help" || name == "hebrewHelp" || name == "credits" || name == "HebrewCredits") return textRecords(path);
    throw std::runtime_error(path.string() + ": not a file of the game that inspect knows");
}

}  // namespace blixes
