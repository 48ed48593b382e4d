// The saved game's reader and writer, against files built by hand from its layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "DataTestFiles.h"
#include "SavedGameTestFiles.h"
#include "data/SavedGameFile.h"

namespace blixes {
namespace {

using datatest::Bytes;
using datatest::everySavedSection;
using datatest::everySavedSectionBytes;
using datatest::SavedBytes;
using datatest::TempFolder;
using ::testing::HasSubstr;

// Only a label while parsing from memory: parse passes it along with the bytes, and refusals must
// return it both in the detail and as the path.
constexpr const char* FileName = "res/Stage12/Stage12.sav";

Result<SavedGame> parse(const Bytes& bytes) {
    return parseSavedGame(bytes.data(), FileName);
}

// The same saved game is described twice, once as bytes and once as a structure. Comparing each
// direction with its own description matters: a reader and a writer that made the same mistake
// would still agree with each other in a round trip.
TEST(SavedGameFile, ReadsEverySectionInIndexOrderAndWritesItBackByteForByte) {
    Bytes file = everySavedSectionBytes().all();
    auto saved = parse(file);
    ASSERT_TRUE(saved) << saved.error().detail;
    EXPECT_EQ(*saved, everySavedSection());
    EXPECT_EQ(writeSavedGame(*saved), file.data());
    EXPECT_EQ(writeSavedGame(everySavedSection()), file.data());
}

// The bounds of a Mover in motion are cells as they are: state 2 with 47 and 54 reads 47 and 54 at any x.
TEST(SavedGameFile, OnlyShuttlesAndLiftsInMotionStoreTheirBoundsAsCells) {
    // The range goes past the two states that carry bounds on both sides, and below zero, so that
    // any other state that took two extra words would be noticed.
    for (std::int32_t state = -1; state <= 11; ++state) {
        const bool bounds = state == 2 || state == 3;
        // Mover 1 in the state, then Mover 0, a shuttle that must be read from right after Mover 1's last value.
        Bytes mover1 = Bytes().name("").i32(50).i32(6).i32(2).i32(1).i32(state);
        // The two bounds add 8 bytes to a record of 24. A reader that wrongly took or skipped them
        // would start Mover 0 at the wrong byte and get its values wrong.
        if (bounds) mover1.i32(47).i32(54);
        SavedBytes s;
        // Movers are stored with the highest index first, so the record at x 50 becomes movers[1]
        // and the one at x 10 movers[0].
        s.movers = Bytes().i32(2).bytes(mover1).name("").i32(10).i32(5).i32(2).i32(1).i32(2).i32(7).i32(14);
        auto saved = parse(s.all());
        ASSERT_TRUE(saved) << "state " << state << ": " << saved.error().detail;
        ASSERT_EQ(saved->movers.size(), 2u);
        // A Mover without stored bounds has 0 for both, so nothing is carried over from another
        // record.
        EXPECT_EQ(saved->movers[1], (SavedMoverRecord{"", 50, 6, 2, 1, state, bounds ? 47 : 0, bounds ? 54 : 0}))
            << "state " << state;
        EXPECT_EQ(saved->movers[0], (SavedMoverRecord{"", 10, 5, 2, 1, 2, 7, 14})) << "state " << state;
        EXPECT_EQ(writeSavedGame(*saved), s.all().data()) << "state " << state;
    }
}

// The Markers and the Items are counts with nothing after them, whatever they say; the object sections read a count
// of 0 or less as none, as the stage file does, and write it back as stored.
TEST(SavedGameFile, CountsOfZeroOrLessAndTheBareCountsAreWrittenBackAsStored) {
    // 7 shows that no records are looked for after these counts, and the lowest 32-bit value that
    // no arithmetic on the count spoils it.
    for (std::int32_t count : {0, -1, 7, std::numeric_limits<std::int32_t>::min()}) {
        SavedBytes s;
        s.markers = Bytes().i32(count);
        s.items = Bytes().i32(count);
        auto saved = parse(s.all());
        ASSERT_TRUE(saved) << count << ": " << saved.error().detail;
        EXPECT_EQ(saved->markerCount, count);
        EXPECT_EQ(saved->itemCount, count);
        EXPECT_EQ(writeSavedGame(*saved), s.all().data()) << count;
    }
    // Ties the bytes of a section to the field that keeps its count, both as pointers to members,
    // so one loop can serve all five sections.
    struct Section {
        const char* name;
        SavedBytes::Section bytes;
        std::int32_t EmptySectionCounts::*count;
    };
    const Section sections[] = {
        {"Props", &SavedBytes::props, &EmptySectionCounts::props},
        {"Blocks", &SavedBytes::blocks, &EmptySectionCounts::blocks},
        {"Movers", &SavedBytes::movers, &EmptySectionCounts::movers},
        {"Machines", &SavedBytes::machines, &EmptySectionCounts::machines},
        {"LadderObjects", &SavedBytes::ladders, &EmptySectionCounts::ladders},
    };
    for (const Section& section : sections) {
        SavedBytes s;
        // The member access binds tighter than the pointer to member, so this reads as
        // s.*(section.bytes). -3 is used because a writer that put 0 for any empty section would
        // pass with a count of 0.
        s.*section.bytes = Bytes().i32(-3);
        auto saved = parse(s.all());
        ASSERT_TRUE(saved) << section.name << ": " << saved.error().detail;
        EXPECT_EQ(saved->emptyCounts.*section.count, -3) << section.name;
        EXPECT_EQ(writeSavedGame(*saved), s.all().data()) << section.name;
    }
}

TEST(SavedGameFile, KeepsTheBytesAfterTheItemCount) {
    SavedBytes s = everySavedSectionBytes();
    // The Item count is the last field the format defines, so whatever follows it is kept in
    // unread and written out again.
    s.trailing = Bytes().u8({1, 2, 3});
    auto saved = parse(s.all());
    ASSERT_TRUE(saved) << saved.error().detail;
    EXPECT_EQ(saved->unread, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(writeSavedGame(*saved), s.all().data());
}

TEST(SavedGameFile, RefusesCorruptSavedGamesWithTheStageFilesMessageAndShutsDown) {
    struct Case {
        const char* fixture;
        Bytes bytes;
        std::size_t offset;
        std::string fault;
    };
    std::vector<Case> cases;
    // The fault lies `plus` bytes after the start of the section `at`.
    auto add = [&](const char* fixture, const SavedBytes& s, Bytes bytes, SavedBytes::Section at, std::ptrdiff_t plus,
                   std::string fault) {
        // The sum is made in signed numbers because plus may be negative, as for the last byte of
        // the section before. The offset is taken from s as it stands at the call, so s must
        // already hold the changed sections.
        auto offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(s.offsetOf(at)) + plus);
        cases.push_back({fixture, std::move(bytes), offset, std::move(fault)});
    };
    // One byte over the limit of 247, used for both a Prop and the StageExit.
    const std::string longName(MaxStageNameLength + 1, 'n');
    {
        SavedBytes s;
        cases.push_back({"empty-file", Bytes(), 0, "the TileGrid's width in cells: asked for 4 bytes"});
        // The width and height take 8 bytes, so faults in the cells are expected at 8 and faults
        // in the size at 0.
        s.grid = Bytes().i32(-4).i32(3);
        add("negative-grid-width", s, s.all(), &SavedBytes::grid, 0,
            "the TileGrid's size in cells is -4 x 3, which is negative");
        // The limit is 2048 x 2048 = 4194304 cells, and one more column gives 4196352.
        s.grid = Bytes().i32(2049).i32(2048);
        add("grid-past-cell-cap", s, s.all(), &SavedBytes::grid, 0,
            "the TileGrid's size in cells is 2049 x 2048, more than the 4194304 cells allowed");
        // A million cells of 4 bytes each are asked for. The size is within the cell limit, so it
        // is the length of the file that refuses it.
        s.grid = Bytes().i32(1000).i32(1000).zeros(40);
        add("cells-past-end", s, s.all(), &SavedBytes::grid, 8,
            "the TileGrid of 1000 x 1000 cells needs 4000000 bytes, but the file ends after");
        // Back to a valid grid of 4 x 3 cells, 48 bytes. Cutting 2 off the end of the section
        // leaves 46.
        s = SavedBytes();
        add("cut-in-the-cells", s, s.through(&SavedBytes::grid).cut(2), &SavedBytes::grid, 8,
            "the TileGrid of 4 x 3 cells needs 48 bytes, but the file ends after 46 more bytes");
    }
    {
        SavedBytes s;
        // A Prop takes at least 24 bytes, 4 for the length of an empty name and 20 for its values,
        // so 1000 of them need 24000. The one record present does not help, since the count is
        // checked first.
        s.props = Bytes().i32(1000).name("").zeros(20);
        add("prop-count-past-end", s, s.all(), &SavedBytes::props, 0,
            "the Prop count is 1000, which needs at least 24000 bytes");
        s.props = Bytes().i32(1).name(longName).zeros(20);
        add("prop-name-longer-than-247", s, s.all(), &SavedBytes::props, 4,
            "the length of the name of Prop 0 is 248, longer than the 247 bytes a name may have");
        // The Props must be made valid again, or the reader would stop there and never reach the
        // Blocks.
        s.props = Bytes().i32(0);
        s.blocks = Bytes().i32(2000000);
        add("block-count-past-end", s, s.all(), &SavedBytes::blocks, 0, "the Block count is 2000000");
    }
    {
        SavedBytes s;
        // The last value, 3, is the state of a lift, so two bounds must follow. The file stops
        // where they would begin, which is also where the Markers would start.
        s.movers = Bytes().i32(1).name("").i32(1).i32(2).i32(3).i32(4).i32(3);
        add("lift-cut-before-its-bounds", s, s.through(&SavedBytes::movers), &SavedBytes::markers, 0,
            "the low of Mover 0: asked for 4 bytes, but the file ends after 0 bytes");
        s.movers = Bytes().i32(500).name("").zeros(20);
        add("mover-count-past-end", s, s.all(), &SavedBytes::movers, 0, "the Mover count is 500");
    }
    {
        SavedBytes s;
        add("no-marker-count", s, s.through(&SavedBytes::movers), &SavedBytes::markers, 0,
            "the Marker count: asked for 4 bytes, but the file ends after 0 bytes");
        // There is just one StageExit and so no count before it: the length of its name is the
        // first field of the section.
        s.exit = Bytes().name(longName).zeros(20);
        add("exit-name-longer-than-247", s, s.all(), &SavedBytes::exit, 0,
            "the length of the name of the StageExit is 248");
        s = SavedBytes();
        // Zureva's dead flag is the last byte of the characters, so the fault lies one byte before
        // the Enemies.
        add("cut-before-zurevas-dead-byte", s, s.through(&SavedBytes::characters).cut(1), &SavedBytes::enemies, -1,
            "the dead flag of Zureva: asked for 1 byte, but the file ends after 0 bytes");
    }
    {
        SavedBytes s;
        // Enemies are stricter than the object sections, which take a negative count as none.
        s.enemies = Bytes().i32(-1);
        add("negative-enemy-count", s, s.all(), &SavedBytes::enemies, 0, "the Enemy count is -1, which is negative");
        // One record of 28 bytes where 50 are claimed: 50 * 28 = 1400.
        s.enemies = Bytes().i32(50).zeros(28);
        add("enemy-count-past-end", s, s.all(), &SavedBytes::enemies, 0,
            "the Enemy count is 50, which needs at least 1400 bytes");
    }
    {
        SavedBytes s;
        s.machines = Bytes().i32(7).name("").zeros(20);
        add("machine-count-past-end", s, s.all(), &SavedBytes::machines, 0, "the Machine count is 7");
        // The Machines are emptied so that the reader gets as far as the ladders.
        s.machines = Bytes().i32(0);
        // The record stops after -1, one word before the high bound of a ladder that travels.
        s.ladders = Bytes().i32(1).name("").i32(1).i32(3).i32(2).i32(9).i32(1).i32(1).i32(-1);
        add("travelling-ladder-cut-before-its-high-bound", s, s.through(&SavedBytes::ladders), &SavedBytes::items, 0,
            "the high of LadderObject 0: asked for 4 bytes, but the file ends after 0 bytes");
    }
    {
        SavedBytes s;
        add("no-item-count", s, s.through(&SavedBytes::ladders), &SavedBytes::items, 0,
            "the Item count: asked for 4 bytes, but the file ends after 0 bytes");
        // Three of the four bytes are left. The fault is still placed at the start of the field,
        // not where the file ends.
        add("item-count-cut-short", s, s.through(&SavedBytes::items).cut(1), &SavedBytes::items, 0,
            "the Item count: asked for 4 bytes, but the file ends after 3 bytes");
    }

    for (const Case& c : cases) {
        auto saved = parse(c.bytes);
        if (saved) {
            // A case that is wrongly accepted has no error to look at, so it is reported and
            // skipped, and the cases after it still run.
            ADD_FAILURE() << c.fixture << " is accepted";
            continue;
        }
        const DataError& e = saved.error();
        EXPECT_FALSE(e.missing) << c.fixture;
        // The offset and the fault are matched as one string, so the right fault reported at the
        // wrong byte fails too.
        EXPECT_THAT(e.detail,
                    HasSubstr(std::string(FileName) + ": at byte " + std::to_string(c.offset) + ", " + c.fault))
            << c.fixture;
        EXPECT_EQ(e.path, FileName) << c.fixture;
        EXPECT_EQ(e.message.text, e.detail) << c.fixture;
        EXPECT_EQ(e.message.caption, "") << c.fixture;
        EXPECT_TRUE(e.message.errorIcon) << c.fixture;
        EXPECT_TRUE(e.message.ownedByMainWindow) << c.fixture;
        EXPECT_EQ(e.after, AfterRefusal::ShutDown) << c.fixture;
    }
}

TEST(SavedGameFile, AMissingSavedGameGivesMissingTheFileAndShutsDown) {
    TempFolder folder;
    // Reading a good file from disk first shows that readSavedGame works in this folder, so the
    // refusal below is due to the file that was never written.
    auto read = readSavedGame(folder.write("res/Stage12/Stage12.sav", everySavedSectionBytes().all()));
    ASSERT_TRUE(read) << read.error().detail;
    EXPECT_EQ(*read, everySavedSection());

    auto path = folder.path("res/Stage11/Stage11.sav");
    auto saved = readSavedGame(path);
    ASSERT_FALSE(saved);
    const DataError& e = saved.error();
    EXPECT_TRUE(e.missing);
    EXPECT_EQ(e.message.text, "Missing The File " + path.generic_string());
    EXPECT_EQ(e.message.caption, "");
    EXPECT_TRUE(e.message.errorIcon);
    EXPECT_TRUE(e.message.ownedByMainWindow);
    EXPECT_EQ(e.after, AfterRefusal::ShutDown);
}

}  // namespace
}  // namespace blixes
