#pragma once

#include <string>
#include <vector>

#include "resources/stages/StageStyles.h"

namespace blixes {

// One object that a Stage's loader tables, scripts, machines or drawing rules name by its list index, and the
// frames of its picture that they draw.
struct ObjectNeed {
    StageList list;
    int index;
    int frames;       // the picture must hold at least frames 0 .. frames - 1
    const char* why;  // the rule that names it
};

// What the game's per-Stage rules ask of a Stage's files. A Stage the table does not list asks for nothing beyond
// the rules every Stage keeps.
std::vector<ObjectNeed> stageNeeds(int stageNumber);

// Each demo Stage's needs (needs/StageNNeeds.cpp).
std::vector<ObjectNeed> stage1Needs();
std::vector<ObjectNeed> stage2Needs();
std::vector<ObjectNeed> stage3Needs();
std::vector<ObjectNeed> stage4Needs();
std::vector<ObjectNeed> stage5Needs();
std::vector<ObjectNeed> stage10Needs();
std::vector<ObjectNeed> stage11Needs();
std::vector<ObjectNeed> stage12Needs();

}  // namespace blixes
