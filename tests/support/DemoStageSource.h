#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "resources/stages/StageSource.h"
#include "world/TileGrid.h"

namespace blixes::test {

// A test fixture reading demo Stage N's source (content/stages/StageNN/) once for all the tests of its suite.
template <int N>
class DemoStageSource : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char folder[32];
        std::snprintf(folder, sizeof folder, "content/stages/Stage%02d", N);
        source_ = std::make_unique<StageSource>(readStageSource(std::filesystem::path(BLIXES_SOURCE_DIR) / folder, N));
    }
    static void TearDownTestSuite() { source_.reset(); }
    static const StageSource& source() { return *source_; }
    static CellCode cell(int column, int row) { return source_->map.at(column, row); }

private:
    static inline std::unique_ptr<StageSource> source_;
};

}  // namespace blixes::test
