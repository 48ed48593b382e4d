#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "resources/stages/StageBackground.h"
#include "resources/stages/StageLooks.h"
#include "resources/stages/StageSource.h"

namespace blixes {
namespace {

// A Stage of the smallest size, Solid from floorRow down and, when roofRows > 0, Solid in its top rows too.
std::string mapWith(int floorRow, int roofRows) {
    std::string map;
    for (int row = 0; row < MinStageRows; ++row)
        map += std::string(MinStageCols, row >= floorRow || row < roofRows ? '#' : '.') + "\n";
    return map;
}

const char* const Objects = R"({
  "exit": { "rect": [60, 33, 69, 44], "picture": "exit.thd", "style": "exitDoor" },
  "characters": { "Little Blix": [10, 37], "Mr Blix": [20, 35], "Zureva": [30, 36] }
})";

bool grassGreen(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return g > r + 40 && g > b + 40;
}

// Pixels of grass in the picture's rows first .. last.
int grassPixels(const BackgroundFile& picture, int first, int last) {
    int n = 0;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < picture.width; ++x)
            n += grassGreen(picture.pixelAt(x, y));
    return n;
}

// Grass grows where the sky meets the stone, but a Stage's top row has nothing above it: rock that reaches the
// picture's top edge is the ceiling of a cave, not a meadow.
TEST(StageBackground, GrassGrowsOnOpenGroundButNotAlongThePicturesTopEdge) {
    const BackgroundFile open =
        paintStageBackground(parseStageSource(mapWith(45, 0), Objects, "content/stages/Stage06", 6));
    EXPECT_GT(grassPixels(open, 450, 455), MinStageCols * 10 / 2) << "the meadow's floor is grassed";

    const BackgroundFile roofed =
        paintStageBackground(parseStageSource(mapWith(45, 3), Objects, "content/stages/Stage06", 6));
    EXPECT_EQ(grassPixels(roofed, 0, 8), 0) << "no grass along the top edge";
}

std::string objectsIn(const std::string& look) {
    std::string objects = Objects;
    return objects.insert(1, "\n  \"look\": \"" + look + "\",");
}

double luminance(std::uint32_t rgb) {
    return (0.299 * (rgb >> 16 & 0xff) + 0.587 * (rgb >> 8 & 0xff) + 0.114 * (rgb & 0xff)) / 255.0;
}

// The mean brightness and the mean change of brightness from pixel to pixel (how busy it is) of a rectangle.
struct Measure {
    double brightness = 0, texture = 0;
};
Measure measure(const BackgroundFile& picture, int x0, int y0, int x1, int y1) {
    Measure m;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const double here = luminance(picture.pixelAt(x, y));
            m.brightness += here;
            m.texture += std::abs(here - luminance(picture.pixelAt(x + 1, y))) +
                         std::abs(here - luminance(picture.pixelAt(x, y + 1)));
        }
    m.brightness /= n;
    m.texture /= n;
    return m;
}

// In every world the open space a Character walks and falls through reads apart from the rock at a glance: it is
// lighter and calmer.
TEST(StageBackground, OpenSpaceIsLighterAndCalmerThanRockInEveryLook) {
    for (const art::StageLook& look : art::stageLooks()) {
        SCOPED_TRACE(look.name);
        // A hall under a roof of five rows, its floor at row 40.
        const BackgroundFile picture =
            paintStageBackground(parseStageSource(mapWith(40, 5), objectsIn(look.name), "content/stages/Stage06", 6));
        const Measure space = measure(picture, 100, 120, 700, 330);
        const Measure rock = measure(picture, 100, 430, 700, 500);
        EXPECT_GT(space.brightness, rock.brightness + 0.15) << "space " << space.brightness << ", rock " << rock.brightness;
        EXPECT_LT(space.texture * 2, rock.texture) << "space " << space.texture << ", rock " << rock.texture;
    }
}

bool near(std::uint32_t rgb, art::Rgb colour) {
    auto channel = [](std::uint32_t v) { return v / 255.0; };
    return std::abs(channel(rgb >> 16 & 0xff) - colour.r) < 0.16 && std::abs(channel(rgb >> 8 & 0xff) - colour.g) < 0.16 &&
           std::abs(channel(rgb & 0xff) - colour.b) < 0.16;
}

// Deadly ground is plain in every world: in every column it covers at least a foot's height, drawn in the look's
// danger colour, even where the map gives it a single row.
TEST(StageBackground, HazardsAreAFootTallInTheDangerColourInEveryLook) {
    for (const art::StageLook& look : art::stageLooks()) {
        SCOPED_TRACE(look.name);
        std::string map = mapWith(40, 5);
        const std::string plain = map;
        const std::size_t line = MinStageCols + 1;
        for (int c = 30; c < 50; ++c)
            map[39 * line + c] = '^';
        const BackgroundFile with =
            paintStageBackground(parseStageSource(map, objectsIn(look.name), "content/stages/Stage06", 6));
        const BackgroundFile without =
            paintStageBackground(parseStageSource(plain, objectsIn(look.name), "content/stages/Stage06", 6));
        int changed = 0, danger = 0;
        for (int x = 300; x < 500; ++x) {
            int top = with.height, bottom = -1;
            for (int y = 300; y < 400; ++y) {
                if (with.pixelAt(x, y) == without.pixelAt(x, y)) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++changed;
                danger += near(with.pixelAt(x, y), look.danger);
            }
            EXPECT_GE(bottom - top + 1, art::FootHeight) << "column " << x;
            EXPECT_GE(bottom, 397) << "down to the floor's outline, column " << x;
        }
        EXPECT_GT(danger * 5, changed) << "in the danger colour";
    }
}

// Every decoration that belongs to a world is painted where the source puts it, standing on the floor cell it names
// (under the open sky of the worlds that have one), and nowhere else in the picture.
TEST(StageBackground, EveryDecorationOfALookStandsOnItsCell) {
    for (const art::StageLook& look : art::stageLooks()) {
        std::string names = look.decorations;
        for (std::size_t start = 0; start < names.size();) {
            std::size_t end = names.find(' ', start);
            if (end == std::string::npos) end = names.size();
            const std::string style = names.substr(start, end - start);
            start = end + 1;
            SCOPED_TRACE(std::string(look.name) + ", " + style);
            const std::string options = style == "tablet" ? R"(, "options": { "figures": ["Zureva"] })" : "";
            std::string objects = objectsIn(look.name);
            objects.insert(objects.rfind('}'),
                           R"(, "decor": [ { "style": ")" + style + R"(", "at": [40, 40])" + options + " } ]\n");
            const BackgroundFile with =
                paintStageBackground(parseStageSource(mapWith(40, 0), objects, "content/stages/Stage06", 6));
            const BackgroundFile without = paintStageBackground(
                parseStageSource(mapWith(40, 0), objectsIn(look.name), "content/stages/Stage06", 6));
            int near = 0, far = 0;
            for (int y = 0; y < with.height; ++y)
                for (int x = 0; x < with.width; ++x) {
                    if (with.pixelAt(x, y) == without.pixelAt(x, y)) continue;
                    (std::abs(x - 405) <= 150 && y >= 200 && y <= 420 ? near : far) += 1;
                }
            EXPECT_GT(near, 100);
            EXPECT_EQ(far, 0);
        }
    }
}

}  // namespace
}  // namespace blixes
