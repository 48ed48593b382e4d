#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {

const std::vector<StylePainting>& stagePaintings() {
    static const std::vector<StylePainting> all = [] {
        std::vector<StylePainting> list;
        for (const auto* stage : {&stage2Paintings(), &stage3Paintings(), &stage4Paintings(), &stage5Paintings(),
                                   &stage10Paintings(), &stage11Paintings(),
                                   &stage12Paintings()})
            list.insert(list.end(), stage->begin(), stage->end());
        return list;
    }();
    return all;
}

const StylePainting* findStagePainting(std::string_view name) {
    for (const StylePainting& p : stagePaintings())
        if (name == p.style.name) return &p;
    return nullptr;
}

}  // namespace blixes
