#pragma once

#include "../support/SmallStage.h"
#include "SimRun.h"

namespace blixes::test {

// A tiny Stage 13 whose three Characters stand inside its exit from the start: the Stage is finished at its first
// tick and the ending waits for O.K, after which the credits run.
inline void writeEndingStage(const SimFolder& folder) {
    StageFile f = smallStage();
    f.exit = {"exit.thd", 80, 30, 99, 55, 0};
    f.characters = {{{"a", 84, 40, 0, 0, 0}, {"b", 88, 40, 0, 0, 0}, {"c", 93, 40, 0, 0, 0}}};
    writeSmallStage(folder.res(), f, 1000, 600, 13);
}

}  // namespace blixes::test
