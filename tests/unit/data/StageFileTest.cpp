/*
 * Checks the stage file reader and writer against byte streams put together by hand. Tests take a
 * StageBytes, replace the sections they care about, join them with all() or through(), and hand
 * the result to parse(). Accepted input is compared with expected StageFile values and, in most
 * tests, written back and compared with the input bytes, so a value lost or moved on either side
 * shows up. Refused input is checked for the byte offset and wording of the fault, and for the
 * message box that ends the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "DataTestFiles.h"
#include "StageRefusalChecks.h"
#include "StageTestFiles.h"
#include "data/StageFile.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::everySectionBytes;
using datatest::everySectionStage;
using datatest::StageBytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

// Parsing works on bytes in memory, so this path is not opened here; it is the label that the
// refusal texts must start with.
constexpr const char* FileName = "res/Stage01/Stage01.vnt";

Result<StageFile> parse(const Bytes& bytes) {
    return parseStageFile(bytes.data(), FileName);
}

// The comparison with everySectionStage() matters as much as the round trip: a reader and writer
// that shared the same mistake would still give the bytes back unchanged.
TEST(StageFile, ReadsEverySectionInIndexOrderAndWritesItBackByteForByte) {
    Bytes file = everySectionBytes().all();
    auto stage = parse(file);
    ASSERT_TRUE(stage) << stage.error().detail;
    EXPECT_EQ(*stage, everySectionStage());
    EXPECT_EQ(writeStageFile(*stage), file.data());
}

// Starting from a StageFile that was never parsed shows that the writer works from the fields
// alone and needs nothing left over from reading.
TEST(StageFile, WritesEachSectionFromTheHighestIndexDown) {
    EXPECT_EQ(writeStageFile(everySectionStage()), everySectionBytes().all().data());

    // Three Props: the first record in the file is Prop 2, the last is Prop 0.
    StageBytes s;
    // clang-format off
    s.props = Bytes().i32(3)
                  .name("c.thd").i32(20).i32(0).i32(21).i32(1).i32(0)
                  .name("b.thd").i32(10).i32(0).i32(11).i32(1).i32(0)
                  .name("a.thd").i32(0).i32(0).i32(1).i32(1).i32(0);
    // clang-format on
    auto stage = parse(s.all());
    ASSERT_TRUE(stage) << stage.error().detail;
    ASSERT_EQ(stage->props.size(), 3u);
    EXPECT_EQ(stage->props[0].name, "a.thd");
    // The coordinate is checked along with the name, so that a whole record has to move to its
    // index, not just its name: x1 is 0 for Prop 0 and 20 for Prop 2.
    EXPECT_EQ(stage->props[0].x1, 0);
    EXPECT_EQ(stage->props[1].name, "b.thd");
    EXPECT_EQ(stage->props[2].name, "c.thd");
    EXPECT_EQ(stage->props[2].x1, 20);
    EXPECT_EQ(writeStageFile(*stage), s.all().data());
}

// Records have no length of their own, so the kind alone tells the reader whether two more values
// follow. A wrong choice for Mover 1 would make Mover 0 start 8 bytes too early or too late.
TEST(StageFile, OnlyShuttlesAndLiftsStoreTravelBounds) {
    // The range runs past kinds 2 and 3 on both sides and includes a negative kind, so the test
    // also pins that kinds without bounds are accepted and kept as stored.
    for (std::int32_t kind = -1; kind <= 11; ++kind) {
        bool bounds = kind == 2 || kind == 3;
        // Mover 1 of the kind, then Mover 0, a shuttle that must be read from right after Mover 1's last value.
        Bytes mover1 = Bytes().name("m1.thd").i32(5).i32(6).i32(2).i32(1).i32(kind);
        if (bounds) mover1.i32(-7).i32(9);
        StageBytes s;
        s.movers = Bytes().i32(2).bytes(mover1).name("m0.thd").i32(10).i32(5).i32(2).i32(1).i32(2).i32(-3).i32(4);
        auto stage = parse(s.all());
        ASSERT_TRUE(stage) << "kind " << kind << ": " << stage.error().detail;
        ASSERT_EQ(stage->movers.size(), 2u);
        // Bounds that are not in the file must read as 0. With kind 3 the record ends in -7 and 9,
        // with kind 5 in 0 and 0.
        EXPECT_EQ(stage->movers[1], (MoverRecord{"m1.thd", 5, 6, 2, 1, kind, bounds ? -7 : 0, bounds ? 9 : 0}))
            << "kind " << kind;
        EXPECT_EQ(stage->movers[0], (MoverRecord{"m0.thd", 10, 5, 2, 1, 2, -3, 4})) << "kind " << kind;
        EXPECT_EQ(writeStageFile(*stage), s.all().data()) << "kind " << kind;
    }
}

TEST(StageFile, OnlyTravellingLaddersStoreTravelBounds) {
    // Kind 1 is the one with bounds; 2 and -1 are there so that a test for "not zero" or "at least
    // 1" in the reader would fail.
    for (std::int32_t kind : {0, 1, 2, -1}) {
        bool bounds = kind == 1;
        // A kind-0 record is 7 values after its name, a kind-1 record 9.
        Bytes ladder1 = Bytes().name("l1.thd").i32(5).i32(6).i32(7).i32(16).i32(-8).i32(kind);
        if (bounds) ladder1.i32(-2).i32(12);
        StageBytes s;
        // Ladder 0 is of kind 1 and follows Ladder 1 in the file, so its own bounds, 0 and 5, come
        // out right only if Ladder 1 took exactly its own bytes.
        Bytes ladder0 = Bytes().name("l0.thd").i32(1).i32(3).i32(2).i32(9).i32(0).i32(1).i32(0).i32(5);
        s.ladders = Bytes().i32(2).bytes(ladder1).bytes(ladder0);
        auto stage = parse(s.all());
        ASSERT_TRUE(stage) << "kind " << kind << ": " << stage.error().detail;
        ASSERT_EQ(stage->ladders.size(), 2u);
        EXPECT_EQ(stage->ladders[1], (LadderRecord{"l1.thd", 5, 6, 7, 16, -8, kind, bounds ? -2 : 0, bounds ? 12 : 0}))
            << "kind " << kind;
        EXPECT_EQ(stage->ladders[0], (LadderRecord{"l0.thd", 1, 3, 2, 9, 0, 1, 0, 5})) << "kind " << kind;
        EXPECT_EQ(writeStageFile(*stage), s.all().data()) << "kind " << kind;
    }
}

TEST(StageFile, ACountOfZeroOrLessReadsNoRecordsAndIsWrittenBackAsStored) {
    struct Section {
        const char* name;
        StageBytes::Section bytes;
        // Pairs the section's bytes with the field that keeps its count, so one loop can cover
        // lists of different record types.
        std::int32_t EmptySectionCounts::*count;
    };
    // Grid rectangles and Enemies are left out because a negative count is refused there, as the
    // corrupt file cases below check.
    const Section sections[] = {
        {"Props", &StageBytes::props, &EmptySectionCounts::props},
        {"Blocks", &StageBytes::blocks, &EmptySectionCounts::blocks},
        {"Movers", &StageBytes::movers, &EmptySectionCounts::movers},
        // No shared name follows a Marker count below 1: the StageExit comes next.
        {"Markers", &StageBytes::markers, &EmptySectionCounts::markers},
        {"Machines", &StageBytes::machines, &EmptySectionCounts::machines},
        {"LadderObjects", &StageBytes::ladders, &EmptySectionCounts::ladders},
        {"Items", &StageBytes::items, &EmptySectionCounts::items},
    };
    for (const Section& section : sections) {
        // The lowest 32-bit value is included because negating it, or multiplying it by a record
        // size, would overflow.
        for (std::int32_t count : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
            StageBytes s;
            // The section shrinks to its 4-byte count, so a reader that took even one record would
            // eat into the section after it.
            s.*section.bytes = Bytes().i32(count);
            auto stage = parse(s.all());
            ASSERT_TRUE(stage) << section.name << " " << count << ": " << stage.error().detail;
            EXPECT_EQ(stage->emptyCounts.*section.count, count) << section.name;
            EXPECT_TRUE(stage->props.empty() && stage->blocks.empty() && stage->movers.empty() &&
                        stage->markers.empty() && stage->machines.empty() && stage->ladders.empty() &&
                        stage->items.empty())
                << section.name;
            EXPECT_EQ(stage->markerPictureName, "") << section.name;
            // The StageExit comes after the Markers, so its name is intact only if the reader
            // stopped at the right byte in the sections before it.
            EXPECT_EQ(stage->exit.name, "exit.thd") << section.name;
            EXPECT_EQ(writeStageFile(*stage), s.all().data()) << section.name << " " << count;
        }
    }

    // A list with records stores their number, whatever none-count is kept.
    StageFile stage = everySectionStage();
    // everySectionStage() has two Props, so the writer must store 2 and ignore the -4.
    stage.emptyCounts.props = -4;
    EXPECT_EQ(writeStageFile(stage), everySectionBytes().all().data());
}

// Extra bytes are no fault: they land in unread and go back out after the Items, so rewriting a
// file does not shorten it.
TEST(StageFile, KeepsTheBytesAfterTheItems) {
    StageBytes s = everySectionBytes();
    s.trailing = Bytes().u8({1, 2, 3});
    auto stage = parse(s.all());
    ASSERT_TRUE(stage) << stage.error().detail;
    EXPECT_EQ(stage->unread, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(writeStageFile(*stage), s.all().data());
}

TEST(StageFile, TakesTheLargestTileGrid) {
    StageBytes s;
    // The grid is 5 cells larger than the stage each way, so 2043 gives 2048, and 2048 x 2048 is
    // 4194304 cells, exactly the cap. One more column is refused in the test below.
    s.size = Bytes().i32(2043).i32(2043);  // 2048 x 2048 cells
    auto stage = parse(s.all());
    ASSERT_TRUE(stage) << stage.error().detail;
    EXPECT_EQ(stage->gridCols(), 2048);
    EXPECT_EQ(stage->gridRows(), 2048);
}

TEST(StageFile, RefusesCorruptStageFilesAndShutsDown) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        std::size_t offset;
        // Matched as a part of the error text, so it may stop before the sentence does.
        std::string fault;
    };
    std::vector<Case> cases;
    // The fault lies `plus` bytes after the start of the section `at`.
    auto add = [&](const char* fixture, const StageBytes& s, Bytes bytes, StageBytes::Section at, std::ptrdiff_t plus,
                   std::string fault) {
        // The sum is done in signed numbers because plus can be negative, as in the case that
        // points 4 bytes before the Enemies.
        auto offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(s.offsetOf(at)) + plus);
        cases.push_back({fixture, std::move(bytes), offset, std::move(fault)});
    };
    // One byte over the limit, 248 against 247; the longest allowed name is read in
    // everySectionBytes(), as the Machine's.
    std::string longName(MaxStageNameLength + 1, 'n');
    {
        StageBytes s;
        cases.push_back({"empty-file", Bytes(), 0, "the stage's width in cells: asked for 4 bytes"});
        s.size = Bytes().i32(40).i32(-1);
        add("negative-stage-height", s, s.all(), &StageBytes::size, 0,
            "the stage's size in cells is 40 x -1, which is negative");
        s.size = Bytes().i32(2044).i32(2043);
        add("tilegrid-past-cell-cap", s, s.all(), &StageBytes::size, 0,
            "the stage's size in cells is 2044 x 2043, which makes a TileGrid of more than the 4194304 cells");
    }
    {
        StageBytes s;
        s.gridRects = Bytes().i32(-1);
        add("negative-grid-rect-count", s, s.all(), &StageBytes::gridRects, 0,
            "the grid rectangle count is -1, which is negative");
        // A rectangle takes 20 bytes, so 100000 of them need 2000000 while one is present. The
        // fault lies at the count, not where the data would run out, so the count must be checked
        // before the records are read.
        s.gridRects = Bytes().i32(100000).zeros(20);
        add("grid-rect-count-past-end", s, s.all(), &StageBytes::gridRects, 0,
            "the grid rectangle count is 100000, which needs at least 2000000 bytes");
    }
    {
        StageBytes s;
        // The least a Prop can take is 24 bytes: a 4-byte name length, no name, and five 4-byte
        // values. A thousand need 24000.
        s.props = Bytes().i32(1000).name("p.thd").zeros(20);
        add("prop-count-past-end", s, s.all(), &StageBytes::props, 0,
            "the Prop count is 1000, which needs at least 24000 bytes");
        // The 4 skips the Prop count, so the fault points at the name's length.
        s.props = Bytes().i32(1).name(longName).zeros(20);
        add("prop-name-longer-than-247", s, s.all(), &StageBytes::props, 4,
            "the length of the name of Prop 0 is 248, longer than the 247 bytes a name may have");
        // The same StageBytes is used again, and the bad Props would be refused before the reader
        // got to the Blocks.
        s.props = Bytes().i32(0);
        s.blocks = Bytes().i32(2000000);
        add("block-count-past-end", s, s.all(), &StageBytes::blocks, 0, "the Block count is 2000000");
    }
    {
        StageBytes s;
        // Kind 3 calls for bounds, but the file ends right after the kind. That end is where the
        // Markers would start, hence the offset.
        s.movers = Bytes().i32(1).name("m.thd").i32(1).i32(2).i32(3).i32(4).i32(3);
        Bytes cut = s.through(&StageBytes::movers);
        add("lift-cut-before-its-bounds", s, cut, &StageBytes::markers, 0,
            "the low of Mover 0: asked for 4 bytes, but the file ends after 0 bytes");
        s.movers = Bytes().i32(500).name("m.thd").zeros(20);
        add("mover-count-past-end", s, s.all(), &StageBytes::movers, 0, "the Mover count is 500");
    }
    {
        StageBytes s;
        // The shared name is read before the room is checked: 16 bytes are left after it, and 3
        // Markers need 48. The fault still points at the count. The file is cut here because the
        // bytes of later sections would count as room.
        s.markers = Bytes().i32(3).name("marker.thd").zeros(16);
        add("marker-count-past-end", s, s.through(&StageBytes::markers), &StageBytes::markers, 0,
            "the Marker count is 3, which needs at least 48 bytes, but the file ends after 16 more bytes");
        s.markers = Bytes().i32(1).name(longName).zeros(16);
        add("marker-name-longer-than-247", s, s.all(), &StageBytes::markers, 4,
            "the length of the name of the Markers' picture is 248, longer than the 247");
    }
    {
        StageBytes s;
        s.exit = Bytes().name(longName).zeros(20);
        add("exit-name-longer-than-247", s, s.all(), &StageBytes::exit, 0,
            "the length of the name of the StageExit is 248");
        s = StageBytes();
        // Cutting 1 byte leaves 3 of the last character's final value, which starts 4 bytes before
        // the Enemies.
        add("cut-in-zurevas-place", s, s.through(&StageBytes::characters).cut(1), &StageBytes::enemies, -4,
            "the unused value of the place of Zureva: asked for 4 bytes, but the file ends after 3 bytes");
    }
    {
        StageBytes s;
        s.enemies = Bytes().i32(-1);
        add("negative-enemy-count", s, s.all(), &StageBytes::enemies, 0, "the Enemy count is -1, which is negative");
        s.enemies = Bytes().i32(50).zeros(28);
        add("enemy-count-past-end", s, s.all(), &StageBytes::enemies, 0,
            "the Enemy count is 50, which needs at least 1400 bytes");
    }
    {
        StageBytes s;
        s.machines = Bytes().i32(7).name("w.thd").zeros(20);
        add("machine-count-past-end", s, s.all(), &StageBytes::machines, 0, "the Machine count is 7");
    }
    {
        StageBytes s;
        s.ladders = Bytes().i32(1).name("l.thd").i32(1).i32(3).i32(2).i32(9).i32(0).i32(1).i32(-1);
        add("travelling-ladder-cut-before-its-high-bound", s, s.through(&StageBytes::ladders), &StageBytes::items, 0,
            "the high of LadderObject 0: asked for 4 bytes, but the file ends after 0 bytes");
        s.ladders = Bytes().i32(3).name("l.thd").zeros(24).i32(0);
        add("ladder-count-past-end", s, s.all(), &StageBytes::ladders, 0, "the LadderObject count is 3");
    }
    {
        StageBytes s;
        add("no-item-section", s, s.through(&StageBytes::ladders), &StageBytes::items, 0,
            "the Item count: asked for 4 bytes, but the file ends after 0 bytes");
        // One Item is there: a 4-byte length, 5 bytes of name and 16 of values make the 25 bytes
        // left, against 2 x 20 needed.
        s.items = Bytes().i32(2).name("i.thd").zeros(16);
        add("item-count-past-end", s, s.all(), &StageBytes::items, 0,
            "the Item count is 2, which needs at least 40 bytes, but the file ends after 25 more bytes");
        s.items = Bytes().i32(1).name("i.thd").i32(1).i32(2).i32(3);
        add("truncated-item", s, s.all(), &StageBytes::trailing, 0,
            "the y2 of Item 0: asked for 4 bytes, but the file ends after 0 bytes");
    }

    for (const Case& c : cases) {
        auto stage = parse(c.bytes);
        if (stage) {
            ADD_FAILURE() << c.fixture << " is accepted";
            // Goes on to the next case, since an accepted file has no error to look at.
            continue;
        }
        const DataError& e = stage.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        // For negative-grid-rect-count the 8 bytes of the size come first, so the text must hold
        // "res/Stage01/Stage01.vnt: at byte 8, the grid rectangle count is -1, which is negative".
        EXPECT_THAT(e.detail,
                    HasSubstr(std::string(FileName) + ": at byte " + std::to_string(c.offset) + ", " + c.fault))
            << c.fixture;
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        datatest::expectStageRefusalBox(e, c.fixture);
    }
}

TEST(StageFile, AMissingStageFileGivesMissingTheFileAndShutsDown) {
    TempFolder folder;
    // Reading a file that exists comes first, so the refusal below can be put down to the absent
    // file and not to how paths are handled.
    auto read = readStageFile(folder.write("res/Stage01/Stage01.vnt", everySectionBytes().all()));
    ASSERT_TRUE(read) << read.error().detail;
    EXPECT_EQ(*read, everySectionStage());

    auto path = folder.path("res/Stage02/Stage02.vnt");
    auto stage = readStageFile(path);
    ASSERT_FALSE(stage);
    const DataError& e = stage.error();
    // This flag tells an absent file from a corrupt one, which leaves it false; both show the same
    // kind of box and shut the game down.
    EXPECT_TRUE(e.missing);
    EXPECT_EQ(e.message.text, "Missing The File " + path.generic_string());
    datatest::expectStageRefusalBox(e);
}

}  // namespace
}  // namespace blixes
