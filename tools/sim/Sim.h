#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace blixes {

struct SimOptions {
    std::filesystem::path res;
    std::optional<int> stage;
    std::optional<std::filesystem::path> input;
    std::int64_t ticks = 0;
    std::int64_t seed = 0;
    std::optional<std::filesystem::path> shots;
    std::int64_t every = 0;
    std::optional<std::filesystem::path> state;
};

// Runs the game on the headless backend from start-up to shut-down. Returns the exit
// status: 0 when the run went as asked; otherwise a message went to stderr.
int runSim(const SimOptions& options);

}  // namespace blixes
