#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {

const std::vector<StylePainting>& stage3Paintings() {
    static const std::vector<StylePainting> paintings = {};
    return paintings;
}

}  // namespace blixes
