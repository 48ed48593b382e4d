#include "SimRun.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace blixes::test {

std::string sourceText(const std::string& relative) {
    std::ifstream in(std::string(BLIXES_SOURCE_DIR) + "/" + relative, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + relative + " from the source tree");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace fs = std::filesystem;

SimFolder::SimFolder() {
    std::random_device device;
    root_ = fs::temp_directory_path() / ("blixes-sim-" + std::to_string(device()) + std::to_string(device()));
    fs::create_directories(root_ / "res");
    // Everything but the videos: a headless run records the players instead of starting them.
    for (const auto& entry : fs::recursive_directory_iterator(BLIXES_RES_DIR)) {
        const fs::path target = res() / fs::relative(entry.path(), BLIXES_RES_DIR);
        if (entry.is_directory()) fs::create_directories(target);
        else if (entry.path().extension() != ".avi") fs::copy_file(entry.path(), target);
    }
}

SimFolder::~SimFolder() {
    std::error_code error;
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

std::vector<unsigned char> SimFolder::readFile(const fs::path& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) throw std::runtime_error("no file " + (root_ / relative).string());
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SimFolder::Result SimFolder::run(const std::vector<std::string>& arguments, const std::string& script) const {
    fs::path state = root_ / "state.json";
    fs::remove(state);
    std::string command = std::string("'") + BLIXES_TOOL + "' sim --res '" + res().string() + "' --state '" +
                          state.string() + "'";
    if (!script.empty()) {
        writeText("input.txt", script);
        command += " --input '" + (root_ / "input.txt").string() + "'";
    }
    for (const auto& a : arguments) command += " '" + a + "'";
    command += " 2>'" + (root_ / "stderr.txt").string() + "'";
    Result result;
    int status = std::system(command.c_str());
    result.exitCode = status == -1 ? -1 : (status >> 8) & 0xff;
    std::ifstream in(state);
    if (in) {
        result.stateText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        result.state = nlohmann::json::parse(result.stateText);
    }
    return result;
}

}  // namespace blixes::test
