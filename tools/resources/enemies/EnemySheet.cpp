/*
 * Collects a kind's strips as left and right pairs, fitting art drawn at a design size to the
 * body's real pixel size.
 */
#include "resources/enemies/EnemySheet.h"

#include <string>

namespace blixes {

EnemySheet::EnemySheet(const art::FrameBox& box, EnemyBodySize size, double designWidth, double designHeight,
                       PairOrder order)
    : box_(box),
      scaleX_(size.widthPixels() / designWidth),
      scaleY_(size.heightPixels() / designHeight),
      order_(order) {}

void EnemySheet::pair(const char* name, int frames, const art::FrameArt& drawing) {
    const bool rightFirst = order_ == PairOrder::RightFirst;
    for (bool right : {rightFirst, !rightFirst}) {
        strips_.push_back({std::string(name) + (right ? "Right.thd" : "Left.thd"),
                           art::drawStrip(box_, right, frames, [&](cairo_t* cr, int f) {
                               // Runs inside drawStrip's mirroring, so the art keeps design units:
                               // a 100-wide design on a 50-pixel body is scaled by 0.5.
                               cairo_scale(cr, scaleX_, scaleY_);
                               drawing(cr, f);
                           })});
    }
}

}  // namespace blixes
