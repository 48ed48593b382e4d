#include "sim/Sim.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "game/Game.h"
#include "game/GameWindow.h"
#include "game/StageDump.h"
#include "game/StateDump.h"
#include "platform/headless/HeadlessPlatform.h"
#include "png/PngFile.h"

namespace blixes {
namespace {

const char* iconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return "none";
        case MessageIcon::Error: return "error";
        case MessageIcon::Warning: return "warning";
        case MessageIcon::Information: return "information";
    }
    return "";
}

nlohmann::ordered_json dumpRecord(const HeadlessPlatform& platform) {
    const HeadlessRecord& r = platform.record();
    nlohmann::ordered_json j;
    j["messageBoxes"] = nlohmann::ordered_json::array();
    for (const auto& m : r.messageBoxes)
        j["messageBoxes"].push_back({{"text", m.text}, {"caption", m.caption}, {"icon", iconName(m.icon)}});
    j["displayChanges"] = nlohmann::ordered_json::array();
    for (const auto& d : r.displayChanges) {
        nlohmann::ordered_json change{{"record", d.desktop ? "none" : "given"}, {"flags", d.flags}, {"tick", d.tick}};
        if (!d.desktop) change["mode"] = dumpDisplayMode(d.mode);
        j["displayChanges"].push_back(change);
    }
    j["started"] = nlohmann::ordered_json::array();
    for (const auto& s : r.started)
        j["started"].push_back({{"program", s.program}, {"args", s.arguments}, {"tick", s.tick}});
    j["dialogsOpened"] = nlohmann::ordered_json::array();
    for (const auto& d : r.dialogsOpened) j["dialogsOpened"].push_back({{"template", d.templateId}, {"tick", d.tick}});
    j["sounds"] = nlohmann::ordered_json::array();
    for (const auto& s : r.sounds)
        j["sounds"].push_back({{"clip", s.clip}, {"operation", s.operation}, {"tick", s.tick}});
    j["windowShows"] = nlohmann::ordered_json::array();
    for (const auto& s : r.windowShows)
        j["windowShows"].push_back(
            {{"state", s.state == ShowState::Maximized ? "maximized" : "minimized"}, {"tick", s.tick}});
    j["fadeSteps"] = r.fadeSteps;
    j["fadeFrames"] = nlohmann::ordered_json::array();
    for (const auto& f : r.fadeFrames)
        j["fadeFrames"].push_back({{"tick", f.tick}, {"meanBrightness", std::round(f.meanBrightness * 100) / 100}});
    j["platformCalls"] = r.calls;
    return j;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path shotName(const std::filesystem::path& folder, std::int64_t tick) {
    char name[32];
    std::snprintf(name, sizeof name, "tick-%06lld.png", static_cast<long long>(tick));
    return folder / name;
}

}  // namespace

int runSim(const SimOptions& options) {
    namespace fs = std::filesystem;
    try {
        std::error_code error;
        fs::path res = fs::absolute(options.res, error);
        if (!fs::is_directory(res, error)) throw std::runtime_error("no res folder at " + options.res.string());
        if (res.filename() != "res") throw std::runtime_error("--res must name a folder called res: " + res.string());
        if (options.shots && options.every <= 0) throw std::runtime_error("--shots needs --every K with K above 0");

        HeadlessOptions headless;
        if (options.input) headless.script = parseInputScript(readText(*options.input), options.input->string());
        headless.tickLimit = options.ticks;
        headless.wallClock = options.seed;
        fs::path shots;
        if (options.shots) {
            shots = fs::absolute(*options.shots);
            fs::create_directories(shots);
            headless.afterTick = [&](std::int64_t tick, const Surface& window) {
                if (tick % options.every == 0 && !writePng(shotName(shots, tick), window))
                    throw std::runtime_error("cannot write " + shotName(shots, tick).string());
            };
        }
        fs::path state = options.state ? fs::absolute(*options.state) : fs::path();

        fs::path previous = fs::current_path();
        fs::current_path(res.parent_path());
        HeadlessPlatform platform(std::move(headless));
        Game game(platform);
        game.startStage = options.stage;
        int exitCode = runGame(game);
        fs::current_path(previous);

        if (options.shots && !writePng(shotName(shots, platform.gameTicks()), platform.windowSurface()))
            throw std::runtime_error("cannot write the last frame into " + shots.string());
        if (options.state) {
            nlohmann::ordered_json j;
            j["tick"] = platform.gameTicks();
            j["exitCode"] = exitCode;
            j["timerPeriod"] = platform.timerPeriod(0);
            j["cursorVisible"] = platform.cursorVisible();
            j["modalDepth"] = platform.modalDepth();
            const auto gameState = dumpGameState(game);
            const auto record = dumpRecord(platform);
            for (const auto& [key, value] : gameState.items()) j[key] = value;
            dumpStageState(game, j);
            for (const auto& [key, value] : record.items()) j[key] = value;
            std::ofstream out(state, std::ios::binary | std::ios::trunc);
            out << j.dump(2) << '\n';
            if (!out) throw std::runtime_error("cannot write the state file " + state.string());
        }
        if (platform.stoppedIdle()) {
            std::fprintf(stderr, "sim: the program stopped waiting: no timer runs and no input is left\n");
            return 2;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sim: %s\n", e.what());
        return 1;
    }
}

}  // namespace blixes
