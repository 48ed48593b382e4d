// One libFuzzer program per target: BLIXES_FUZZ_TARGET names the target at build time. A broken promise is thrown
// as a FuzzFinding, which ends the run with its reason and leaves the input as a crash artifact.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const blixes::fuzz::FuzzTarget* target = blixes::fuzz::findFuzzTarget(BLIXES_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target named %s\n", BLIXES_FUZZ_TARGET);
        std::abort();
    }
    target->run(std::span<const unsigned char>(data, size));
    return 0;
}
