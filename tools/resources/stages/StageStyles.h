#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace blixes {

// The object lists of a stage source, in the order of the stage file's sections, and the StageExit.
enum class StageList { Props, Blocks, Movers, Markers, Exit, Enemies, Machines, Ladders, Items };

// The name a source uses for a list ("props", "movers", ...).
const char* stageListName(StageList list);

// A way of drawing an object's picture: the list whose objects may use it, how many frames it draws, and the
// settings it takes in the object's "options".
struct PictureStyle {
    const char* name;
    StageList list;
    int frames;           // frames drawn unless the "frames" option says otherwise
    bool framesOption;    // the number of frames may be chosen (1 to MaxStyleFrames)
    const char* options;  // the option names it accepts, separated by spaces
    const char* summary;  // what it looks like, for the README and the messages
};

inline constexpr int MaxStyleFrames = 64;

const std::vector<PictureStyle>& pictureStyles();
// The style of that name, or none.
const PictureStyle* findPictureStyle(std::string_view name);

// A picture that objects of a Stage name: the file, how it is drawn, and the extent it is drawn for.
struct PictureOrder {
    std::string name;  // the .thd file in the StageFolder
    std::string style;
    int width = 0;  // the object's extent in pixels
    int height = 0;
    nlohmann::json options = nlohmann::json::object();
    std::string owner;  // the first object that names it ("props index 3"), for messages

    // The frames the picture holds.
    int frames() const;
    // Two objects may share a picture only when they would draw the same one.
    bool drawsTheSameAs(const PictureOrder& other) const {
        return style == other.style && width == other.width && height == other.height && options == other.options;
    }
};

// A painting of the background that no object stands for: trees, bushes, flowers, signs.
struct DecorStyle {
    const char* name;
    const char* options;
    const char* summary;
};
const std::vector<DecorStyle>& decorStyles();
const DecorStyle* findDecorStyle(std::string_view name);

// Whether a space-separated option list holds the name.
bool optionListHas(const char* options, std::string_view name);

}  // namespace blixes
