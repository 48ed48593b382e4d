// layer_check ROOT LADDER: reads every #include "..." of ROOT/src and ROOT/tools and fails, naming the file and the
// line, where a file includes a header of a layer above its own, or of a sibling on its own rung. The layers are the
// rungs of LADDER (tests/layers/ladder.txt), bottom first: each line names one rung's folders before its colon.
//
// An include is found as the compiler finds it: beside the including file, then under src/, then under tools/. One
// that names no file of the tree fails too, and so does a file of a folder that is on no rung.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Ladder {
    std::map<std::string, int> rungOf;  // folder, relative to the root, to its rung (0 the bottom)
    std::vector<std::string> folders;   // longest first, so that the deepest folder holding a file is found first
};

std::optional<Ladder> readLadder(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "layer_check: cannot read the ladder " << path << "\n";
        return std::nullopt;
    }
    Ladder ladder;
    std::string line;
    int rung = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        std::istringstream words(line.substr(0, colon));
        std::string folder;
        bool any = false;
        while (words >> folder) {
            if (!ladder.rungOf.emplace(folder, rung).second) {
                std::cerr << path.string() << ":" << number << ": " << folder << " is on two rungs\n";
                return std::nullopt;
            }
            ladder.folders.push_back(folder);
            any = true;
        }
        if (any) ++rung;
    }
    std::sort(ladder.folders.begin(), ladder.folders.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return ladder;
}

// The ladder folder that holds a file (a path relative to the root, with '/'), or nothing.
std::optional<std::string> folderOf(const Ladder& ladder, const std::string& file) {
    for (const std::string& folder : ladder.folders)
        if (file.compare(0, folder.size() + 1, folder + "/") == 0) return folder;
    return std::nullopt;
}

std::string inTree(const fs::path& path, const fs::path& root) {
    return fs::relative(path, root).lexically_normal().generic_string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layer_check ROOT LADDER\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]).lexically_normal();
    const std::optional<Ladder> ladder = readLadder(argv[2]);
    if (!ladder) return 2;

    std::vector<std::string> files;
    for (const char* top : {"src", "tools"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(inTree(entry.path(), root));
        }
    }
    std::sort(files.begin(), files.end());

    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> faults;
    int includes = 0;
    for (const std::string& file : files) {
        const std::optional<std::string> folder = folderOf(*ladder, file);
        if (!folder) {
            faults.push_back(file + ": its folder is on no rung of the ladder");
            continue;
        }
        const int rung = ladder->rungOf.at(*folder);
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            ++includes;
            const std::string name = match[1];
            const std::string at = file + ":" + std::to_string(number) + ": includes \"" + name + "\"";
            std::optional<std::string> header;
            for (const fs::path& base : {(root / file).parent_path(), root / "src", root / "tools"})
                if (fs::is_regular_file(base / name)) {
                    header = inTree(base / name, root);
                    break;
                }
            if (!header) {
                faults.push_back(at + ", which is no file of src/ or tools/");
                continue;
            }
            const std::optional<std::string> theirs = folderOf(*ladder, *header);
            if (!theirs) {
                faults.push_back(at + " (" + *header + "), whose folder is on no rung of the ladder");
                continue;
            }
            if (*theirs == *folder) continue;
            const int theirRung = ladder->rungOf.at(*theirs);
            if (theirRung > rung)
                faults.push_back(at + " of " + *theirs + ", a layer above " + *folder);
            else if (theirRung == rung)
                faults.push_back(at + " of " + *theirs + ", a sibling of " + *folder + " on its rung");
        }
    }
    for (const std::string& fault : faults)
        std::cerr << fault << "\n";
    if (!faults.empty()) {
        std::cerr << faults.size() << " include(s) break the ladder of " << argv[2] << "\n";
        return 1;
    }
    std::cout << files.size() << " files, " << includes << " includes: each of its own layer or one below\n";
    return 0;
}
