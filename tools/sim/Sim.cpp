/*
 * Plays one whole run of the game on the headless platform and reports it through PNG shots, a
 * JSON state file and the exit status. The options are checked and the script parsed first, then
 * the game runs with the parent of the res folder as working directory, and the last shot and the
 * state are written once it has ended. While it runs, a callback after each tick saves the
 * periodic shots. Exceptions from any of these steps end as a message on stderr and status 1.
 */
#include "sim/Sim.h"

#include <algorithm>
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
#include "platform/CodePage.h"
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

// A run without --ticks that plays a key script ends this many ticks after the script's last event.
constexpr std::int64_t TicksAfterLastEvent = 200;

// The tick a run ends after: --ticks, else TicksAfterLastEvent after the script's last event; 0 (no script either)
// runs until the program quits by itself.
std::int64_t endTick(const SimOptions& options, const std::vector<ScriptEvent>& script) {
    // A tick count above 0 wins over the script. Otherwise a script whose latest event is at tick
    // 50 ends the run at 250; taking the maximum means the events need not be in order.
    if (options.ticks > 0) return options.ticks;
    std::int64_t last = 0;
    for (const ScriptEvent& e : script) last = std::max(last, e.tick);
    return script.empty() ? 0 : last + TicksAfterLastEvent;
}

// The recorded platform calls. The texts the game handed over are in its code page and go out as UTF-8; the video
// players' program is a path of this machine and goes out as it is.
nlohmann::ordered_json dumpRecord(const HeadlessPlatform& platform, CodePage page) {
    const HeadlessRecord& r = platform.record();
    const auto text = [page](const std::string& bytes) { return toUtf8(bytes, page); };
    nlohmann::ordered_json j;
    // Each list is made an array before it is filled, so one without entries is written as [] and
    // not as null.
    j["messageBoxes"] = nlohmann::ordered_json::array();
    for (const auto& m : r.messageBoxes)
        j["messageBoxes"].push_back(
            {{"text", text(m.text)}, {"caption", text(m.caption)}, {"icon", iconName(m.icon)}});
    j["displayChanges"] = nlohmann::ordered_json::array();
    for (const auto& d : r.displayChanges) {
        nlohmann::ordered_json change{{"record", d.desktop ? "none" : "given"}, {"flags", d.flags}, {"tick", d.tick}};
        // The mode is dumped only when the call gave a record; for a change back to the desktop
        // the key is left out.
        if (!d.desktop) change["mode"] = dumpDisplayMode(d.mode);
        j["displayChanges"].push_back(change);
    }
    j["started"] = nlohmann::ordered_json::array();
    for (const auto& s : r.started) {
        nlohmann::ordered_json arguments = nlohmann::ordered_json::array();
        for (const auto& a : s.arguments) arguments.push_back(text(a));
        j["started"].push_back({{"program", s.program}, {"args", arguments}, {"tick", s.tick}});
    }
    j["dialogsOpened"] = nlohmann::ordered_json::array();
    for (const auto& d : r.dialogsOpened) j["dialogsOpened"].push_back({{"template", d.templateId}, {"tick", d.tick}});
    j["sounds"] = nlohmann::ordered_json::array();
    for (const auto& s : r.sounds)
        j["sounds"].push_back({{"clip", text(s.clip)}, {"operation", s.operation}, {"tick", s.tick}});
    j["windowShows"] = nlohmann::ordered_json::array();
    for (const auto& s : r.windowShows)
        j["windowShows"].push_back(
            {{"state", s.state == ShowState::Maximized ? "maximized" : "minimized"}, {"tick", s.tick}});
    j["fadeSteps"] = r.fadeSteps;
    j["fadeFrames"] = nlohmann::ordered_json::array();
    // Brightness is rounded to two decimals, so 0.456 is written as 0.46.
    for (const auto& f : r.fadeFrames)
        j["fadeFrames"].push_back({{"tick", f.tick}, {"meanBrightness", std::round(f.meanBrightness * 100) / 100}});
    j["platformCalls"] = nlohmann::ordered_json::array();
    for (const auto& c : r.calls) j["platformCalls"].push_back(text(c));
    // Each list above holds its latest entries only; these are the earlier ones it let go.
    j["recordsDropped"] = {
        {"messageBoxes", r.messageBoxes.dropped()}, {"displayChanges", r.displayChanges.dropped()},
        {"started", r.started.dropped()},           {"dialogsOpened", r.dialogsOpened.dropped()},
        {"sounds", r.sounds.dropped()},             {"windowShows", r.windowShows.dropped()},
        {"fadeFrames", r.fadeFrames.dropped()},     {"platformCalls", r.calls.dropped()},
    };
    return j;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tick 40 gives tick-000040.png; the leading zeros make the names sort in tick order up to 999999.
// Even the longest 64-bit number fits the 32 characters.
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
        // The forms taking an error code don't throw, so a missing folder gets the message below
        // instead of a filesystem error.
        fs::path res = fs::absolute(options.res, error);
        if (!fs::is_directory(res, error)) throw std::runtime_error("no res folder at " + options.res.string());
        // The run starts in this folder's parent, where the folder can be reached only by its own
        // name.
        if (res.filename() != "res") throw std::runtime_error("--res must name a folder called res: " + res.string());
        // The shot callback divides by this number, so zero must be refused before the run.
        if (options.shots && options.every <= 0) throw std::runtime_error("--shots needs --every K with K above 0");

        HeadlessOptions headless;
        if (options.input) headless.script = parseInputScript(readText(*options.input), options.input->string());
        headless.tickLimit = endTick(options, headless.script);
        headless.wallClock = options.seed;
        fs::path shots;
        if (options.shots) {
            // Shot and state paths are made absolute while the caller's working directory still
            // holds; after the change below, relative ones would point beside the res folder.
            shots = fs::absolute(*options.shots);
            fs::create_directories(shots);
            // The callback refers to options and shots, which both outlive the platform that calls
            // it. With every at 50 it saves ticks 50, 100 and so on.
            headless.afterTick = [&](std::int64_t tick, const Surface& window) {
                if (tick % options.every == 0 && !writePng(shotName(shots, tick), window))
                    throw std::runtime_error("cannot write " + shotName(shots, tick).string());
            };
        }
        fs::path state = options.state ? fs::absolute(*options.state) : fs::path();

        fs::path previous = fs::current_path();
        fs::current_path(res.parent_path());
        // The platform takes over the script and the callback here, so headless must not be used
        // afterwards.
        HeadlessPlatform platform(std::move(headless));
        Game game(platform);
        game.startStage = options.stage;
        int exitCode = runGame(game);
        fs::current_path(previous);

        // The closing picture is saved whatever its tick; if that tick already had a shot, the
        // file of the same name is written again.
        if (options.shots && !writePng(shotName(shots, platform.gameTicks()), platform.windowSurface()))
            throw std::runtime_error("cannot write the last frame into " + shots.string());
        if (options.state) {
            nlohmann::ordered_json j;
            j["tick"] = platform.gameTicks();
            // The game's own exit code goes only into the state file; this function's result tells
            // how the simulation went.
            j["exitCode"] = exitCode;
            j["timerPeriod"] = platform.timerPeriod(0);
            j["cursorVisible"] = platform.cursorVisible();
            j["modalDepth"] = platform.modalDepth();
            // Both dumps are kept in named variables because items() only refers to its object,
            // and a temporary would be gone before the loop ran.
            const auto gameState = dumpGameState(game);
            const auto record = dumpRecord(platform, game.codePage());
            // Keys are merged at the top level in this order, so a later part would overwrite an
            // equal key of an earlier one.
            for (const auto& [key, value] : gameState.items()) j[key] = value;
            dumpStageState(game, j);
            for (const auto& [key, value] : record.items()) j[key] = value;
            // Every text in the dump is UTF-8 by now; should a path of this machine not be, its stray bytes are
            // replaced rather than the dump lost.
            const std::string dump = j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            std::ofstream out(state, std::ios::binary | std::ios::trunc);
            out << dump << '\n';
            if (!out) throw std::runtime_error("cannot write the state file " + state.string());
        }
        // Tested last, so a run that stalled still leaves its final shot and state file for study.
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
