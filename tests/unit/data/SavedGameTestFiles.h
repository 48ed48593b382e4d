#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "DataTestFiles.h"
#include "data/SavedGameFile.h"

namespace blixes::datatest {

// A saved game built by hand section by section, as StageBytes builds a stage file. By default it holds a TileGrid
// of 4 x 3 cells with a Solid bottom row and every list empty.
struct SavedBytes {
    // One record a line.
    // clang-format off
    Bytes grid = Bytes().i32(4).i32(3)
                     .i32(0).i32(0).i32(0).i32(0)
                     .i32(0).i32(5).i32(0).i32(8)
                     .i32(1).i32(1).i32(1).i32(1);
    Bytes props = Bytes().i32(0);
    Bytes blocks = Bytes().i32(0);
    Bytes movers = Bytes().i32(0);
    Bytes markers = Bytes().i32(0);
    Bytes exit = Bytes().name("").i32(2).i32(0).i32(3).i32(1).i32(0);
    Bytes characters = Bytes()
                           .name("").i32(0).i32(0).i32(2).i32(7).i32(0).u8({0})
                           .name("").i32(0).i32(0).i32(4).i32(9).i32(0).u8({1})
                           .name("").i32(1).i32(0).i32(3).i32(8).i32(0).u8({0});
    Bytes enemies = Bytes().i32(0);
    Bytes machines = Bytes().i32(0);
    Bytes ladders = Bytes().i32(0);
    Bytes items = Bytes().i32(0);
    Bytes trailing;
    // clang-format on

    using Section = Bytes SavedBytes::*;
    static constexpr std::array<Section, 12> Order = {
        &SavedBytes::grid,     &SavedBytes::props,   &SavedBytes::blocks,     &SavedBytes::movers,
        &SavedBytes::markers,  &SavedBytes::exit,    &SavedBytes::characters, &SavedBytes::enemies,
        &SavedBytes::machines, &SavedBytes::ladders, &SavedBytes::items,      &SavedBytes::trailing};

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

// The saved game above with something in every section: Props named by one zero byte (a note among them),
// Blocks with their frames, Movers in states 2 and 3 (with their bounds as cells) and 5 (without), a Marker count
// and no Marker records, Enemies with their bounds as columns, Machines repeating their last value, LadderObjects
// of kinds 1 (with bounds) and 0 (without) repeating their kinds, and the Item count at load. The records of the
// sections stored from the highest index down are in that order.
inline SavedBytes everySavedSectionBytes() {
    SavedBytes s;
    const std::string zero(1, '\0');
    // One record a line.
    // clang-format off
    s.grid = Bytes().i32(45).i32(35);
    for (int row = 0; row < 35; ++row)
        for (int column = 0; column < 45; ++column) s.grid.i32(row >= 30 ? 1 : 0);
    s.props = Bytes().i32(2)
                  .name(zero).i32(5).i32(6).i32(7).i32(8).i32(0)
                  .name(zero).i32(1).i32(2).i32(3).i32(4).i32(19);
    s.blocks = Bytes().i32(2)
                   .name("").i32(20).i32(20).i32(21).i32(29).i32(99)
                   .name("").i32(24).i32(20).i32(25).i32(29).i32(3);
    s.movers = Bytes().i32(3)
                   .name("").i32(30).i32(10).i32(3).i32(2).i32(3).i32(5).i32(18)
                   .name("").i32(20).i32(15).i32(4).i32(1).i32(5)
                   .name("").i32(10).i32(5).i32(2).i32(1).i32(2).i32(7).i32(14);
    s.markers = Bytes().i32(2);
    s.exit = Bytes().name("").i32(35).i32(20).i32(38).i32(24).i32(0);
    s.characters = Bytes()
                       .name("").i32(2).i32(20).i32(2).i32(7).i32(0).u8({0})
                       .name("").i32(4).i32(19).i32(4).i32(9).i32(0).u8({1})
                       .name("").i32(6).i32(20).i32(3).i32(8).i32(0).u8({0});
    s.enemies = Bytes().i32(2).i32(12).i32(18).i32(14).i32(20).i32(1).i32(8).i32(18)
                    .i32(22).i32(18).i32(24).i32(20).i32(0).i32(20).i32(24);
    s.machines = Bytes().i32(1).name("").i32(8).i32(8).i32(10).i32(10).i32(10);
    s.ladders = Bytes().i32(2)
                    .name("").i32(15).i32(5).i32(16).i32(12).i32(1).i32(1).i32(-2).i32(10)
                    .name("").i32(3).i32(10).i32(4).i32(19).i32(0).i32(0);
    s.items = Bytes().i32(4);
    // clang-format on
    return s;
}

// What everySavedSectionBytes() holds, every list in index order.
inline SavedGame everySavedSection() {
    SavedGame s;
    const std::string zero(1, '\0');
    s.cols = 45;
    s.rows = 35;
    for (int row = 0; row < 35; ++row)
        for (int column = 0; column < 45; ++column)
            s.cells.push_back(row >= 30 ? 1 : 0);
    s.props = {{zero, 1, 2, 3, 4, 19}, {zero, 5, 6, 7, 8, 0}};
    s.blocks = {{"", 24, 20, 25, 29, 3}, {"", 20, 20, 21, 29, 99}};
    s.movers = {{"", 10, 5, 2, 1, 2, 7, 14}, {"", 20, 15, 4, 1, 5, 0, 0}, {"", 30, 10, 3, 2, 3, 5, 18}};
    s.markerCount = 2;
    s.exit = {"", 35, 20, 38, 24, 0};
    s.characters = {{{{"", 2, 20, 2, 7, 0}, 0}, {{"", 4, 19, 4, 9, 0}, 1}, {{"", 6, 20, 3, 8, 0}, 0}}};
    s.enemies = {{22, 18, 24, 20, 0, 20, 24}, {12, 18, 14, 20, 1, 8, 18}};
    s.machines = {{"", 8, 8, 10, 10, 10}};
    s.ladders = {{"", 3, 10, 4, 19, 0, 0, 0, 0}, {"", 15, 5, 16, 12, 1, 1, -2, 10}};
    s.itemCount = 4;
    return s;
}

}  // namespace blixes::datatest
