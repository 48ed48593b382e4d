#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace blixes::fuzz {

// A broken promise of a reader: thrown by a target's checks, so that libFuzzer stops on it and the regression
// tests report it with its reason.
struct FuzzFinding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void fuzzCheck(bool holds, std::string_view what) {
    if (!holds) throw FuzzFinding(std::string(what));
}

// One fuzz target: a reader (or the loader) fed one input, checking what it promises.
struct FuzzTarget {
    const char* name;
    void (*run)(std::span<const unsigned char> input);
    // The files of the demo res/ that seed it, as paths relative to res/ with '*' matching within one name.
    std::vector<std::string> seeds;
    // The loader's inputs begin with the number of the Stage they are loaded as; its seeds get their folder's.
    bool stageNumberFirst = false;
};

const std::vector<FuzzTarget>& fuzzTargets();
// The demo res/ the loader copies its pictures from: BLIXES_FUZZ_RES unless set here.
void setDemoResFolder(std::string folder);
std::string demoResFolder();
const FuzzTarget* findFuzzTarget(std::string_view name);

// The seed inputs of a target, read from a demo res/ folder, sorted by path.
std::vector<std::pair<std::string, std::vector<unsigned char>>> seedInputs(const FuzzTarget& target,
                                                                           const std::string& resFolder);

}  // namespace blixes::fuzz
