/*
 * Draws a whole Stage into one Surface from its data files, without running the game. renderStage
 * reads the stage file and the background, paints each kind of object over it at 10 pixels per
 * cell, and can then add the TileGrid's cell codes and labels with list indices. Object pictures
 * go through StageFiles, which reads each name once, while enemies and Characters go through
 * animationOf, which may give nothing. The overlays are drawn by cairo on a copy of the picture,
 * and Overlay copies the result back when it is destroyed. A Stage file, background or object
 * picture that cannot be read ends the render with an exception.
 */
#include "render/RenderStage.h"

#include <cairo.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/BackgroundFile.h"
#include "data/EnemyList.h"
#include "data/EntityDefinition.h"
#include "data/Picture.h"
#include "data/StageFile.h"
#include "data/StageFolder.h"
#include "drawing/Blitter.h"
#include "drawing/Images.h"
#include "png/CairoImage.h"
#include "resources/interface/Ink.h"
#include "world/Stamping.h"
#include "world/TileGrid.h"

namespace blixes {
namespace {

// The game's paths begin with "res/"; here they lie under the chosen folder.
std::filesystem::path underRes(const std::filesystem::path& res, const std::string& gamePath) {
    // A path without the prefix is placed under the folder as it stands.
    return gamePath.starts_with("res/") ? res / gamePath.substr(4) : res / gamePath;
}

// Holds the folder of one Stage and the pictures read from it so far. Many objects can share a
// picture name, and the map saves reading and decoding the same file again for each of them.
class StageFiles {
public:
    StageFiles(const std::filesystem::path& res, int stage) : res_(res), folder_(underRes(res, stageFolder(stage))) {}

    // The returned reference stays good for the life of this object, because a std::map does not
    // move its entries when others are added. A failed read throws before anything is stored.
    const Picture& picture(const std::string& name) {
        auto it = pictures_.find(name);
        if (it != pictures_.end()) return it->second;
        auto read = readThd(folder_ / name);
        if (!read) throw std::runtime_error(read.error().detail);
        return pictures_.emplace(name, std::move(*read)).first->second;
    }
    const std::filesystem::path& res() const { return res_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path res_;
    std::filesystem::path folder_;
    std::map<std::string, Picture> pictures_;
};

// The first frame of an entity's animation, or none when its files cannot be read: the render goes on without it.
std::optional<Picture> animationOf(const std::filesystem::path& res, const std::string& etyPath,
                                   const std::string& pictureFolder, std::size_t animation) {
    auto definition = readEty(underRes(res, etyPath));
    // The count is checked before the list is indexed, so a definition with too few animations
    // gives nothing instead of a read past its end.
    if (!definition || definition->animationNames.size() <= animation) return std::nullopt;
    auto picture =
        readThd(underRes(res, pictureFolder) / definition->animationNames[animation], ThdReading::FramesOnly);
    if (!picture) return std::nullopt;
    return std::move(*picture);
}

// A LadderObject's picture as the game tiles it: whole 20-pixel segments from the top, and for an even height the
// top half of one more, the points less than 10 below the first point's row.
void drawLadder(Surface& target, const Picture& picture, int x, int y, int height) {
    if (picture.frames.empty()) return;
    // A height of n covers n + 1 cells, and each segment covers two. Height 3 draws segments at 0
    // and 20, which is 40 pixels, and n ends at -1. Height 4 draws the same two, n ends at exactly
    // 0, and the half segment at 40 fills the fifth cell.
    int n = height, skip = 0;
    while (n > 0) {
        drawPictureFrame(target, picture, 0, x, y + skip);
        skip += 20;
        n -= 2;
    }
    // Just an even height ends at 0; a negative one skips the loop and this part too. The check
    // for points protects the call to front() below.
    if (n == 0 && !picture.frames[0].points.empty()) {
        const int limit = picture.frames[0].points.front().y + 10;
        for (const PicturePoint& p : picture.frames[0].points)
            if (p.y < limit) target.setPixel(x + p.x, y + skip + p.y, Colour{p.colour & 0xffffff});
    }
}

// The TileGrid as the loader leaves it before the per-Stage tables: the terrain, every Prop's Target, every
// Block's Wall, every Mover that writes its surface in its first state, and every LadderObject.
TileGrid tileGridOf(const StageFile& stage) {
    // The passes below write to one grid in turn, so changing their order can change the code of a
    // cell that two objects share. Sizes are passed as x2 - x1 and y2 - y1, one less than the
    // number of cells from x1 to x2 and y1 to y2.
    TileGrid grid = TileGrid::forStageSize(stage.cols, stage.rows);
    for (const GridRectRecord& r : stage.gridRects)
        grid.fillCells(r.x1, r.y1, r.x2, r.y2, static_cast<CellCode>(r.code));
    for (const ObjectRecord& p : stage.props)
        stampObjectCells(grid, p.x1, p.y1, p.x2 - p.x1, p.y2 - p.y1, CellCode::Target);
    for (const ObjectRecord& b : stage.blocks)
        stampObjectCells(grid, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1, CellCode::Wall);
    for (const MoverRecord& m : stage.movers) {
        // Kind 7 starts in state 1, and the other kinds start in the state of the same number. A
        // Mover of kind 7 is therefore stamped as state 1, while kinds 0, 3, 5 and 6 leave the
        // grid as it is.
        const int state = m.kind == 7 ? 1 : m.kind;
        if (state != 0 && state != 3 && state != 5 && state != 6)
            stampMoverCells(grid, m.x, m.y, m.width, m.height, state, CellCode::MoverTop);
    }
    for (const LadderRecord& l : stage.ladders)
        stampLadderCells(grid, l.x1, l.y1, l.x2 - l.x1, l.y2 - l.y1);
    return grid;
}

// Colour and opacity as cairo takes them, each from 0 to 1. drawGrid treats an opacity of 0 as
// nothing to paint, and label uses its own opacities instead of a.
struct Tint {
    double r, g, b, a;
};

// Codes without a case, Empty among them, get the fully transparent Tint, so a new CellCode stays
// invisible in the overlay until it is given a colour here.
Tint tintOf(CellCode code) {
    switch (code) {
        case CellCode::Solid:
            return {0.55, 0.35, 0.15, 0.45};
        case CellCode::Wall:
            return {0.85, 0.15, 0.15, 0.55};
        case CellCode::Ladder:
            return {1.0, 0.85, 0.1, 0.5};
        case CellCode::LadderTop:
            return {1.0, 0.5, 0.0, 0.6};
        case CellCode::Target:
            return {0.95, 0.2, 0.9, 0.55};
        case CellCode::Deadly:
            return {1.0, 0.0, 0.0, 0.7};
        case CellCode::Water:
            return {0.1, 0.4, 1.0, 0.5};
        case CellCode::MoverTop:
            return {0.1, 0.85, 0.2, 0.6};
        case CellCode::MovingTop:
            return {0.0, 0.9, 0.9, 0.6};
        default:
            return {0, 0, 0, 0};
    }
}

// Cairo draws the overlays on a copy of the picture.
class Overlay {
public:
    // The image is made before the context that draws on it, in the order the members are
    // declared. The target must outlive this object, since the destructor writes to it.
    explicit Overlay(Surface& target)
        : target_(target), image_(cairoImageOf(target)), cr_(cairo_create(image_)) {}
    // The target changes here and not while drawing. The context is released first, then the
    // finished image is copied back, and the image is destroyed last because the copy still needs
    // it.
    ~Overlay() {
        cairo_destroy(cr_);
        copyCairoImage(image_, target_);
        cairo_surface_destroy(image_);
    }
    // A copy would destroy the same cairo objects a second time.
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    cairo_t* cr() { return cr_; }

private:
    Surface& target_;
    cairo_surface_t* image_;
    cairo_t* cr_;
};

void drawGrid(cairo_t* cr, const TileGrid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            Tint t = tintOf(grid.cell(r, c));
            if (t.a == 0) continue;
            cairo_rectangle(cr, c * 10, r * 10, 10, 10);
            cairo_set_source_rgba(cr, t.r, t.g, t.b, t.a);
            cairo_fill(cr);
        }
    }
    // The lines are gathered into one path and stroked once, so the crossings do not come out
    // darker than the rest. The half-pixel offset centres a line of width 1 on one column or row
    // of pixels instead of blurring it over two.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_set_line_width(cr, 1);
    // Running up to and including cols adds the closing line after the last column; the rows do
    // the same.
    for (int c = 0; c <= grid.cols(); ++c) {
        cairo_move_to(cr, c * 10 + 0.5, 0);
        cairo_line_to(cr, c * 10 + 0.5, grid.rows() * 10);
    }
    for (int r = 0; r <= grid.rows(); ++r) {
        cairo_move_to(cr, 0, r * 10 + 0.5);
        cairo_line_to(cr, grid.cols() * 10, r * 10 + 0.5);
    }
    cairo_stroke(cr);
}

// A frame around an object's cells and its name in a small dark tag at its top-left corner.
void label(cairo_t* cr, int x1, int y1, int x2, int y2, const std::string& text, Tint colour) {
    // x2 and y2 are the last cells covered, hence the + 1. For columns 2 to 4 the frame runs from
    // 20.5 to 49.5, on the outermost pixels of the three cells.
    cairo_rectangle(cr, x1 * 10 + 0.5, y1 * 10 + 0.5, (x2 - x1 + 1) * 10 - 1, (y2 - y1 + 1) * 10 - 1);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.95);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_text_extents_t e;
    // The font and size must be set before this, because the width of the tag is taken from the
    // measured text.
    cairo_text_extents(cr, text.c_str(), &e);
    const double tx = x1 * 10, ty = y1 * 10 - 14;
    // The tag sits in the 14 pixels above the object, 3 pixels wider than the text on each side.
    cairo_rectangle(cr, tx, ty, e.x_advance + 6, 14);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, tx + 3, ty + 11);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1);
    cairo_show_text(cr, text.c_str());
}

// Each number is the record's position in its list in the stage file, counted from 0. The far
// edges differ between lists, so each loop turns its own record into the last cells that label
// expects.
void drawIndices(cairo_t* cr, const StageFile& stage) {
    const Tint prop{1.0, 0.5, 0.9, 1}, block{1.0, 0.4, 0.3, 1}, mover{0.4, 1.0, 0.4, 1}, machine{0.4, 0.9, 1.0, 1},
        ladder{1.0, 0.9, 0.3, 1}, item{1.0, 1.0, 1.0, 1}, enemy{1.0, 0.3, 0.3, 1}, people{1.0, 0.85, 0.6, 1};
    for (std::size_t i = 0; i < stage.props.size(); ++i) {
        const auto& p = stage.props[i];
        // Kind 19 is the one that makes a Prop a note; notes are numbered together with the other
        // Props.
        label(cr, p.x1, p.y1, p.x2, p.y2, (p.kind == 19 ? "Note " : "Prop ") + std::to_string(i), prop);
    }
    for (std::size_t i = 0; i < stage.blocks.size(); ++i) {
        const auto& b = stage.blocks[i];
        label(cr, b.x1, b.y1, b.x2, b.y2, "Block " + std::to_string(i), block);
    }
    for (std::size_t i = 0; i < stage.movers.size(); ++i) {
        const auto& m = stage.movers[i];
        // The width reaches one cell further than the number says, but the height does not: a
        // Mover at (5, 8) of 4 x 1 is framed over columns 5 to 9 of row 8.
        label(cr, m.x, m.y, m.x + m.width, m.y + m.height - 1,
              "Mover " + std::to_string(i) + " k" + std::to_string(m.kind), mover);
    }
    for (std::size_t i = 0; i < stage.machines.size(); ++i) {
        const auto& m = stage.machines[i];
        // Here the far edges of the record are taken as just outside the Machine, unlike those of
        // the Props and Blocks above.
        label(cr, m.x1, m.y1, m.x2 - 1, m.y2 - 1, "Machine " + std::to_string(i), machine);
    }
    for (std::size_t i = 0; i < stage.ladders.size(); ++i) {
        const auto& l = stage.ladders[i];
        label(cr, l.x1, l.y1, l.x2, l.y2, "Ladder " + std::to_string(i), ladder);
    }
    for (std::size_t i = 0; i < stage.items.size(); ++i) {
        const auto& it = stage.items[i];
        label(cr, it.x1, it.y1, it.x2, it.y2, "Item " + std::to_string(i), item);
    }
    for (std::size_t i = 0; i < stage.enemies.size(); ++i) {
        const auto& e = stage.enemies[i];
        label(cr, e.x1, e.y1, e.x2, e.y2, "Enemy " + std::to_string(i) + " k" + std::to_string(e.kind), enemy);
    }
    label(cr, stage.exit.left, stage.exit.top, stage.exit.right, stage.exit.bottom, "Exit", people);
    static const char* names[] = {"Little Blix", "Mr Blix", "Zureva"};
    static const int sizes[][2] = {{2, 7}, {4, 9}, {3, 8}};
    for (int i = 0; i < 3; ++i) {
        const auto& c = stage.characters[static_cast<std::size_t>(i)];
        // The second character is moved one cell right and down, as renderStage does when it draws
        // the figure, so the two must be changed together.
        const int shift = i == 1 ? 1 : 0;
        const int x = c.x + shift, y = c.y + shift;
        label(cr, x, y, x + sizes[i][0], y + sizes[i][1], names[i], people);
    }
}

}  // namespace

// Later drawing covers earlier drawing, so the order of the loops decides what is in front: the
// exit lies at the back, then ladders, Props, Blocks, Machines, Movers, items, enemies and
// Characters.
Surface renderStage(const RenderStageOptions& options) {
    StageFiles files(options.res, options.stage);
    auto stage = readStageFile(files.folder() / stageFileName(options.stage));
    if (!stage) throw std::runtime_error(stage.error().detail);
    auto background = readBackgroundFile(files.folder() / backgroundFileName(options.stage));
    if (!background) throw std::runtime_error(background.error().detail);

    Surface picture = surfaceOf(*background);

    const StageFile& s = *stage;
    drawPictureFrame(picture, files.picture(s.exit.name), 0, s.exit.left * 10, s.exit.top * 10);
    for (const LadderRecord& l : s.ladders)
        drawLadder(picture, files.picture(l.name), l.x1 * 10, l.y1 * 10, l.y2 - l.y1);
    for (const ObjectRecord& p : s.props)
        drawPictureFrame(picture, files.picture(p.name), 0, p.x1 * 10, p.y1 * 10);
    for (const ObjectRecord& b : s.blocks)
        drawPictureFrame(picture, files.picture(b.name), 0, b.x1 * 10, b.y1 * 10);
    for (const ObjectRecord& m : s.machines)
        drawPictureFrame(picture, files.picture(m.name), 0, m.x1 * 10, m.y1 * 10);
    for (const MoverRecord& m : s.movers)
        drawPictureFrame(picture, files.picture(m.name), 0, m.x * 10, m.y * 10);
    for (const ItemRecord& item : s.items)
        drawPictureFrame(picture, files.picture(item.name), 0, item.x1 * 10, item.y1 * 10);

    // Without a readable enemy list the enemies are left out and the render continues, unlike the
    // Stage's own pictures above, which must be readable.
    if (auto list = readEnemyList(underRes(options.res, EnemyList::FileName))) {
        for (const EnemyRecord& e : s.enemies) {
            // The kind comes straight from the stage file and is used to look up the list, so a
            // number outside it skips this enemy.
            if (e.kind < 0 || e.kind >= list->kindCount()) continue;
            auto folder = enemyPictureFolder(list->etyPath(e.kind));
            if (!folder) continue;
            if (auto body = animationOf(options.res, list->etyPath(e.kind), *folder, 0))
                drawPictureFrame(picture, *body, 0, e.x1 * 10, e.y1 * 10);
        }
    }
    // The Characters stand as they walk, frame 0 of their walk-right row.
    for (int i = 0; i < CharacterCount; ++i) {
        const auto& place = s.characters[static_cast<std::size_t>(i)];
        const int shift = i == 1 ? 1 : 0;
        if (auto body = animationOf(options.res, CharacterDefinitionPaths[static_cast<std::size_t>(i)],
                                    CharacterPictureFolders[static_cast<std::size_t>(i)], 3))
            drawPictureFrame(picture, *body, 0, (place.x + shift) * 10, (place.y + shift) * 10);
    }

    // The block ends the Overlay's life before the picture is returned; until then the overlay
    // drawing is not in the picture. It also releases the cairo context before the font caches are
    // cleared.
    if (options.grid || options.indices) {
        Overlay overlay(picture);
        // The grid comes first so that its tinted cells do not cover the labels.
        if (options.grid) drawGrid(overlay.cr(), tileGridOf(s));
        if (options.indices) drawIndices(overlay.cr(), s);
    }
    // The labels' lettering leaves fonts in cairo's and fontconfig's caches.
    if (options.indices) art::releaseFontCaches();
    return picture;
}

}  // namespace blixes
