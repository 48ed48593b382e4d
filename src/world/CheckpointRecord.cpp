/*
 * Copies the state of a Stage's Props and Items into a record and later writes it back over the
 * same Stage. Props are matched by their place in the list, Items by their address, so the Item
 * objects must outlive the record. Restoring also reorders the Item list, because its first
 * itemCount entries are the ones lying in the Stage.
 */
#include "world/CheckpointRecord.h"

#include <algorithm>

#include "world/Stage.h"

namespace blixes {

namespace {

// The result points into record.items and holds only while that vector is unchanged; null means
// the Item is unknown.
const CheckpointRecord::ItemState* stateOf(const CheckpointRecord& record, const Item* item) {
    for (const CheckpointRecord::ItemState& state : record.items)
        if (state.item == item) return &state;
    return nullptr;
}

// An Item the record does not know counts as lying, as a restart from the stage file would leave it.
bool lyingAtSave(const CheckpointRecord& record, const Item* item) {
    const CheckpointRecord::ItemState* state = stateOf(record, item);
    return state == nullptr || state->lying;
}

}  // namespace

CheckpointRecord recordCheckpoint(const Stage& s) {
    CheckpointRecord record;
    for (const Prop& p : s.props)
        record.props.push_back({p.frame, p.visible, p.armed, p.read, p.triggerValue, p.linkedBlock, p.holdTime,
                                p.linkedMover, p.heldItem});
    for (std::size_t i = 0; i < s.items.size(); ++i) {
        const Item& item = *s.items[i];
        record.items.push_back({&item, static_cast<int>(i) < s.itemCount, item.x, item.y, item.visible});
    }
    return record;
}

void restoreCheckpoint(Stage& s, const CheckpointRecord& record) {
    // The shorter list sets the limit, so neither is indexed past its end.
    const std::size_t props = std::min(s.props.size(), record.props.size());
    for (std::size_t i = 0; i < props; ++i) {
        const CheckpointRecord::PropState& state = record.props[i];
        Prop& p = s.props[i];
        p.frame = state.frame;
        p.visible = state.visible;
        p.armed = state.armed;
        p.read = state.read;
        p.triggerValue = state.triggerValue;
        p.linkedBlock = state.linkedBlock;
        p.holdTime = state.holdTime;
        p.linkedMover = state.linkedMover;
        p.heldItem = state.heldItem;
    }

    // Lying first, in load order; the others keep their order behind them.
    std::stable_sort(s.items.begin(), s.items.end(),
                     [&record](const std::unique_ptr<Item>& a, const std::unique_ptr<Item>& b) {
                         const bool aLying = lyingAtSave(record, a.get());
                         const bool bLying = lyingAtSave(record, b.get());
                         if (aLying != bLying) return aLying;
                         // Two Items that are not lying compare as equal, which lets the stable
                         // sort keep their order. Lying Items 2 and 0 with a used Item 1 end up as
                         // 0, 2, 1, and itemCount becomes 2.
                         return aLying && a->index < b->index;
                     });
    int lying = 0;
    for (const auto& item : s.items) {
        if (!lyingAtSave(record, item.get())) continue;
        lying += 1;
        // An Item without a record is counted as lying above, but keeps its present position.
        if (const CheckpointRecord::ItemState* state = stateOf(record, item.get())) {
            item->x = state->x;
            item->y = state->y;
            // The record holds one row per Item, and both fields take it.
            item->storedY = state->y;
            item->visible = state->visible;
        }
    }
    s.itemCount = lying;
}

}  // namespace blixes
