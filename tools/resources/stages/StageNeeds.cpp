/*
 * Picks, by Stage number, the function that builds that Stage's list of needed objects. A number
 * without a case yields an empty list, so it asks for nothing more.
 */
#include "resources/stages/StageNeeds.h"

namespace blixes {

std::vector<ObjectNeed> stageNeeds(int stageNumber) {
    switch (stageNumber) {
        case 1:
            return stage1Needs();
        case 2:
            return stage2Needs();
        case 3:
            return stage3Needs();
        case 4:
            return stage4Needs();
        case 5:
            return stage5Needs();
        case 10:
            return stage10Needs();
        case 11:
            return stage11Needs();
        case 12:
            return stage12Needs();
        default:
            return {};
    }
}

}  // namespace blixes
