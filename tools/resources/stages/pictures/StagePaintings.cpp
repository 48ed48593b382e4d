/*
 * Joins the painting lists of the single Stages into one list, finds a painting in it by style
 * name, and turns an order's tint word into a colour. The joined list is built on first use and
 * then kept, so the pointers the lookup hands out stay valid while the program runs.
 */
#include "resources/stages/pictures/StagePaintings.h"

#include <string>

namespace blixes {

art::Rgb tintOf(const PictureOrder& order, art::Rgb otherwise) {
    const std::string tint = order.options.value("tint", std::string());
    if (tint == "red") return art::palette::Berry;
    if (tint == "green") return art::palette::Leaf;
    if (tint == "blue") return art::palette::Sky;
    if (tint == "gold") return art::palette::Sun;
    if (tint == "violet") return art::palette::Plum;
    if (tint == "silver") return art::Rgb{0.86, 0.90, 0.96};
    // Words are matched exactly, so "Red" with a capital ends here too.
    return otherwise;
}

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
