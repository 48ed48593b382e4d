#include "data/StageValidation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace blixes {

namespace {

// An inclusive run of columns or rows.
struct CellSpan {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

std::string spanText(std::string_view axis, CellSpan span) {
    return std::string(axis) + " " + std::to_string(span.first) + " to " + std::to_string(span.last);
}

class StageCheck {
public:
    // A TileGrid of cols x rows cells.
    StageCheck(std::int64_t cols, std::int64_t rows) : cols_(cols), rows_(rows) {}

    bool ok() const { return !fault_; }
    const std::optional<std::string>& fault() const { return fault_; }

    void fail(std::string fault) {
        if (ok()) fault_ = std::move(fault);
    }

    void noNegative(const std::string& what, std::initializer_list<std::int64_t> values, std::string_view kind) {
        if (ok() && std::any_of(values.begin(), values.end(), [](std::int64_t v) { return v < 0; }))
            fail(what + " has a negative " + std::string(kind));
    }

    // The far corner (x2, y2) must not lie left of or above the near corner (x1, y1).
    void inOrder(const std::string& what, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        if (ok() && (x2 < x1 || y2 < y1)) fail(what + " has its far corner left of or above its near corner");
    }

    void inGrid(const std::string& what, std::string_view reach, CellSpan columns, CellSpan rows) {
        if (!ok()) return;
        if (columns.first < 0 || columns.last >= cols_ || rows.first < 0 || rows.last >= rows_)
            fail(what + " " + std::string(reach) + " " + spanText("columns", columns) + " and " +
                 spanText("rows", rows) + ", outside the TileGrid's " + spanText("columns", {0, cols_ - 1}) + " and " +
                 spanText("rows", {0, rows_ - 1}));
    }

    // An object given by its corners, covering columns x1 to x2 and rows y1 to y2.
    void rect(const std::string& what, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        noNegative(what, {x1, y1, x2, y2}, "coordinate");
        inOrder(what, x1, y1, x2, y2);
        inGrid(what, "covers", {x1, x2}, {y1, y2});
    }

private:
    std::int64_t cols_;
    std::int64_t rows_;
    std::optional<std::string> fault_;
};

std::string corners(std::string what, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return what + " (x1 " + std::to_string(x1) + ", y1 " + std::to_string(y1) + ", x2 " + std::to_string(x2) + ", y2 " +
           std::to_string(y2) + ")";
}

std::string indexed(std::string_view section, std::size_t index) {
    return std::string(section) + " " + std::to_string(index);
}

void checkObjects(StageCheck& check, std::string_view section, const std::vector<ObjectRecord>& records) {
    for (std::size_t i = 0; i < records.size() && check.ok(); ++i) {
        const ObjectRecord& r = records[i];
        check.rect(corners(indexed(section, i), r.x1, r.y1, r.x2, r.y2), r.x1, r.y1, r.x2, r.y2);
    }
}

// "Mover 3 (kind 2, x 50, y 45, width 4, height 1, low -3, high 4)": a Mover as its record gives it, with its
// travel bounds as stored when it has them.
std::string moverText(std::size_t index, std::string_view kindName, std::int32_t kind, std::int64_t x, std::int64_t y,
                      std::int64_t w, std::int64_t h, std::int64_t low, std::int64_t high) {
    std::string what = indexed("Mover", index) + " (" + std::string(kindName) + " " + std::to_string(kind) + ", x " +
                       std::to_string(x) + ", y " + std::to_string(y) + ", width " + std::to_string(w) + ", height " +
                       std::to_string(h);
    if (MoverRecord::storesTravelBounds(kind)) what += ", low " + std::to_string(low) + ", high " + std::to_string(high);
    return what + ")";
}

// A Mover of a kind (or a state) at (x, y) of w x h; the travel bounds of a shuttle and of a lift are cells.
void checkMover(StageCheck& check, const std::string& what, std::int64_t x, std::int64_t y, std::int64_t w,
                std::int64_t h, std::int32_t kind, std::int64_t low, std::int64_t high) {
    check.noNegative(what, {x, y}, "coordinate");
    check.noNegative(what, {w, h}, "size");
    // A Mover stamps one row fewer than its height reaches.
    check.inGrid(what, "covers", {x, x + w}, {y, std::max(y, y + h - 1)});
    if (kind == 2) {
        // Between its bounds a shuttle covers columns low to high. Where the room between them is not wider than
        // the shuttle, its turns (two columns back at once) carry it a column past a bound, to high - 1 - width on
        // the left or low + 1 + width on the right.
        check.inGrid(what, "shuttles over", {std::min({x, low, high - 1 - w}), std::max({x + w, high, low + 1 + w})},
                     {y, std::max(y, y + h - 1)});
    } else if (kind == 3) {
        // A lift travels between its top row low and its bottom row high.
        check.inGrid(what, "travels over", {x, x + w}, {std::min(y, low), std::max(y + h - 1, high)});
    }
}

// A stage file's Mover: its travel bounds are offsets, from x for a shuttle and from y for a lift.
void checkMover(StageCheck& check, const MoverRecord& r, std::size_t index) {
    const std::int64_t from = r.kind == 2 ? r.x : r.y;
    checkMover(check, moverText(index, "kind", r.kind, r.x, r.y, r.width, r.height, r.low, r.high), r.x, r.y, r.width,
               r.height, r.kind, from + r.low, from + r.high);
}

void checkExit(StageCheck& check, const StageExitRecord& exit) {
    check.rect("the StageExit (left " + std::to_string(exit.left) + ", top " + std::to_string(exit.top) + ", right " +
                   std::to_string(exit.right) + ", bottom " + std::to_string(exit.bottom) + ")",
               exit.left, exit.top, exit.right, exit.bottom);
}

void checkLadder(StageCheck& check, const LadderRecord& r, std::size_t index) {
    std::string what = indexed("LadderObject", index) + " (x1 " + std::to_string(r.x1) + ", y1 " +
                       std::to_string(r.y1) + ", x2 " + std::to_string(r.x2) + ", y2 " + std::to_string(r.y2) +
                       ", kind " + std::to_string(r.kind);
    if (LadderRecord::storesTravelBounds(r.kind))
        what += ", low " + std::to_string(r.low) + ", high " + std::to_string(r.high);
    what += ")";
    check.noNegative(what, {r.x1, r.y1, r.x2, r.y2}, "coordinate");
    check.inOrder(what, r.x1, r.y1, r.x2, r.y2);
    if (check.ok() && r.kind != 0 && r.kind != 1)
        check.fail(what + " is neither a fixed ladder (kind 0) nor a travelling one (kind 1)");
    // A ladder reaches one row above its top and is topped by a LadderTop row above that.
    std::int64_t top = r.y1, bottom = r.y2;
    std::string_view reach = "reaches over";
    if (r.kind == 1) {
        // A travelling ladder moves between its top row low and its bottom row high.
        std::int64_t low = std::int64_t{r.y1} + r.low, high = std::int64_t{r.y1} + r.high;
        top = std::min(top, low);
        bottom = std::max(bottom, high);
        reach = "travels over";
    }
    check.inGrid(what, reach, {r.x1, r.x2}, {top - 2, bottom});
}

void checkCharacter(StageCheck& check, std::size_t partyIndex, const CharacterPlaceRecord& r) {
    static constexpr std::array<const char*, 3> names = {"Little Blix", "Mr Blix", "Zureva"};
    // The stored width and height give way to the Character's own size.
    std::string what = std::string("the place of ") + names.at(partyIndex) + " (x " + std::to_string(r.x) + ", y " +
                       std::to_string(r.y) + ")";
    check.noNegative(what, {r.x, r.y}, "coordinate");
    check.inGrid(what, "is at", {r.x, r.x}, {r.y, r.y});
}

void checkEnemy(StageCheck& check, std::size_t index, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2, std::int32_t kind, int enemyKindCount) {
    check.rect(corners(indexed("Enemy", index), x1, y1, x2, y2), x1, y1, x2, y2);
    if (check.ok() && (kind < 0 || kind >= enemyKindCount))
        check.fail(indexed("Enemy", index) + " is of kind " + std::to_string(kind) +
                   ", which has no entry in the enemy list of " + std::to_string(enemyKindCount) + " kinds");
}

}  // namespace

std::optional<std::string> validateStage(const StageFile& stage, int enemyKindCount) {
    StageCheck check(stage.gridCols(), stage.gridRows());
    // FillCells cuts a rectangle off at the right and bottom edges, but has no answer to a negative coordinate.
    for (std::size_t i = 0; i < stage.gridRects.size() && check.ok(); ++i) {
        const GridRectRecord& r = stage.gridRects[i];
        check.noNegative(corners(indexed("grid rectangle", i), r.x1, r.y1, r.x2, r.y2), {r.x1, r.y1, r.x2, r.y2},
                         "coordinate");
    }
    checkObjects(check, "Prop", stage.props);
    checkObjects(check, "Block", stage.blocks);
    for (std::size_t i = 0; i < stage.movers.size() && check.ok(); ++i)
        checkMover(check, stage.movers[i], i);
    checkExit(check, stage.exit);
    for (std::size_t i = 0; i < stage.characters.size() && check.ok(); ++i)
        checkCharacter(check, i, stage.characters[i]);
    for (std::size_t i = 0; i < stage.enemies.size() && check.ok(); ++i) {
        const EnemyRecord& r = stage.enemies[i];
        checkEnemy(check, i, r.x1, r.y1, r.x2, r.y2, r.kind, enemyKindCount);
    }
    checkObjects(check, "Machine", stage.machines);
    for (std::size_t i = 0; i < stage.ladders.size() && check.ok(); ++i)
        checkLadder(check, stage.ladders[i], i);
    for (std::size_t i = 0; i < stage.items.size() && check.ok(); ++i) {
        const ItemRecord& r = stage.items[i];
        check.rect(corners(indexed("Item", i), r.x1, r.y1, r.x2, r.y2), r.x1, r.y1, r.x2, r.y2);
    }
    return check.fault();
}

std::optional<std::string> validateSavedGame(const SavedGame& saved, int enemyKindCount) {
    StageCheck check(saved.cols, saved.rows);
    checkObjects(check, "Prop", saved.props);
    checkObjects(check, "Block", saved.blocks);
    for (std::size_t i = 0; i < saved.movers.size() && check.ok(); ++i) {
        const SavedMoverRecord& r = saved.movers[i];
        checkMover(check, moverText(i, "state", r.state, r.x, r.y, r.width, r.height, r.low, r.high), r.x, r.y,
                   r.width, r.height, r.state, r.low, r.high);
    }
    checkExit(check, saved.exit);
    for (std::size_t i = 0; i < saved.characters.size() && check.ok(); ++i)
        checkCharacter(check, i, saved.characters[i].place);
    for (std::size_t i = 0; i < saved.enemies.size() && check.ok(); ++i) {
        const SavedEnemyRecord& r = saved.enemies[i];
        checkEnemy(check, i, r.x1, r.y1, r.x2, r.y2, r.kind, enemyKindCount);
    }
    checkObjects(check, "Machine", saved.machines);
    for (std::size_t i = 0; i < saved.ladders.size() && check.ok(); ++i)
        checkLadder(check, saved.ladders[i], i);
    return check.fault();
}

std::optional<DataError> validateSavedGame(const SavedGame& saved, int enemyKindCount, std::string_view path) {
    auto fault = validateSavedGame(saved, enemyKindCount);
    if (!fault) return std::nullopt;
    return corruptFileError(DataFileKind::Stage, path, std::string(path) + ": " + *fault);
}

std::optional<DataError> validateStage(const StageFile& stage, int enemyKindCount, std::string_view path) {
    auto fault = validateStage(stage, enemyKindCount);
    if (!fault) return std::nullopt;
    return corruptFileError(DataFileKind::Stage, path, std::string(path) + ": " + *fault);
}

}  // namespace blixes
