/*
 * Builds the table that ties each password to the Stage it starts, and finds a typed password in
 * it by exact comparison, so case matters.
 */
#include "game/PasswordTable.h"

namespace blixes {

PasswordTable makePasswordTable(const Edition& edition) {
    PasswordTable table{{
        {"QUBAN", 1},   {"TAKNEW", 11}, {"BLEMUX", 10}, {"PRANOFE", 12}, {"WOGITA", 8},
        {"SEDRIV", 7},  {"KAMBLO", 9},  {"NUXOPE", 4},  {"JERTIZ", 5},   {"FLIMUD", 2},
        {"YANTOC", 3},  {"VIRDASH", 20}, {"HAPSO", 13},
    }};
    // Stage 34 is tested first and wins if both flags are set.
    if (edition.stage34)
        table[0] = {"MIVU", 34};
    else if (edition.stage33)
        table[0] = {"ZORPA", 33};
    return table;
}

int lookUpPassword(const PasswordTable& table, const Edition& edition, const std::string& typed) {
    if (edition.stage33 || edition.stage34) return -1;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == typed) return static_cast<int>(i);
    return -1;
}

}  // namespace blixes
