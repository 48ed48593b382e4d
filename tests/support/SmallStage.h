#pragma once

#include <filesystem>
#include <string>

#include "data/BackgroundFile.h"
#include "data/StageFile.h"
#include "data/StageFolder.h"
#include "resources/ResWriter.h"

namespace blixes::test {

// A small Stage 1 with one of everything a loader builds (no Enemies), as a stage file.
inline StageFile smallStage() {
    StageFile f;
    f.cols = 100;
    f.rows = 60;
    f.gridRects = {{0, 50, 99, 52, 1}, {10, 50, 12, 52, 7}};  // a floor, with water where the second overlaps
    f.props = {{"p.thd", 20, 40, 22, 42, 0}, {"n.thd", 30, 40, 31, 41, 19}};
    f.blocks = {{"b.thd", 40, 30, 41, 49, 0}};
    f.movers = {{"m.thd", 50, 45, 4, 1, 2, -3, 4}, {"m.thd", 60, 45, 4, 1, 0, 0, 0}, {"m.thd", 70, 45, 4, 1, 0, 0, 0}};
    f.exit = {"exit.thd", 85, 38, 95, 49, 0};
    f.characters = {{{"a", 5, 40, 0, 0, 0}, {"b", 8, 39, 0, 0, 0}, {"c", 14, 40, 0, 0, 0}}};
    for (int i = 0; i < 7; ++i) f.machines.push_back({"mc.thd", 2 + i * 5, 2, 4 + i * 5, 5, 0});
    f.ladders = {{"l.thd", 80, 30, 81, 49, 0, 0, 0, 0}};
    f.items = {{"i.thd", 25, 47, 27, 49}};
    return f;
}

// Writes the Stage's two files and a small picture for every name it uses into res/StageNN/.
inline void writeSmallStage(const std::filesystem::path& res, const StageFile& f, int width = 1000, int height = 600,
                            int stage = 1) {
    ResWriter out(res);
    const std::string folder = stageFolder(stage).substr(4);  // without "res/"
    BackgroundFile bg{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0x336699)};
    out.write(folder + backgroundFileName(stage), writeBackgroundFile(bg));
    out.write(folder + stageFileName(stage), writeStageFile(f));
    Picture dot;
    for (int frame = 0; frame < 2; ++frame)
        dot.frames.push_back(PictureFrame{{{0, 0, static_cast<std::uint32_t>(0x10 + frame)}}});
    for (const char* name : {"p.thd", "n.thd", "b.thd", "m.thd", "exit.thd", "mc.thd", "l.thd", "i.thd"})
        out.writePicture(folder + name, dot);
}

}  // namespace blixes::test
