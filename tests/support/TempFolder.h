/*
 * Gives a test a uniquely named directory that exists from construction until the object goes out
 * of scope, when the destructor deletes the whole tree. Tests build paths beneath it or drop byte
 * files into it, and copying is disabled so that no second object deletes the same folder.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace blixes::test {

// A fresh folder of its own under the system's temporary folder (tests run in parallel
// processes), removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& purpose = "test") {
        static std::atomic<int> serial{0};
        root_ = std::filesystem::temp_directory_path() /
                ("blixes-" + purpose + "-" + std::to_string(std::random_device{}()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal here instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }
    std::filesystem::path path(const std::string& relative) const { return root_ / relative; }
    std::filesystem::path write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
        auto p = path(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }

private:
    std::filesystem::path root_;
};

}  // namespace blixes::test
