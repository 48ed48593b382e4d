#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "DataTestFiles.h"
#include "data/StageFile.h"

namespace blixes::datatest {

// A stage file built by hand section by section, so that a test can change one section and find where it starts.
// By default it is a sound 40 x 30 stage (a TileGrid of 45 x 35 cells) with every list empty.
struct StageBytes {
    // One record a line.
    // clang-format off
    Bytes size = Bytes().i32(40).i32(30);
    Bytes gridRects = Bytes().i32(0);
    Bytes props = Bytes().i32(0);
    Bytes blocks = Bytes().i32(0);
    Bytes movers = Bytes().i32(0);
    Bytes markers = Bytes().i32(0);
    Bytes exit = Bytes().name("exit.thd").i32(35).i32(20).i32(38).i32(24).i32(77);
    Bytes characters = Bytes()
                           .name("baby").i32(2).i32(20).i32(1).i32(3).i32(9)
                           .name("red").i32(4).i32(20).i32(2).i32(4).i32(0)
                           .name("brown").i32(6).i32(20).i32(1).i32(3).i32(-1);
    Bytes enemies = Bytes().i32(0);
    Bytes machines = Bytes().i32(0);
    Bytes ladders = Bytes().i32(0);
    Bytes items = Bytes().i32(0);
    Bytes trailing;
    // clang-format on

    using Section = Bytes StageBytes::*;
    static constexpr std::array<Section, 13> Order = {
        &StageBytes::size,    &StageBytes::gridRects, &StageBytes::props,   &StageBytes::blocks,
        &StageBytes::movers,  &StageBytes::markers,   &StageBytes::exit,    &StageBytes::characters,
        &StageBytes::enemies, &StageBytes::machines,  &StageBytes::ladders, &StageBytes::items,
        &StageBytes::trailing};

    Bytes all() const {
        Bytes b;
        for (Section s : Order)
            b.bytes(this->*s);
        return b;
    }
    // The file cut off after the given section.
    Bytes through(Section last) const {
        Bytes b;
        for (Section s : Order) {
            b.bytes(this->*s);
            if (s == last) break;
        }
        return b;
    }
    // Where a section begins in all().
    std::size_t offsetOf(Section section) const {
        std::size_t at = 0;
        for (Section s : Order) {
            if (s == section) break;
            at += (this->*s).size();
        }
        return at;
    }
};

// The stage file above with something in every section: Movers of kinds 2 and 3 (with travel bounds) and 5
// (without), two Markers, LadderObjects of kinds 1 (with travel bounds) and 0 (without), and a Block count of -1.
// The records of the sections stored from the highest index down are named by their index.
inline StageBytes everySectionBytes() {
    StageBytes s;
    // One record a line.
    // clang-format off
    s.gridRects = Bytes().i32(2).i32(0).i32(25).i32(44).i32(34).i32(1).i32(10).i32(20).i32(12).i32(24).i32(7);
    s.props = Bytes().i32(2)
                  .name("prop1.thd").i32(5).i32(6).i32(7).i32(8).i32(3)
                  .name("prop0.thd").i32(1).i32(2).i32(3).i32(4).i32(19);
    s.blocks = Bytes().i32(-1);
    s.movers = Bytes().i32(3)
                   .name("mover2.thd").i32(30).i32(10).i32(3).i32(2).i32(3).i32(-5).i32(8)
                   .name("mover1.thd").i32(20).i32(15).i32(4).i32(1).i32(5)
                   .name("mover0.thd").i32(10).i32(5).i32(2).i32(1).i32(2).i32(-3).i32(4);
    s.markers = Bytes().i32(2).name("marker.thd").i32(1).i32(1).i32(2).i32(2).i32(3).i32(3).i32(4).i32(4);
    s.enemies = Bytes().i32(2).i32(12).i32(18).i32(14).i32(20).i32(1).i32(-4).i32(6)
                    .i32(22).i32(18).i32(24).i32(20).i32(0).i32(-2).i32(2);
    s.machines = Bytes().i32(1).name(std::string(MaxStageNameLength, 'm')).i32(8).i32(8).i32(10).i32(10).i32(0);
    s.ladders = Bytes().i32(2)
                    .name("ladder1.thd").i32(15).i32(5).i32(16).i32(12).i32(42).i32(1).i32(-2).i32(10)
                    .name("ladder0.thd").i32(3).i32(10).i32(4).i32(19).i32(0).i32(0);
    s.items = Bytes().i32(1).name("item0.thd").i32(9).i32(9).i32(10).i32(10);
    // clang-format on
    return s;
}

// What everySectionBytes() holds, every list in index order.
inline StageFile everySectionStage() {
    StageFile s;
    s.cols = 40;
    s.rows = 30;
    s.gridRects = {{0, 25, 44, 34, 1}, {10, 20, 12, 24, 7}};
    s.props = {{"prop0.thd", 1, 2, 3, 4, 19}, {"prop1.thd", 5, 6, 7, 8, 3}};
    s.movers = {{"mover0.thd", 10, 5, 2, 1, 2, -3, 4},
                {"mover1.thd", 20, 15, 4, 1, 5, 0, 0},
                {"mover2.thd", 30, 10, 3, 2, 3, -5, 8}};
    s.markerPictureName = "marker.thd";
    s.markers = {{1, 1, 2, 2}, {3, 3, 4, 4}};
    s.exit = {"exit.thd", 35, 20, 38, 24, 77};
    s.characters = {{{"baby", 2, 20, 1, 3, 9}, {"red", 4, 20, 2, 4, 0}, {"brown", 6, 20, 1, 3, -1}}};
    s.enemies = {{22, 18, 24, 20, 0, -2, 2}, {12, 18, 14, 20, 1, -4, 6}};
    s.machines = {{std::string(MaxStageNameLength, 'm'), 8, 8, 10, 10, 0}};
    s.ladders = {{"ladder0.thd", 3, 10, 4, 19, 0, 0, 0, 0}, {"ladder1.thd", 15, 5, 16, 12, 42, 1, -2, 10}};
    s.items = {{"item0.thd", 9, 9, 10, 10}};
    s.emptyCounts.blocks = -1;
    return s;
}

}  // namespace blixes::datatest
