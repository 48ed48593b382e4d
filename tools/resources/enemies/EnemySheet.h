#pragma once

#include <vector>

#include "resources/enemies/EnemyArt.h"
#include "resources/enemies/EnemyKinds.h"

namespace blixes {

// Which strip of each facing pair comes first: kinds 0 to 3 number the left-facing one even,
// kinds 4 to 7 the right-facing one.
enum class PairOrder { LeftFirst, RightFirst };

// A kind's strips in strip order. Every drawing is made at the kind's design size and scaled
// to the body size the Stage gives the kind.
class EnemySheet {
public:
    EnemySheet(const art::FrameBox& box, EnemyBodySize size, double designWidth, double designHeight, PairOrder order);

    // The two strips name + "Right.thd" and name + "Left.thd", from one drawing facing right.
    void pair(const char* name, int frames, const art::FrameArt& drawing);
    void add(EnemyStrip strip) { strips_.push_back(std::move(strip)); }
    std::vector<EnemyStrip> take() { return std::move(strips_); }

private:
    art::FrameBox box_;
    double scaleX_;
    double scaleY_;
    PairOrder order_;
    std::vector<EnemyStrip> strips_;
};

}  // namespace blixes
