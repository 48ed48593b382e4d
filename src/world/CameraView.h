#pragma once

namespace blixes {

struct CameraView {
    int x = 0;
    int y = 0;
};

}  // namespace blixes
