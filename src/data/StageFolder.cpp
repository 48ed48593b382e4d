/*
 * Makes a Stage's folder, file names and full paths by putting its number into fixed templates;
 * each path function passes the same number to both halves, so folder and file always agree.
 */
#include "data/StageFolder.h"

#include <stdexcept>

namespace blixes {

namespace {

// The text with its first two digits replaced by the StageNumber's tens and units digits.
std::string withStageDigits(std::string text, int stageNumber) {
    // Has to come before the digits are made: 100 / 10 is 10, and '0' + 10 is ':', not a digit.
    if (stageNumber < 0 || stageNumber > 99)
        throw std::invalid_argument("Stage " + std::to_string(stageNumber) + " has no two-digit folder");
    // The text must contain "01", as each template below does, because the position is used as
    // found.
    std::size_t at = text.find("01");
    text[at] = static_cast<char>('0' + stageNumber / 10);
    text[at + 1] = static_cast<char>('0' + stageNumber % 10);
    return text;
}

}  // namespace

std::string stageFolder(int stageNumber) {
    return withStageDigits("res/Stage01/", stageNumber);
}
std::string backgroundFileName(int stageNumber) {
    return withStageDigits("Stage01.bgd", stageNumber);
}
std::string stageFileName(int stageNumber) {
    return withStageDigits("Stage01.vnt", stageNumber);
}
std::string savedGameFileName(int stageNumber) {
    return withStageDigits("Stage01.sav", stageNumber);
}

std::string backgroundFilePath(int stageNumber) {
    return stageFolder(stageNumber) + backgroundFileName(stageNumber);
}
std::string stageFilePath(int stageNumber) {
    return stageFolder(stageNumber) + stageFileName(stageNumber);
}
std::string savedGamePath(int stageNumber) {
    return stageFolder(stageNumber) + savedGameFileName(stageNumber);
}

}  // namespace blixes
