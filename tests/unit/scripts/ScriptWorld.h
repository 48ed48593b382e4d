#pragma once

#include <memory>
#include <utility>

#include "scripts/PropTrigger.h"
#include "scripts/ScriptContext.h"

namespace blixes::scripttest {

// A small Stage built by hand and everything a Stage script reaches outside it, run as the GameTick runs the
// scripts: every tick, the trigger step for each armed Prop whose trigger value is not 0.
struct ScriptWorld {
    Stage stage;
    Party party;
    CameraView camera{10, 10};
    int shownNote = -1;
    ScriptState state;
    KeypadState keypad;
    bool hudRedrawRequested = false;
    int frameDraws = 0;
    int cameraPans = 0;
    int checkpointSaves = 0;  // the saves the scripts asked for, each as if written
    ScriptContext context{.stage = stage,
                          .party = party,
                          .camera = camera,
                          .shownNote = shownNote,
                          .state = state,
                          .keypad = keypad,
                          .hudRedrawRequested = hudRedrawRequested,
                          .drawFrame = [this] { ++frameDraws; },
                          .cameraPan = [this] { ++cameraPans; },
                          .climbKeyHeld = {},
                          .saveAtCheckpoint =
                              [this] {
                                  ++checkpointSaves;
                                  return true;
                              }};

    // The grid is rows x cols cells; the StagePicture covers it, or is as large as asked.
    explicit ScriptWorld(int stageNumber, int rows = 60, int cols = 60, int pictureWidth = 0, int pictureHeight = 0) {
        stage.number = stageNumber;
        stage.grid = TileGrid(rows, cols);
        stage.picture =
            Surface(pictureWidth > 0 ? pictureWidth : cols * 10, pictureHeight > 0 ? pictureHeight : rows * 10);
        for (int i = 0; i < 3; ++i) {
            Character& c = party[i];
            c.takeCellSize();
            // Out of every object's way until a test puts it somewhere.
            c.cellX = cols + 20;
            c.cellY = rows + 20;
        }
    }
    ScriptWorld(const ScriptWorld&) = delete;
    ScriptWorld& operator=(const ScriptWorld&) = delete;

    // Props 0 .. count-1, each 2 x 2 cells in a row along the top, three columns apart.
    void addProps(int count) {
        for (int i = 0; i < count; ++i)
            stage.props.emplace_back(stage.grid, 3 * i, 1, 1, 1);
    }
    Block& addBlock(int x, int y, int width, int height) {
        return stage.blocks.emplace_back(stage.grid, x, y, width, height);
    }
    Mover& addMover(int x, int y, int width, int height, int kind, int low = 0, int high = 0) {
        const int index = static_cast<int>(stage.movers.size());
        return stage.movers.emplace_back(stage.grid, x, y, width, height, kind, low, high, index);
    }
    // Inactive Movers 0 .. count-1 in a column, one every third row.
    void addInactiveMovers(int count) {
        for (int i = 0; i < count; ++i)
            addMover(40, 3 * i, 3, 1, MoverState::Inactive);
    }
    void addMachines(int count) {
        for (int i = 0; i < count; ++i)
            stage.machines.emplace_back(50, 2 * i, 51, 2 * i + 1, i);
    }
    LadderObject& addLadder(int x, int y, int width, int height, int kind) {
        const int index = static_cast<int>(stage.ladders.size());
        return stage.ladders.emplace_back(stage.grid, x, y, width, height, kind, index);
    }
    // An Item of the given list index, owned by the Stage, as a Character holds it.
    Item* addItem(int index) {
        auto item = std::make_unique<Item>();
        item->index = index;
        return stage.items.emplace_back(std::move(item)).get();
    }
    // Character i becomes current and holds out the item in slot 0.
    Character& holdOut(int i, Item* item) {
        party.currentCharacter = i;
        party[i].items[0] = item;
        party[i].selectedSlot = 0;
        return party[i];
    }

    Prop& prop(int i) { return stage.props[static_cast<std::size_t>(i)]; }
    Block& block(int i) { return stage.blocks[static_cast<std::size_t>(i)]; }
    Mover& mover(int i) { return stage.movers[static_cast<std::size_t>(i)]; }
    Machine& machine(int i) { return stage.machines[static_cast<std::size_t>(i)]; }

    // Action Key 2 on Prop p: it is triggered and its step runs at once. This is the script's first call.
    bool press(int p) {
        triggerProp(prop(p));
        return propTriggerStep(context, p);
    }
    // One GameTick's trigger steps.
    void tick() {
        for (int i = 0; i < static_cast<int>(stage.props.size()); ++i) {
            const Prop& p = prop(i);
            if (p.armed && p.triggerValue != 0) propTriggerStep(context, i);
        }
    }
    // Presses Prop p, then runs GameTicks; observe(call) follows each call, the press being call 1.
    template <typename Observe>
    void run(int p, int calls, Observe observe) {
        press(p);
        observe(1);
        for (int call = 2; call <= calls; ++call) {
            tick();
            observe(call);
        }
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            tick();
    }
};

}  // namespace blixes::scripttest
