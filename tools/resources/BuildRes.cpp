/*
 * Fills the output folder in one pass: the JSON settings are turned into the binary key file here,
 * and the other content comes from one builder call per kind, with one ResWriter shared by all.
 * Nothing is caught on the way, so the first fault ends the build and leaves the files written
 * before it in place.
 */
#include "resources/BuildRes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/Settings.h"
#include "platform/VirtualKeys.h"
#include "resources/ResWriter.h"
#include "resources/Videos.h"
#include "resources/characters/Characters.h"
#include "resources/enemies/Enemies.h"
#include "resources/interface/Interface.h"
#include "resources/sounds/Sounds.h"
#include "resources/stages/StageBuilder.h"
#include "resources/texts/Texts.h"

namespace blixes {
namespace {

nlohmann::json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // Rewraps the library's own exception so that callers meet one type, with the path in
        // front of the parser's message.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

void buildSettings(const std::filesystem::path& source, const ResWriter& out) {
    const auto path = source / "settings.json";
    nlohmann::json j = readJson(path);
    // The order matters: a role's position here is its index in keyBindings, so walkLeft fills
    // slot 0 and changeLeft slot 7.
    static constexpr const char* Roles[Settings::KeyCount] = {"walkLeft", "walkRight",   "climbUp",    "climbDown",
                                                             "action1",  "action2",     "changeRight", "changeLeft"};
    Settings s;
    try {
        for (int i = 0; i < Settings::KeyCount; ++i) {
            std::string name = j.at("keyBindings").at(Roles[i]).get<std::string>();
            auto code = vk::parse(name);
            // This is not a JSON exception, so it passes the catch below unchanged and the path is
            // not put in front twice.
            if (!code) throw std::runtime_error(path.string() + ": unknown key \"" + name + "\" for " + Roles[i]);
            s.keyBindings[static_cast<std::size_t>(i)] = *code;
        }
        s.refreshRate = j.at("refreshRate").get<int>();
        s.colourDepth = j.at("colourDepth").get<int>();
        s.musicVolume = j.at("musicVolume").get<int>();
        s.effectsVolume = j.at("effectsVolume").get<int>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    out.write("keys.vnt", s.toBytes());
}

}  // namespace

void buildRes(const std::filesystem::path& source, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    const ResWriter res(out);
    buildSettings(source, res);
    buildVideos(res);
    buildEnemies(res);
    buildCharacters(res);
    buildInterface(res);
    buildTexts(source, res);
    buildStages(source, res);
    buildSounds(res);
}

}  // namespace blixes
