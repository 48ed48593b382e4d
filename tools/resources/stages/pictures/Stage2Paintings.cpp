#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {

const std::vector<StylePainting>& stage2Paintings() {
    static const std::vector<StylePainting> paintings = {};
    return paintings;
}

}  // namespace blixes
