// Writes the seed corpus of every fuzz target, taken from a demo res/ folder, into OUT/<target>/, with the seeds
// kept under tests/fuzz/seeds/<target>/ for the targets whose files the demo does not hold.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FuzzTarget.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RES SOURCE_SEEDS OUT\n", argv[0]);
        return 2;
    }
    for (const auto& target : blixes::fuzz::fuzzTargets()) {
        const fs::path out = fs::path(argv[3]) / target.name;
        fs::create_directories(out);
        int count = 0;
        for (const auto& [name, bytes] : blixes::fuzz::seedInputs(target, argv[1])) {
            std::string file = name;
            for (char& c : file)
                if (c == '/' || c == ' ') c = '_';
            std::ofstream(out / file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ++count;
        }
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(argv[2]) / target.name, error)) {
            fs::copy_file(entry.path(), out / entry.path().filename(), fs::copy_options::overwrite_existing);
            ++count;
        }
        std::printf("%-16s %d seeds\n", target.name, count);
    }
    return 0;
}
