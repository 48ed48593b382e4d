/*
 * Checks how a stage number becomes the folder, file names and paths of its background, stage file
 * and saved game, and which numbers are refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/StageFolder.h"

namespace blixes {
namespace {

TEST(StageFolder, PutsTheStageNumbersTwoDigitsIntoTheFolderAndFileNames) {
    struct Case {
        int stage;
        const char* folder;
        const char* background;
        const char* stageFile;
    };
    // Numbers below 10 get a leading zero, so 5 gives "Stage05"; 0 and 99 are the two ends of the
    // accepted range.
    const Case cases[] = {
        {5, "res/Stage05/", "res/Stage05/Stage05.bgd", "res/Stage05/Stage05.vnt"},
        {13, "res/Stage13/", "res/Stage13/Stage13.bgd", "res/Stage13/Stage13.vnt"},
        {33, "res/Stage33/", "res/Stage33/Stage33.bgd", "res/Stage33/Stage33.vnt"},
        {1, "res/Stage01/", "res/Stage01/Stage01.bgd", "res/Stage01/Stage01.vnt"},
        {0, "res/Stage00/", "res/Stage00/Stage00.bgd", "res/Stage00/Stage00.vnt"},
        {99, "res/Stage99/", "res/Stage99/Stage99.bgd", "res/Stage99/Stage99.vnt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stageFolder(c.stage), c.folder);
        EXPECT_EQ(backgroundFilePath(c.stage), c.background);
        EXPECT_EQ(stageFilePath(c.stage), c.stageFile);
    }
    EXPECT_EQ(backgroundFileName(20), "Stage20.bgd");
    EXPECT_EQ(stageFileName(20), "Stage20.vnt");
    EXPECT_EQ(savedGameFileName(20), "Stage20.sav");
    EXPECT_EQ(savedGamePath(12), "res/Stage12/Stage12.sav");
}

TEST(StageFolder, RefusesAStageNumberWithoutTwoDigits) {
    // -1 and 100 lie just outside the range, and -99 has two digits but a sign, so counting digits
    // alone would not be enough to refuse it.
    for (int stage : {-1, 100, -99}) {
        EXPECT_THROW(stageFolder(stage), std::invalid_argument) << stage;
        EXPECT_THROW(stageFilePath(stage), std::invalid_argument) << stage;
    }
}

}  // namespace
}  // namespace blixes
