/*
 * Answers the loader's fixed per-Stage questions: which Movers and Machines get a strip, whether
 * the exit starts closed, and which keypad digits apply. The functions read constants and change
 * nothing, so they can be asked in any order. A Stage that is not listed gets the plain answer: no
 * strip, an open exit, no digit rows.
 */
#include "world/stages/LoaderTables.h"

#include <algorithm>
#include <initializer_list>

namespace blixes {
namespace {

// Indices inside range have a strip unless except names them.
struct StripRule {
    int stage;
    IndexRange range;
    std::initializer_list<int> except;
};

// Movers drawn from BackdropStrips; the others keep their Picture and are drawn point by point.
const StripRule MoverStrips[] = {
    {1, {0, -1}, {2}},    {2, {0, -1}, {}},     {3, {0, -1}, {5}}, {4, {1, -1}, {}},
    {5, {2, -1}, {5, 6, 7, 8}},                 {7, {2, -1}, {}},  {8, {3, -1}, {}},
    {9, {0, -1}, {1, 2, 4, 5, 6, 7}},           {10, {1, -1}, {16, 28, 29, 30, 31, 32, 36, 37}},
    {11, {1, -1}, {}},    {12, {9, -1}, {}},    {13, {2, 19}, {}}, {33, {1, -1}, {}}, {34, {1, -1}, {}},
};

}  // namespace

bool moverHasStrip(int stage, int index, int moverCount) {
    for (const StripRule& rule : MoverStrips) {
        if (rule.stage != stage) continue;
        // The first rule for a Stage settles the answer, so each Stage needs a single entry. In
        // Stage 3, Mover 4 passes but Mover 5 is an exception; in Stage 4, Mover 0 lies before the
        // range.
        if (!rule.range.contains(index, moverCount)) return false;
        return std::find(rule.except.begin(), rule.except.end(), index) == rule.except.end();
    }
    return false;
}

bool machineHasStrip(int stage, int index) {
    switch (stage) {
        case 4: return index != 3 && index != 4;
        case 5: return index != 0 && index != 1 && index != 11;
        case 10:
        case 11:
        case 12:
        case 13:
        case 33: return true;
        default: return false;
    }
}

bool exitClosedAtLoad(int stage) {
    // Stage 4's exit is opened by its Machine 4, like the scripted exits of Stages 3, 8 and 9.
    return stage == 3 || stage == 4 || stage == 8 || stage == 9;
}

StageDigits digitSequencesOf(int stage) {
    StageDigits d;
    switch (stage) {
        // Four digits are given; the other six elements of the array become 0. Rows left unset
        // stay empty optionals, which tells them apart from a row of zeros.
        case 4: d.rows[0] = DigitRow{0, 4, 2, 6}; break;
        case 5:
            d.rows[0] = DigitRow{2, 5, 1, 6};
            d.rows[1] = DigitRow{3, 7, 9, 5};
            break;
        case 20:
            d.rows[0] = DigitRow{0, 8, 2, 7};
            d.rows[1] = DigitRow{2, 4, 8, 5};
            d.rows[2] = DigitRow{1, 5, 6, 9};
            break;
        default: break;
    }
    return d;
}

}  // namespace blixes
