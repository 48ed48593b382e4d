#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/Picture.h"
#include "drawing/Blitter.h"
#include "drawing/FramePainter.h"
#include "platform/Surface.h"
#include "world/Block.h"
#include "world/CheckpointRecord.h"
#include "world/Enemy.h"
#include "world/Item.h"
#include "world/LadderObject.h"
#include "world/Machine.h"
#include "world/Marker.h"
#include "world/Mover.h"
#include "world/Projectile.h"
#include "world/Prop.h"
#include "world/TileGrid.h"

namespace blixes {

// Where the three Characters must stand together to finish the Stage, in cells (all bounds
// included), with its picture; its painter's closed flag is the exit's closed flag.
struct StageExit {
    Picture picture;
    int left = 0, top = 0, right = 0, bottom = 0;
    FramePainter painter;
    bool closed() const { return painter.closed; }
};

// Everything a loaded Stage owns; an object's index in its list is its identity for the scripts.
struct Stage {
    int number = 0;
    Surface picture;  // the StagePicture
    ClipRect pictureRect;
    TileGrid grid;
    std::vector<Prop> props;
    std::vector<Block> blocks;
    std::vector<Mover> movers;
    Picture markerPicture;
    std::vector<Marker> markers;
    StageExit exit;
    std::vector<Enemy> enemies;
    std::vector<Machine> machines;
    std::vector<LadderObject> ladders;
    // The shots the Machines have launched, at most MachineShotCapacity at once.
    std::vector<Projectile> machineShots;
    static constexpr int MachineShotCapacity = 4;
    // Held Items are referred to from the Characters' slots, so each keeps its place in memory.
    // The first itemCount entries are the active list, the Items lying in the Stage; an Item taken off it is
    // put back just past the end of the list, so every Item keeps its entry.
    std::vector<std::unique_ptr<Item>> items;
    int itemCount = 0;
    int itemCountAtLoad = 0;
    // The CheckpointFlag: the Stage's saved game has been written at its checkpoint, so a restart resumes from it
    // rather than from the stage file. A load clears it, as every load begins with a new Stage.
    bool checkpointFlag = false;
    // The HeldItems: what the Characters held in their slots when the saved game was written (at most four each),
    // in Party and slot order, each Item with its `holder`. The file does not hold them; a restart from it gives
    // them back.
    std::vector<Item*> heldItems;
    // The Props' states and the Items' places at the save, which the file does not hold either; a restart from the
    // saved game brings them back.
    std::optional<CheckpointRecord> checkpointRecord;
    // Stage 3: the StagePicture under the collection point (Prop 5), copied before the Prop is painted into it;
    // the collection script puts it back once every item has been brought.
    std::optional<Surface> collectionPicture;
    // Stage 13 only: the part of the StagePicture a restart puts back.
    std::optional<Surface> stage13Region;

    // The object of an index the scripts and machines name, or none when the Stage has no such object.
    Prop* prop(int i) { return at(props, i); }
    Block* block(int i) { return at(blocks, i); }
    Mover* mover(int i) { return at(movers, i); }
    Machine* machine(int i) { return at(machines, i); }
    LadderObject* ladder(int i) { return at(ladders, i); }

private:
    template <typename T>
    static T* at(std::vector<T>& list, int i) {
        if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
        return &list[static_cast<std::size_t>(i)];
    }
};

}  // namespace blixes
