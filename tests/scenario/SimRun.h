#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace blixes::test {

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
