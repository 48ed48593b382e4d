/*
 * Holds the per-Stage changes to the common Enemy set-up as constant tables, and finds a Stage's
 * table by its number. The result is a view of arrays that last as long as the program, so callers
 * need not copy it. Fields a rule does not name stay empty and change nothing.
 */
#include "world/stages/EnemySetupTables.h"

#include <array>

namespace blixes {

namespace {

// The list becomes a bit mask: slots 4 to 7 give 16 + 32 + 64 + 128 = 240. Slots outside it keep
// the common set-up.
constexpr EnemySetupRule Stage2[] = {
    {.who = slots({4, 5, 6, 7}), .mode = 1},
};

constexpr EnemySetupRule Stage3[] = {
    {.who = EverySlot, .mode = 1},
};

constexpr EnemySetupRule Stage4[] = {
    {.who = slots({0}), .mode = 0},
    {.who = slots({1, 2, 4}), .mode = 1},
    {.who = slots({3}), .mode = 2},
};

constexpr EnemySetupRule Stage5[] = {
    {.who = slots({0, 1, 2, 3, 4, 5, 6, 7}), .mode = 1},
};

// No slot appears in two rows, so the order of these rows does not matter.
constexpr EnemySetupRule Stage7[] = {
    {.who = slots({0, 1, 8, 9, 10}), .mode = 3},
    {.who = slots({2, 4, 6}), .mode = 1},
    {.who = slots({3, 5, 7}), .mode = 0},
};

constexpr EnemySetupRule Stage8[] = {
    {.who = slots({0, 1, 3}), .mode = 1},
    {.who = slots({2}), .mode = 2},
    {.who = slots({4}), .mode = 0},
};

constexpr EnemySetupRule Stage9[] = {
    {.who = EverySlot, .mode = 1},
};

constexpr EnemySetupRule Stage11[] = {
    {.who = slots({4, 9}), .facingRight = true, .animation = 1},
};

// Slots 2, 4 and 5 wait, invisible and out of reach, until their switches wake them.
constexpr EnemySetupRule Stage13[] = {
    {.who = slots({0, 1}), .facingRight = false},
    {.who = slots({2}), .facingRight = false, .hittable = false},
    {.who = slots({3}), .facingRight = true, .animation = 1},
    {.who = slots({4, 5}), .facingRight = true, .animation = 1, .hittable = false},
    {.who = slots({6, 7}), .facingRight = true},
};

constexpr EnemySetupRule Stage20[] = {
    {.who = slots({4, 5}), .facingRight = true, .animation = 1},
};

// The first Stages of the two special editions.
constexpr EnemySetupRule EditionStages[] = {
    {.who = everyOfKind(0), .mode = 1},
    {.who = slots({4}), .facingRight = true, .animation = 1},
    {.who = slots({7}), .mode = 0},
};

// The span only points at its rules, so they must have static storage.
struct StageRules {
    int stageNumber;
    std::span<const EnemySetupRule> rules;
};

// Stages 1, 10 and 12 have no rules.
constexpr std::array StageTable = {
    StageRules{2, Stage2},   StageRules{3, Stage3},   StageRules{4, Stage4},         StageRules{5, Stage5},
    StageRules{7, Stage7},   StageRules{8, Stage8},   StageRules{9, Stage9},         StageRules{11, Stage11},
    StageRules{13, Stage13}, StageRules{20, Stage20}, StageRules{33, EditionStages}, StageRules{34, EditionStages},
};

}  // namespace

// Stages 33 and 34 share one table, where order counts: an Enemy of kind 0 in slot 7 gets mode 1
// from the first rule, then 0 from the last.
std::span<const EnemySetupRule> enemySetupRules(int stageNumber) {
    for (const StageRules& stage : StageTable)
        if (stage.stageNumber == stageNumber) return stage.rules;
    return {};
}

}  // namespace blixes
