// The PasswordTable of each edition and the password lookup.
#include <gtest/gtest.h>

#include "game/PasswordTable.h"

namespace blixes {
namespace {

TEST(PasswordTable, TheStandardTableIsThePlayOrder) {
    const PasswordTable table = makePasswordTable(Edition{});
    // The stages are not in ascending order: entry 1 leads to stage 11 and entry 11 to stage 20.
    // An index from the lookup therefore cannot stand in for a stage number.
    const int stages[] = {1, 11, 10, 12, 8, 7, 9, 4, 5, 2, 3, 20, 13};
    const char* names[] = {"QUBAN",  "TAKNEW", "BLEMUX", "PRANOFE", "WOGITA",  "SEDRIV", "KAMBLO",
                           "NUXOPE", "JERTIZ", "FLIMUD", "YANTOC",  "VIRDASH", "HAPSO"};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, names[i]) << i;
        EXPECT_EQ(table[i].stage, stages[i]) << i;
        EXPECT_LE(table[i].name.size(), 11u);
    }
}

// The edition changes only the first entry; with both flags the Stage-34 edition wins.
TEST(PasswordTable, EditionsChangeTheFirstEntry) {
    struct Case {
        Edition edition;
        const char* name;
        int stage;
    };
    const Case cases[] = {{{false, false}, "QUBAN", 1},
                          {{true, false}, "ZORPA", 33},
                          {{false, true}, "MIVU", 34},
                          {{true, true}, "MIVU", 34}};
    for (const Case& c : cases) {
        const PasswordTable table = makePasswordTable(c.edition);
        EXPECT_EQ(table[0].name, c.name);
        EXPECT_EQ(table[0].stage, c.stage);
        // Two spot checks that the other rows stay in place: swapping the first entry must neither
        // insert nor remove a row before entry 12.
        EXPECT_EQ(table[1].name, "TAKNEW");
        EXPECT_EQ(table[12].stage, 13);
    }
}

TEST(PasswordLookup, ExactCaseSensitiveNamesOnlyInTheStandardEdition) {
    const Edition standard;
    const PasswordTable table = makePasswordTable(standard);
    // The expected number is the index in the table, not the stage: BLEMUX gives 2 although its
    // stage is 10. A result of -1 means no match, here for the wrong case, a shortened name, an
    // extra letter, empty text and a name that only another edition has.
    const std::pair<const char*, int> cases[] = {
        {"QUBAN", 0}, {"BLEMUX", 2},  {"VIRDASH", 11}, {"HAPSO", 12}, {"quban", -1},
        {"QUBA", -1}, {"QUBANX", -1}, {"", -1},        {"ZORPA", -1},
    };
    for (const auto& [typed, index] : cases)
        EXPECT_EQ(lookUpPassword(table, standard, typed), index) << typed;
}

TEST(PasswordLookup, AnEditionBuildAcceptsNoPassword) {
    for (const Edition edition : {Edition{true, false}, Edition{false, true}}) {
        const PasswordTable table = makePasswordTable(edition);
        // The names tried come from the edition's own table, so -1 must follow from the edition
        // passed to the lookup and not from a missing entry.
        for (const PasswordEntry& e : table)
            EXPECT_EQ(lookUpPassword(table, edition, e.name), -1) << e.name;
    }
}

}  // namespace
}  // namespace blixes
