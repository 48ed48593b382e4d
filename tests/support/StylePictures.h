#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "resources/stages/StageArt.h"

namespace blixes::test {

// The order a Stage source makes for an object of that style and extent.
inline PictureOrder pictureOrderOf(const std::string& style, int width, int height,
                                   nlohmann::json options = nlohmann::json::object()) {
    PictureOrder order;
    order.name = style + ".thd";
    order.style = style;
    order.width = width;
    order.height = height;
    order.options = std::move(options);
    return order;
}

// The picture of that style drawn for that extent; an unknown style throws.
inline Picture paintStyle(const std::string& style, int width, int height,
                          nlohmann::json options = nlohmann::json::object()) {
    return drawStagePicture(pictureOrderOf(style, width, height, std::move(options)));
}

// The whole text of a file, or nothing when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace blixes::test
