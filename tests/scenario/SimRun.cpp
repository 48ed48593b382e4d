/*
 * Builds the key scripts that scenario tests feed to the game and runs the real program headless
 * on them. A script is plain text, one "tick down|up key" event per line, read from the source
 * tree, moved in time by an offset or written through a cursor that steps forward with each press.
 * A scratch folder under the system's temporary directory holds a copy of the resources, and a run
 * there starts the tool through the shell and reads back the state it wrote as JSON. The folder
 * outlives a single run, so whatever one run writes to its res/ is what the next one starts from.
 */
#include "SimRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "png/PngFile.h"

namespace blixes::test {

std::string sourceText(const std::string& relative) {
    std::ifstream in(std::string(BLIXES_SOURCE_DIR) + "/" + relative, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + relative + " from the source tree");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string demoStageKeys(int stage, const std::string& name) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "content/stages/Stage%02d/", stage);
    return sourceText(folder + name);
}

void expectEveryoneAliveAndUnhurt(const nlohmann::json& state) {
    for (const auto& c : state["characters"]) {
        EXPECT_EQ(c["dead"], false) << "Character " << c["index"];
        EXPECT_EQ(c["falling"], false) << "Character " << c["index"];
        EXPECT_EQ(c["energy"], 3) << "Character " << c["index"] << " was never hit";
    }
}

std::string shiftTicks(const std::string& script, int offset) {
    std::istringstream lines(script);
    std::string out, line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        // Only a line that starts with a digit after its blanks carries a tick; the cast is needed
        // because isdigit is undefined for negative char values.
        if (start != std::string::npos && std::isdigit(static_cast<unsigned char>(line[start]))) {
            std::size_t used = 0;
            const long long tick = std::stoll(line.substr(start), &used);
            // With offset 75, "30 down Shift" has used == 2 and becomes "105 down Shift"; the
            // indent and the rest of the line are kept.
            line = line.substr(0, start) + std::to_string(tick + offset) + line.substr(start + used);
        }
        out += line + "\n";
    }
    return out;
}

std::optional<Surface> readShot(const std::filesystem::path& shots, int tick) {
    char name[32];
    std::snprintf(name, sizeof name, "tick-%06d.png", tick);
    return readPng(shots / name);
}

// The gap counts from the key going down, not from its release: at cursor 75 with gap 3 the key is
// down at 75, up at 76, and the next event falls at 78.
KeyScript& KeyScript::press(const std::string& key, int gap) {
    down(key);
    text_ += std::to_string(tick_ + 1) + " up " + key + "\n";
    tick_ += gap;
    return *this;
}

KeyScript& KeyScript::type(const std::string& letters, int gap) {
    for (char c : letters)
        press(std::string(1, c), gap);
    return *this;
}

KeyScript& KeyScript::down(const std::string& key) {
    text_ += std::to_string(tick_) + " down " + key + "\n";
    return *this;
}

KeyScript& KeyScript::up(const std::string& key) {
    text_ += std::to_string(tick_) + " up " + key + "\n";
    return *this;
}

KeyScript& KeyScript::wait(int ticks) {
    tick_ += ticks;
    return *this;
}

namespace fs = std::filesystem;

SimFolder::SimFolder() {
    std::random_device device;
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("blixes-sim-" + std::to_string(device()) + std::to_string(device()));
    fs::create_directories(root_ / "res");
    // Everything but the videos (a headless run records the players instead of starting them) and any saved game
    // a run of the build's own res/ left there: the demo holds none.
    for (const auto& entry : fs::recursive_directory_iterator(BLIXES_RES_DIR)) {
        // The iterator gives a directory before its contents, so a file's target folder already
        // exists when it is copied.
        const fs::path target = res() / fs::relative(entry.path(), BLIXES_RES_DIR);
        const fs::path extension = entry.path().extension();
        if (entry.is_directory()) fs::create_directories(target);
        else if (extension != ".avi" && extension != ".sav") fs::copy_file(entry.path(), target);
    }
}

SimFolder::~SimFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, error);
}

void SimFolder::writeFile(const fs::path& relative, const std::vector<unsigned char>& bytes) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SimFolder::writeText(const fs::path& relative, const std::string& text) const {
    writeFile(relative, std::vector<unsigned char>(text.begin(), text.end()));
}

void SimFolder::copyStage1AsStage11() const {
    // Emptied first because copy_file fails on an existing target; writeFile below then makes the
    // folder again before the .thd files, which keep their names, are copied in.
    removeStage(11);
    for (const char* ext : {".bgd", ".vnt"})
        writeFile(std::string("res/Stage11/Stage11") + ext, readFile(std::string("res/Stage01/Stage01") + ext));
    for (const auto& entry : fs::directory_iterator(res() / "Stage01"))
        if (entry.path().extension() == ".thd") fs::copy_file(entry.path(), res() / "Stage11" / entry.path().filename());
}

void SimFolder::removeStage(int stage) const {
    const std::string digits = (stage < 10 ? "0" : "") + std::to_string(stage);
    fs::remove_all(res() / ("Stage" + digits));
}

std::vector<unsigned char> SimFolder::readFile(const fs::path& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) throw std::runtime_error("no file " + (root_ / relative).string());
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SimFolder::Result SimFolder::run(const std::vector<std::string>& arguments, const std::string& script,
                                 int timeLimitSeconds) const {
    fs::path state = root_ / "state.json";
    // Without this, a run that ends before writing its state would hand back the previous run's.
    fs::remove(state);
    std::string command;
    if (timeLimitSeconds > 0) command = "timeout --kill-after=5 " + std::to_string(timeLimitSeconds) + " ";
    command += std::string("'") + BLIXES_TOOL + "' sim --res '" + res().string() + "' --state '" + state.string() + "'";
    if (!script.empty()) {
        writeText("input.txt", script);
        command += " --input '" + (root_ / "input.txt").string() + "'";
    }
    for (const auto& a : arguments) command += " '" + a + "'";
    command += " 2>'" + (root_ / "stderr.txt").string() + "'";
    Result result;
    int status = std::system(command.c_str());
    // The exit code sits in the second byte of the wait status: a run stopped by timeout exits
    // with 124, which arrives as 31744 and shifts back to 124.
    result.exitCode = status == -1 ? -1 : (status >> 8) & 0xff;
    std::ifstream in(state);
    // With no state file the result keeps a null state and empty text, which is how a test sees
    // that the program refused its input.
    if (in) {
        result.stateText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        result.state = nlohmann::json::parse(result.stateText);
    }
    return result;
}

}  // namespace blixes::test
