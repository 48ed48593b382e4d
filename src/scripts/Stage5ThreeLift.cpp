/*
 * Checks on each call whether the party is spread over the three lifts and, if so, shows the
 * target and stamps its cells.
 */
#include "scripts/Stage5ThreeLift.h"

namespace blixes {

namespace {

constexpr int TargetProp = 2;
constexpr int FirstLift = 2;
constexpr int LastLift = 4;

bool onALift(const Character& c) {
    return c.moverIndex >= FirstLift && c.moverIndex <= LastLift;
}

}  // namespace

void stage5ThreeLiftStep(ScriptContext& context) {
    Prop* target = context.prop(TargetProp);
    if (target == nullptr) return;
    // Once armed, the target is only kept visible; stamping it again would restore the cells that
    // throwProp cleared.
    if (target->armed) {
        target->visible = true;
        return;
    }
    const Party& party = context.party;
    const int a = party[0].moverIndex;
    const int b = party[1].moverIndex;
    const int c = party[2].moverIndex;
    if (!onALift(party[0]) || !onALift(party[1]) || !onALift(party[2])) return;
    // Lifts 2, 3 and 4 pass, while 2, 2 and 4 do not.
    if (a == b || b == c || a == c) return;
    target->visible = true;
    target->stamp(context.stage.grid, CellCode::Target);
}

}  // namespace blixes
