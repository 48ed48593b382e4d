#pragma once

#include "data/StageFile.h"

namespace blixes {

// A placed entry of the stage file with no behaviour; it is never drawn and only the number of Markers is used
// again (the saved game). Every Marker of a Stage shares one Picture, which the Stage holds.
struct Marker {
    int frame = 0;
    int x = 0;
    int y = 0;
    int x2 = 0;  // the record's two further values, kept as read
    int y2 = 0;

    static Marker fromRecord(const MarkerRecord& record) {
        return Marker{0, record.x1, record.y1, record.x2, record.y2};
    }
};

}  // namespace blixes
