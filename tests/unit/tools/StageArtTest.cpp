// The house styles every Stage may use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "../../support/StylePictures.h"

namespace blixes {
namespace {

using test::paintStyle;

// The parchment's text in the band of the frame's rows first .. last: points of the lettering's dark orange.
int letteringIn(const PictureFrame& frame, int first, int last) {
    int n = 0;
    for (const PicturePoint& p : frame.points) {
        const int r = p.colour & 0xff, g = p.colour >> 8 & 0xff, b = p.colour >> 16 & 0xff;
        n += p.y >= first && p.y <= last && r > g + 50 && g > b && r < 200;
    }
    return n;
}

// Every note says, at the foot of its parchment, which keys put it away; its own lines keep clear of that foot.
TEST(StageArt, ANotesParchmentSaysWhichKeysCloseIt) {
    const Picture note = paintStyle("note", 40, 50, {{"title", "A Note"}, {"lines", {"One line."}}});
    ASSERT_EQ(note.frameCount(), 2);
    // The parchment is 320 pixels high, its top 10 pixels above the frame's origin.
    EXPECT_GT(letteringIn(note.frames[1], 265, 285), 60) << "the closing line";

    nlohmann::json seven = nlohmann::json::array();
    for (int i = 0; i < 7; ++i) seven.push_back("A line of the note.");
    try {
        paintStyle("note", 40, 50, {{"title", "A Note"}, {"lines", seven}});
        FAIL() << "seven lines run into the closing line";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("has too many lines"));
    }
}

}  // namespace
}  // namespace blixes
