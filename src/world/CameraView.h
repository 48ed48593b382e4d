#pragma once

namespace blixes {

// The Camera as the stage objects see it: the StagePicture pixel shown at the view's top-left corner. A lift that
// carries the current Character scrolls it; drawing subtracts it from world positions. Painting into the
// StagePicture itself uses (0, 0).
struct CameraView {
    int x = 0;
    int y = 0;

    bool operator==(const CameraView&) const = default;
};

}  // namespace blixes
