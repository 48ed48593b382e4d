#include "inspect/Inspect.h"

#include <stdexcept>

#include "data/Bitmap.h"
#include "data/BorderFrames.h"
#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "data/FileBytes.h"
#include "data/Picture.h"
#include "data/Settings.h"
#include "drawing/SpriteStrip.h"

namespace blixes {
namespace {

template <typename T>
T valueOrThrow(Result<T> r) {
    if (!r) throw std::runtime_error(r.error().detail);
    return std::move(r).value();
}

nlohmann::ordered_json pointsOf(const std::vector<PicturePoint>& points) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PicturePoint& p : points) list.push_back({p.x, p.y, p.colour});
    return list;
}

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
    if (p.trailer) j["trailer"] = *p.trailer;
    j["bytesAfter"] = p.unread.size();
    return j;
}

// The help and credits files: records of a 32-bit length and that many bytes.
nlohmann::ordered_json textRecords(const std::filesystem::path& path) {
    const auto bytes = valueOrThrow(readFileBytes(path, DataFileKind::Definition));
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        std::uint32_t n = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                          (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
        at += 4;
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

}  // namespace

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
    if (name == "keys.vnt") {
        auto s = readSettingsFile(path);
        if (!s) throw std::runtime_error(path.string() + ": the file cannot be opened");
        return {{"format", "settings"},     {"KeyBindings", s->keyBindings}, {"RefreshRate", s->refreshRate},
                {"ColourDepth", s->colourDepth}, {"MusicVolume", s->musicVolume}, {"EffectsVolume", s->effectsVolume}};
    }
    if (name == "Entities.vnt") {
        const EntitiesFile e = valueOrThrow(readEntitiesFile(path));
        return {{"format", "entities"}, {"unusedWord", e.unusedWord}, {"bytesAfter", e.unread.size()}};
    }
    if (name == "Help" || name == "hebrewHelp" || name == "credits" || name == "HebrewCredits") return textRecords(path);
    throw std::runtime_error(path.string() + ": not a file of the game that inspect knows");
}

}  // namespace blixes
