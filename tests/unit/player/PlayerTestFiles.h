/*
 * Lets tests write and read files byte for byte and change environment variables that are put back
 * at the end of a scope.
 */
#pragma once

#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "platform/Environment.h"

namespace blixes::test {

using TemporaryFolder = TempFolder;

// Binary mode keeps line ends as given. A failed ASSERT_TRUE returns only from this function; the
// calling test runs on.
inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << file;
}

// A file that cannot be opened reads as an empty string.
inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes one environment variable for a test and puts it back afterwards.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::string name) : name_(std::move(name)) {
        // The value is copied because a later change may invalidate getenv's pointer. An unset
        // variable leaves saved_ empty, so the destructor unsets it again.
        if (const char* value = std::getenv(name_.c_str())) saved_ = value;
    }
    ~ScopedEnvironment() { set(saved_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    void set(const std::optional<std::string>& value) {
        bool done = value ? setEnvironmentVariable(name_, *value) : unsetEnvironmentVariable(name_);
        EXPECT_TRUE(done) << name_;
    }

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace blixes::test
