#pragma once

#include <vector>

#include "data/Picture.h"
#include "resources/art/Style.h"
#include "resources/stages/StageStyles.h"

namespace blixes {

// A picture style that one demo Stage brings along, with the drawing that makes its frames. The drawing fills the
// order's extent from its top-left corner and draws the frames the style gives (PictureOrder::frames).
struct StylePainting {
    PictureStyle style;
    Picture (*draw)(const PictureOrder& order);
};

// Each demo Stage's own styles (their names are unique across all Stages and the house styles).
const std::vector<StylePainting>& stage2Paintings();
const std::vector<StylePainting>& stage3Paintings();
const std::vector<StylePainting>& stage4Paintings();
const std::vector<StylePainting>& stage5Paintings();
const std::vector<StylePainting>& stage10Paintings();
const std::vector<StylePainting>& stage11Paintings();
const std::vector<StylePainting>& stage12Paintings();

// The colour an order's "tint" option names (red, green, blue, gold, violet, silver), or otherwise.
art::Rgb tintOf(const PictureOrder& order, art::Rgb otherwise);

// Every Stage's own styles, in Stage order.
const std::vector<StylePainting>& stagePaintings();
// The painting of that style name, or none.
const StylePainting* findStagePainting(std::string_view name);

}  // namespace blixes
