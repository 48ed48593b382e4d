/*
 * Keeps the catalogues of picture and decoration styles that a stage source can name, and answers
 * lookups in them by name. The picture catalogue joins the house styles with those of the stage
 * paintings on first use, and later calls share that one list. A picture order stores only its
 * style's name, so its frame count is looked up in the catalogue on each call. Decorations have a
 * separate table and lookup, so a decoration's name is not found as a picture style.
 */
#include "resources/stages/StageStyles.h"

#include "resources/stages/pictures/StagePaintings.h"

namespace blixes {

const char* stageListName(StageList list) {
    switch (list) {
        case StageList::Props:
            return "props";
        case StageList::Blocks:
            return "blocks";
        case StageList::Movers:
            return "movers";
        case StageList::Markers:
            return "markers";
        case StageList::Exit:
            return "exit";
        case StageList::Enemies:
            return "enemies";
        case StageList::Machines:
            return "machines";
        case StageList::Ladders:
            return "ladders";
        case StageList::Items:
            return "items";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // switch has no default, so a compiler can warn when a new list lacks its name.
    return "?";
}

namespace {

// The house styles, which every Stage may use.
const std::vector<PictureStyle>& houseStyles() {
    // The frame counts have to cover what a Stage's rules draw: the door holds 10 because a door
    // down needs frames up to 9, while a door up needs only 0 to 8.
    static const std::vector<PictureStyle> styles = {
        {"lever", StageList::Props, 2, false, "",
         "a lever on a stone base: 0 at rest (red knob), 1 thrown (green knob)"},
        {"note", StageList::Props, 2, false, "title lines illustration",
         "a help note (kind 19): 0 a signpost in the Stage, 1 the parchment shown full screen"},
        {"door", StageList::Blocks, 10, false, "opens",
         "a studded wooden door: 0 closed, then sliding into its lintel (opens \"up\": 1..8 for a door up script; "
         "\"down\": frame k shows k tenths of the door)"},
        {"bridge", StageList::Movers, 10, false, "from",
         "a plank bridge laid by a lift down script: frame k lacks k tenths of its length, taken from the far side "
         "of \"from\" (\"left\" or \"right\")"},
        {"barricade", StageList::Movers, 1, false, "", "a barricade of sharpened logs"},
        {"raft", StageList::Movers, 1, false, "", "a log raft floating on water"},
        {"waterwheel", StageList::Machines, 20, true, "frames", "a mill wheel turning one paddle's step per cycle"},
        {"windmill", StageList::Machines, 20, true, "frames", "a little windmill whose sails turn a quarter per cycle"},
        {"lantern", StageList::Machines, 4, false, "", "a hanging lantern whose flame flickers"},
        {"butterfly", StageList::Machines, 6, false, "", "a butterfly beating its wings"},
        {"beacon", StageList::Machines, 3, false, "", "a warning beacon on a pole, its light turning"},
        {"ladder", StageList::Ladders, 1, false, "", "one 20-pixel segment of a wooden ladder"},
        {"apple", StageList::Items, 2, false, "", "an apple: 0 lying, 1 its icon"},
        {"exitDoor", StageList::Exit, 1, false, "", "a stone arch glowing warm inside"},
        {"flag", StageList::Markers, 1, false, "", "a small pennant (Markers are never drawn)"},
    };
    return styles;
}

}  // namespace

const std::vector<PictureStyle>& pictureStyles() {
    // Filled once and never changed afterwards, so the pointers that findPictureStyle hands out
    // into it stay valid; adding to it later could move its elements.
    static const std::vector<PictureStyle> styles = [] {
        std::vector<PictureStyle> list = houseStyles();
        for (const StylePainting& p : stagePaintings()) list.push_back(p.style);
        return list;
    }();
    return styles;
}

// Names are compared exactly, case included, and the first match wins, so a house style would hide
// a stage painting of the same name.
const PictureStyle* findPictureStyle(std::string_view name) {
    for (const PictureStyle& s : pictureStyles())
        if (name == s.name) return &s;
    return nullptr;
}

// An unknown style gives 0 frames. A waterwheel with "frames": 12 gives 12 and without it 20,
// whereas a lantern stays at 4 whatever its options say.
int PictureOrder::frames() const {
    const PictureStyle* s = findPictureStyle(style);
    if (!s) return 0;
    // The number is returned as given, without a check against 1 to MaxStyleFrames; a value that
    // is not a number makes get throw.
    if (s->framesOption && options.contains("frames")) return options.at("frames").get<int>();
    return s->frames;
}

const std::vector<DecorStyle>& decorStyles() {
    static const std::vector<DecorStyle> styles = {
        {"tree", "scale", "a round leafy tree standing on the cell"},
        {"pine", "scale", "a tall pine"},
        {"bush", "scale", "a berry bush"},
        {"flowers", "scale", "a tuft of flowers"},
        {"mushrooms", "scale", "a cluster of mushrooms, for caves"},
        {"crystals", "scale", "glowing crystals, for caves"},
        {"signpost", "arrow", "a wooden sign with an arrow pointing \"left\", \"right\" or \"down\""},
        {"hourglass", "scale", "a tall brass hourglass, for a clock tower"},
        {"pipes", "scale", "a bundle of painted pipes rising from the floor, for machine halls"},
        {"crates", "scale", "a stack of wooden crates"},
        {"timbers", "scale", "a mine's pit prop: two posts under a beam"},
        {"anvil", "scale", "a smith's anvil on its block, for a foundry"},
        {"banner", "scale", "a goblin war banner on a pole, for a fortress"},
        {"spears", "scale", "a rack of goblin spears, for a fortress"},
        {"tablet", "figures", "a stone tablet carved with the Blixes in a row (\"figures\": \"Little Blix\", "
                              "\"Mr Blix\", \"Mr Blix head up\" or \"Zureva\", left to right)"},
        {"warning", "", "a warning sign: a red triangle with an exclamation mark on a post"},
    };
    return styles;
}

const DecorStyle* findDecorStyle(std::string_view name) {
    for (const DecorStyle& s : decorStyles())
        if (name == s.name) return &s;
    return nullptr;
}

// Matches whole words only: in "title lines illustration", "lines" is found once "title " is cut
// off, but "line" is not. An empty list holds nothing.
bool optionListHas(const char* options, std::string_view name) {
    std::string_view list(options);
    while (!list.empty()) {
        std::size_t space = list.find(' ');
        // For the last word space is npos, and substr then takes all that remains.
        std::string_view word = list.substr(0, space);
        if (word == name) return true;
        // Without this stop, npos + 1 would wrap to 0, nothing would be removed and the loop would
        // never end.
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
    return false;
}

}  // namespace blixes
