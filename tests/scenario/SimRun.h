#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace blixes::test {

// The text of a file of the source tree (a key script of content/, for example); throws when it cannot be read.
std::string sourceText(const std::string& relative);
// The key script of the demo Stage 1's solution.
inline std::string stage1SolutionKeys() { return sourceText("content/stages/Stage01/solution.keys"); }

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

    struct Result {
        int exitCode = 0;
        nlohmann::json state;
        std::string stateText;
    };
    // Runs `blixes-tool sim --res <res> --state <file>` with the extra arguments and an input script.
    Result run(const std::vector<std::string>& arguments, const std::string& script = "") const;

private:
    std::filesystem::path root_;
};

}  // namespace blixes::test
