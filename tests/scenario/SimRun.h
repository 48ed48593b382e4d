#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace blixes::test {

// The text of a file of the source tree (a key script of content/, for example); throws when it cannot be read.
std::string sourceText(const std::string& relative);
// A key script of demo Stage N's source folder, content/stages/StageNN/ (its solution unless named).
std::string demoStageKeys(int stage, const std::string& name = "solution.keys");
// The key script of the demo Stage 1's solution.
inline std::string stage1SolutionKeys() { return sourceText("content/stages/Stage01/solution.keys"); }

// Checks a solution's end: every Character alive, standing (not falling) and never hit; each failure names the
// Character.
void expectEveryoneAliveAndUnhurt(const nlohmann::json& state);

// The key script with every line's tick moved on by offset, for a script written for a run that starts later (the
// Stage 1 solution played after the main menu, for example). Comments and blank lines stay as they are.
std::string shiftTicks(const std::string& script, int offset);

// The window's picture a run with --shots DIR left for the tick; nothing when there is none.
std::optional<Surface> readShot(const std::filesystem::path& shots, int tick);

// A key pressed at tick and released one tick later, as key-script lines.
inline std::string press(int tick, const std::string& key) {
    return std::to_string(tick) + " down " + key + "\n" + std::to_string(tick + 1) + " up " + key + "\n";
}

// A key script written in the order the keys are played: a press goes down at the cursor and up one tick later,
// and the cursor then moves on by the gap.
class KeyScript {
public:
    explicit KeyScript(int firstTick) : tick_(firstTick) {}

    KeyScript& press(const std::string& key, int gap = 3);
    // Each letter of the text pressed in turn.
    KeyScript& type(const std::string& letters, int gap = 2);
    // A key going down or up at the cursor; the cursor stays.
    KeyScript& down(const std::string& key);
    KeyScript& up(const std::string& key);
    KeyScript& wait(int ticks);

    int tick() const { return tick_; }
    const std::string& text() const { return text_; }

private:
    int tick_;
    std::string text_;
};

// A scratch folder with a res/ of its own, for one headless run of the real program.
class SimFolder {
public:
    // Starts from a copy of the demo res/ the build made.
    SimFolder();
    ~SimFolder();
    SimFolder(const SimFolder&) = delete;
    SimFolder& operator=(const SimFolder&) = delete;

    std::filesystem::path root() const { return root_; }
    std::filesystem::path res() const { return root_ / "res"; }
    void writeFile(const std::filesystem::path& relative, const std::vector<unsigned char>& bytes) const;
    void writeText(const std::filesystem::path& relative, const std::string& text) const;
    std::vector<unsigned char> readFile(const std::filesystem::path& relative) const;
    // The demo Stage 1's files again as Stage 11's (in place of the demo's own), the Stage that follows it in the
    // password order.
    void copyStage1AsStage11() const;
    // A res/ without that Stage's folder, so that loading it ends the program the usual way.
    void removeStage(int stage) const;

    struct Result {
        int exitCode = 0;
        nlohmann::json state;
        std::string stateText;
    };
    // Runs `blixes-tool sim --res <res> --state <file>` with the extra arguments and an input script. With a time
    // limit, a run still going after that many seconds is killed and gives a non-zero exit code and no state, so
    // that a run that hangs fails its test instead of holding it up.
    Result run(const std::vector<std::string>& arguments, const std::string& script = "",
               int timeLimitSeconds = 0) const;

private:
    std::filesystem::path root_;
};

}  // namespace blixes::test
