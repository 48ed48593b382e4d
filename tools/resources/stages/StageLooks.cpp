/*
 * Holds the fixed table of world looks and finds an entry in it by name. A look is pure data:
 * colours, material kinds and a list of decoration styles, with no drawing done here. The lookup
 * walks the same table that callers can list in full, so a look added to the table can be found by
 * name with no further registration.
 */
#include "resources/stages/StageLooks.h"

namespace blixes::art {

// The table is built on the first call and then lives until the program ends. It is const and
// never grows, so references and pointers to its entries stay valid after the call.
const std::vector<StageLook>& stageLooks() {
    // Values are matched to the fields of StageLook by position, so a new field or a changed order
    // there must be followed in each entry. Neighbouring colours share one type, and swapping two
    // still compiles. Where sky is false, four empty Rgb{} hold the places of skyTop, skyLow,
    // farHills and nearHills; without them the clockwork's 0.74, 0.66, 0.52 would land in skyTop
    // instead of spaceTop.
    static const std::vector<StageLook> looks = {
        {"valley", "a sunny valley: a meadow under a blue sky, stone walls, lit caves, steel spikes on red",
         true, Rgb{0.20, 0.40, 0.72}, Rgb{0.80, 0.88, 0.93}, Rgb{0.62, 0.62, 0.82}, Rgb{0.52, 0.72, 0.44},
         Rgb{0.80, 0.70, 0.55}, Rgb{0.68, 0.58, 0.45}, Rgb{0.86, 0.77, 0.62},
         RockKind::Courses, Rgb{0.50, 0.40, 0.30}, Rgb{0.24, 0.18, 0.14}, Rgb{0.15, 0.10, 0.08},
         FloorEdge::Grass, HazardKind::Spikes, Rgb{0.82, 0.12, 0.10}, WallKind::Palisade,
         "tree pine bush flowers mushrooms signpost tablet warning"},
        {"frozen", "frozen heights: a cold sky over snowfields, blue ice-bound rock, pale ice caves, ice shards on red",
         true, Rgb{0.14, 0.28, 0.54}, Rgb{0.80, 0.90, 0.98}, Rgb{0.74, 0.80, 0.92}, Rgb{0.86, 0.92, 0.98},
         Rgb{0.76, 0.87, 0.94}, Rgb{0.58, 0.72, 0.84}, Rgb{0.86, 0.94, 0.98},
         RockKind::IceBlocks, Rgb{0.38, 0.46, 0.60}, Rgb{0.14, 0.18, 0.28}, Rgb{0.08, 0.10, 0.18},
         FloorEdge::Snow, HazardKind::IceShards, Rgb{0.80, 0.10, 0.22}, WallKind::IcePillar,
         "pine crystals signpost tablet warning"},
        {"clockwork", "a clock tower: cream panelled halls, slate masonry with brass bands, gear teeth in hot red",
         false, Rgb{}, Rgb{}, Rgb{}, Rgb{},
         Rgb{0.74, 0.66, 0.52}, Rgb{0.60, 0.52, 0.41}, Rgb{0.68, 0.60, 0.47},
         RockKind::Masonry, Rgb{0.34, 0.32, 0.42}, Rgb{0.16, 0.15, 0.22}, Rgb{0.08, 0.07, 0.12},
         FloorEdge::BrassTrim, HazardKind::Gears, Rgb{0.90, 0.28, 0.10}, WallKind::BrassBars,
         "hourglass signpost tablet warning"},
        {"powerStation", "an old power station: pale green painted halls, riveted steel, live cables in yellow",
         false, Rgb{}, Rgb{}, Rgb{}, Rgb{},
         Rgb{0.62, 0.70, 0.66}, Rgb{0.48, 0.56, 0.54}, Rgb{0.56, 0.64, 0.60},
         RockKind::SteelPlates, Rgb{0.34, 0.37, 0.42}, Rgb{0.15, 0.17, 0.20}, Rgb{0.07, 0.08, 0.10},
         FloorEdge::SteelLip, HazardKind::Cables, Rgb{0.98, 0.82, 0.10}, WallKind::SteelGrating,
         "pipes crates signpost tablet warning"},
        {"mine", "a deep mine: dusty lamp-lit galleries, dark layered rock with ore, stakes over embers in orange",
         false, Rgb{}, Rgb{}, Rgb{}, Rgb{},
         Rgb{0.58, 0.53, 0.48}, Rgb{0.44, 0.40, 0.36}, Rgb{0.66, 0.59, 0.50},
         RockKind::Strata, Rgb{0.30, 0.24, 0.22}, Rgb{0.12, 0.10, 0.10}, Rgb{0.05, 0.04, 0.04},
         FloorEdge::Timber, HazardKind::Stakes, Rgb{0.98, 0.48, 0.08}, WallKind::PitProps,
         "crystals mushrooms timbers crates signpost tablet warning"},
        {"foundry", "a piston foundry: smoky amber halls, soot-dark cast iron, girder floors, molten iron in orange",
         false, Rgb{}, Rgb{}, Rgb{}, Rgb{},
         Rgb{0.66, 0.58, 0.50}, Rgb{0.54, 0.46, 0.40}, Rgb{0.60, 0.52, 0.44},
         RockKind::CastIron, Rgb{0.27, 0.25, 0.27}, Rgb{0.12, 0.11, 0.13}, Rgb{0.04, 0.03, 0.04},
         FloorEdge::Girder, HazardKind::Molten, Rgb{1.0, 0.60, 0.0}, WallKind::Firebrick,
         "anvil pipes crates signpost tablet warning"},
        {"fortress", "a goblin fortress: torch-lit halls, grey-violet ashlar with arrow slits, bubbling acid in green",
         false, Rgb{}, Rgb{}, Rgb{}, Rgb{},
         Rgb{0.70, 0.66, 0.74}, Rgb{0.56, 0.52, 0.60}, Rgb{0.78, 0.64, 0.50},
         RockKind::Keep, Rgb{0.36, 0.33, 0.42}, Rgb{0.17, 0.15, 0.22}, Rgb{0.08, 0.07, 0.11},
         FloorEdge::Flagstones, HazardKind::Acid, Rgb{0.40, 0.92, 0.16}, WallKind::Portcullis,
         "banner spears crates signpost tablet warning"},
        {"skyGarden", "a garden in the sky: a pale teal sky, floating islands of white marble under moss, magenta thorns",
         true, Rgb{0.16, 0.42, 0.50}, Rgb{0.82, 0.95, 0.94}, Rgb{0.70, 0.86, 0.86}, Rgb{0.60, 0.80, 0.72},
         Rgb{0.80, 0.90, 0.88}, Rgb{0.66, 0.80, 0.80}, Rgb{0.88, 0.96, 0.94},
         RockKind::Marble, Rgb{0.58, 0.64, 0.66}, Rgb{0.26, 0.32, 0.36}, Rgb{0.12, 0.18, 0.22},
         FloorEdge::Moss, HazardKind::Thorns, Rgb{0.90, 0.16, 0.56}, WallKind::Trellis,
         "tree bush flowers signpost tablet warning"},
    };
    return looks;
}

// Compares the characters of the whole name, case included: "mine" finds the fifth entry, while
// "Mine" or "min" finds nothing. If two entries shared a name, the earlier one would win and the
// later could not be reached. The caller does not own the result and must not delete it.
const StageLook* findStageLook(std::string_view name) {
    for (const StageLook& look : stageLooks())
        if (name == look.name) return &look;
    // An unknown or empty name ends here and does not fall back to the first look, so a caller
    // must test for null and choose any default itself.
    return nullptr;
}

}  // namespace blixes::art
