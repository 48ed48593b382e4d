#pragma once

#include <string_view>
#include <vector>

#include "resources/art/Style.h"

namespace blixes::art {

// How a Stage's background draws each kind of place. A Stage reuses the shapes of the house style, but each world
// has its own palette and materials: the open space a Character walks and falls through is lighter and calmer
// than the rock around it, and the rock's floors have a clear bright top edge.

// The rock that holds a Character up.
enum class RockKind {
    Courses,     // rough stones laid in courses (a valley's walls)
    IceBlocks,   // frozen blocks of blue stone, cracked with frost
    Masonry,     // dressed slate ashlar bound with brass bands (a clock tower)
    SteelPlates, // riveted steel plates (a power station)
    Strata,      // layered dark rock speckled with ore (a mine)
    CastIron,    // soot-dark cast iron panels, ribbed and bolted (a foundry)
    Keep,        // great grey-violet ashlar with arrow slits (a goblin fortress)
    Marble,      // floating islands of veined white marble (a garden in the sky)
};

// The edge where a floor meets the open space above it.
enum class FloorEdge { Grass, Snow, BrassTrim, SteelLip, Timber, Girder, Flagstones, Moss };

// The look of the deadly ground.
enum class HazardKind {
    Spikes,     // steel spikes on a red bed
    IceShards,  // jagged ice on a red bed
    Gears,      // the teeth of turning gear wheels
    Cables,     // live cables throwing sparks
    Stakes,     // sharpened stakes over glowing embers
    Molten,     // a pool of molten iron, its crust cracking and splashing
    Acid,       // a bubbling green acid pool
    Thorns,     // a bramble of curved thorns on a magenta bed
};

// The look of Wall cells, which stop a Character but hold nobody up.
enum class WallKind { Palisade, IcePillar, BrassBars, SteelGrating, PitProps, Firebrick, Portcullis, Trellis };

struct StageLook {
    const char* name;
    const char* summary;
    bool sky;            // open air over the ground: sky, sun, clouds and hills
    Rgb skyTop, skyLow;  // the sky from its top (dark enough for the key hints) to the horizon
    Rgb farHills, nearHills;
    Rgb spaceTop, spaceBottom;  // the open space under a roof or below the ground, from its top to the bottom
    Rgb spaceDetail;            // the faint large shapes in it
    RockKind rock;
    Rgb rockFace, rockDeep;  // the rock at its faces and deep inside
    Rgb rockLine;            // joints and mortar
    FloorEdge edge;
    HazardKind hazard;
    Rgb danger;  // the Stage's danger colour
    WallKind wall;
    const char* decorations;  // the decoration styles that belong to this world, separated by spaces
};

// Every look, the valley's first: it is the look of a Stage that names none.
const std::vector<StageLook>& stageLooks();
// The look of that name, or none.
const StageLook* findStageLook(std::string_view name);

// A Character's foot is as tall as a cell: every hazard is painted at least that tall.
inline constexpr int FootHeight = 10;

}  // namespace blixes::art
