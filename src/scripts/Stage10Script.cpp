#include <array>

#include "scripts/ScriptOperations.h"
#include "scripts/StageRoutines.h"

namespace blixes {

namespace {

// The platforms Prop 0 brings, one every five calls from 15.
constexpr std::array Stage10Platforms{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int PlatformsFirstCall = 15;

// Props 3, 4 and 5 are the sockets of Items 0, 1 and 2; with all three filled, LadderObject 3 appears.
constexpr int FirstSocket = 3;
constexpr int LastSocket = 5;
constexpr int SocketLadder = 3;
constexpr int SocketHides = 10;

bool allSocketsHidden(ScriptContext& context) {
    for (int p = FirstSocket; p <= LastSocket; ++p) {
        const Prop* socket = context.prop(p);
        if (socket == nullptr || socket->visible) return false;
    }
    return true;
}

bool itemSocket(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    if (t == 1) {
        const int item = propIndex - FirstSocket;
        if (takeItem(context, prop, ItemRange{item, item}) != ItemOffer::Accepted) return false;
    }
    if (t == SocketHides) {
        hide(context, prop);
        finish(prop);
        if (allSocketsHidden(context)) platformOn(context, SocketLadder);
    }
    return countOn(prop);
}

}  // namespace

// Stage 10: the switch that brings the platforms one by one, a door switch, the switch that takes a plug away, and
// the three item sockets that bring a ladder.
bool stage10Routine(ScriptContext& context, Prop& prop, int propIndex) {
    const int t = prop.triggerValue;
    switch (propIndex) {
        case 0:
            if (t == 1) throwProp(context, prop);
            liftTrain(context, prop, Stage10Platforms, PlatformsFirstCall);
            return countOn(prop);
        case 1:
            if (t == 1) {
                prop.linkedBlock = 0;
                throwProp(context, prop);
            }
            doorUp(context, prop);
            return countOn(prop);
        case 2:
            if (t == 1) throwProp(context, prop);
            if (t == 15) {
                liftOff(context, 1);
                finish(prop);
            }
            return countOn(prop);
        case 3:
        case 4:
        case 5:
            return itemSocket(context, prop, propIndex);
        default:
            return true;
    }
}

}  // namespace blixes
