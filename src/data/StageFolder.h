#pragma once

#include <string>

namespace blixes {

// A Stage's folder and the names of its two files, made from "res/Stage01/", "Stage01.bgd" and "Stage01.vnt" with
// the two digits replaced by the tens and units digits of the StageNumber: Stage 5 lives in res/Stage05/ as
// Stage05.bgd and Stage05.vnt. The StageNumber must be 0 to 99; any other is refused with std::invalid_argument.
std::string stageFolder(int stageNumber);
std::string backgroundFileName(int stageNumber);
std::string stageFileName(int stageNumber);
// The saved game of the Stage's checkpoint, named the same way from "Stage01.sav".
std::string savedGameFileName(int stageNumber);

// The folder followed by the file's name: "res/Stage05/Stage05.bgd", "res/Stage05/Stage05.vnt".
std::string backgroundFilePath(int stageNumber);
std::string stageFilePath(int stageNumber);
std::string savedGamePath(int stageNumber);

}  // namespace blixes
