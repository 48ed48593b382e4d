/*
 * Turns a Stage's map text and its JSON object list into one checked StageSource; the checks here
 * throw std::runtime_error, led by the file name, at the first fault. The map is parsed first,
 * because the reader tests cells against it. The reader then walks the JSON sections in a set
 * order and fills the Stage's records, while the pictures they name gather in one shared list that
 * later steps search by name. Objects are read through Fields, which remembers the keys asked for
 * so that done() can refuse the rest. The needs of the Stage number are checked last, once the
 * lists and pictures are complete.
 */
#include "resources/stages/StageSource.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "resources/enemies/Enemies.h"
#include "resources/stages/StageLooks.h"
#include "resources/stages/StageNeeds.h"

namespace blixes {
namespace {

using Json = nlohmann::json;

// The Characters' CellRects: cellW and cellH, whatever the stage file says.
constexpr std::array<std::array<int, 2>, 3> CharacterSizes = {{{2, 7}, {4, 9}, {3, 8}}};
// Kept in the same order as CharacterSizes: readCharacters uses one index for both arrays and for
// the slot in stage.characters. The names are also the JSON keys it looks up.
constexpr std::array<const char*, 3> CharacterNames = {"Little Blix", "Mr Blix", "Zureva"};

// Holds the file name so that each fault thrown through it begins with that name. An empty place
// is left out: a fault in the exit reads "file: exit: fault", one in the root object just "file:
// fault".
class SourceError {
public:
    explicit SourceError(std::string file) : file_(std::move(file)) {}
    [[noreturn]] void fail(const std::string& where, const std::string& fault) const {
        throw std::runtime_error(file_ + ": " + (where.empty() ? "" : where + ": ") + fault);
    }

private:
    std::string file_;
};

// The fields of one JSON object, read by name; a field the reader never asks for is a fault, so that a
// misspelt name does not pass unseen.
class Fields {
public:
    // Keeps references to the object and the SourceError, so both must outlive this Fields. The
    // type is tested here, before any lookup, so that find() and the walk in done() meet only an
    // object.
    Fields(const Json& object, std::string where, const SourceError& error)
        : object_(object), where_(std::move(where)), error_(error) {
        if (!object_.is_object()) fail("must be a JSON object");
    }

    const std::string& where() const { return where_; }
    // Changes only the place that later faults name; the object and the keys already used stay as
    // they are.
    void rename(std::string where) { where_ = std::move(where); }
    [[noreturn]] void fail(const std::string& fault) const { error_.fail(where_, fault); }

    // Marks the key as used whether or not it is there. Null means the key is absent; a key whose
    // value is JSON null counts as present. The pointer leads into the JSON tree and is good only
    // while that tree lives.
    const Json* optional(const char* key) {
        used_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    const Json& required(const char* key) {
        const Json* value = optional(key);
        if (!value) fail(std::string("\"") + key + "\" is missing");
        return *value;
    }

    int integer(const char* key) { return toInteger(required(key), key); }
    // The default stands in for a missing key only. A value that is present but of the wrong type
    // or out of range is still a fault.
    int integer(const char* key, int otherwise) {
        const Json* value = optional(key);
        return value ? toInteger(*value, key) : otherwise;
    }
    // An empty text passes here; a caller that cannot take one has to test for it, as picture()
    // does.
    std::string text(const char* key) {
        const Json& value = required(key);
        if (!value.is_string()) fail(std::string("\"") + key + "\" must be a text");
        return value.get<std::string>();
    }
    template <std::size_t N>
    std::array<int, N> integers(const char* key) {
        const Json& value = required(key);
        return integersOf<N>(value, key);
    }
    // An absent key gives nullopt, so a caller can tell no travel at all from a travel of [0, 0].
    template <std::size_t N>
    std::optional<std::array<int, N>> optionalIntegers(const char* key) {
        const Json* value = optional(key);
        if (!value) return std::nullopt;
        return integersOf<N>(*value, key);
    }

    // Call this after the last read of the object. A key that is present but was not asked for is
    // refused, so a reader must ask even for a field whose value it ignores.
    void done() const {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!used_.count(it.key())) fail("\"" + it.key() + "\" means nothing here");
    }

private:
    // A number written as 3.0 is refused too, since the JSON library holds it as a floating-point
    // value. The value is read as 64 bits and then held to one million either way, which keeps
    // later sums such as x + width, or a cell span times 10, well inside an int.
    int toInteger(const Json& value, const char* key) const {
        if (!value.is_number_integer()) fail(std::string("\"") + key + "\" must be a whole number");
        auto v = value.get<std::int64_t>();
        if (v < -1000000 || v > 1000000) fail(std::string("\"") + key + "\" is out of range");
        return static_cast<int>(v);
    }
    // The length must be exactly N, so neither a short nor a long list passes. Each element goes
    // through toInteger, whose fault names the key and not the position in the list.
    template <std::size_t N>
    std::array<int, N> integersOf(const Json& value, const char* key) const {
        if (!value.is_array() || value.size() != N)
            fail(std::string("\"") + key + "\" must be a list of " + std::to_string(N) + " whole numbers");
        std::array<int, N> out{};
        for (std::size_t i = 0; i < N; ++i)
            out[i] = toInteger(value[i], key);
        return out;
    }

    const Json& object_;
    std::string where_;
    const SourceError& error_;
    std::set<std::string> used_;
};

std::string cellText(int column, int row) {
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// Fills one StageSource from the root of the JSON file. The source's number and map must be set
// before read() is called. One source takes one read: pictures, markers, items and decor are
// appended, so a second read would add to what is there.
class SourceReader {
public:
    SourceReader(StageSource& source, const std::string& objectsFile) : source_(source), error_(objectsFile) {}

    // The order matters in three places. The look comes before the decor, which is checked against
    // it. top.done() comes after each section reader has asked for its key, or it would refuse
    // sections that are valid. checkNeeds() comes last because it looks into the finished lists
    // and pictures.
    void read(const Json& root) {
        Fields top(root, "", error_);
        // Asked for and dropped, so that done() lets a comment stand in the file.
        top.optional("comment");
        readLook(top);
        readExit(top.required("exit"));
        readCharacters(top.required("characters"));
        source_.stage.props = readObjects(top, "props", StageList::Props);
        source_.stage.blocks = readObjects(top, "blocks", StageList::Blocks);
        source_.stage.movers = readMovers(top);
        readMarkers(top);
        source_.stage.enemies = readEnemies(top);
        source_.stage.machines = readObjects(top, "machines", StageList::Machines);
        source_.stage.ladders = readLadders(top);
        readItems(top);
        readDecor(top);
        top.done();
        checkNeeds();
    }

private:
    const StageMap& map() const { return source_.map; }

    // The list's elements, each checked to be an object with an "index"; every index from 0 up to the list's
    // length must be given exactly once. The elements come back in index order.
    std::vector<const Json*> indexed(const Json& list, const char* name) {
        if (!list.is_array()) error_.fail(name, "must be a JSON list");
        std::vector<const Json*> byIndex(list.size(), nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& element = list[i];
            // Faults in this loop name the position in the file, such as "props[2]", because the
            // element's index is not yet known to be good. Once the list is sorted, faults name
            // the index instead.
            std::string where = std::string(name) + "[" + std::to_string(i) + "]";
            if (!element.is_object()) error_.fail(where, "must be a JSON object");
            auto it = element.find("index");
            if (it == element.end()) error_.fail(where, "\"index\" is missing");
            if (!it->is_number_integer()) error_.fail(where, "\"index\" must be a whole number");
            auto index = it->get<std::int64_t>();
            // A list of 3 takes the indexes 0, 1 and 2; an index of 3 or -1 stops here, which also
            // keeps the access to byIndex in bounds. An empty list never enters the loop, so
            // size() - 1 cannot wrap round in the message.
            if (index < 0 || index >= static_cast<std::int64_t>(list.size())) {
                error_.fail(where, "index " + std::to_string(index) + " is outside 0 to " +
                                       std::to_string(list.size() - 1) + ": a list of " + std::to_string(list.size()) +
                                       " objects gives each index from 0 to " + std::to_string(list.size() - 1) +
                                       " once");
            }
            // A reference, so that the assignment below writes into byIndex itself. Null means
            // that no element has claimed this index yet.
            auto& slot = byIndex[static_cast<std::size_t>(index)];
            if (slot) error_.fail(name, "index " + std::to_string(index) + " is given twice");
            slot = &element;
        }
        // With every index in range and none repeated, none can be missing; say so plainly all the same.
        for (std::size_t i = 0; i < byIndex.size(); ++i)
            if (!byIndex[i]) error_.fail(name, "index " + std::to_string(i) + " is missing");
        return byIndex;
    }

    // Gives the place that faults name, such as "props index 2". picture() also keeps it as the
    // owner of a picture.
    static std::string objectName(const char* list, int index) {
        return std::string(list) + " index " + std::to_string(index);
    }

    void checkCell(Fields& f, int column, int row, const std::string& what) const {
        if (!map().contains(column, row)) {
            f.fail(what + " " + cellText(column, row) + " lies outside the map of " + std::to_string(map().cols) +
                   " x " + std::to_string(map().rows) + " cells");
        }
    }

    // A rectangle of corner cells, both inside the map, the far one not before the near one.
    std::array<int, 4> rect(Fields& f, const char* key = "rect") {
        // Equal corners pass. Whether the far cell counts in the size is left to the caller: a
        // rectangle from (3, 4) to (5, 6) makes a Prop's picture 30 x 30 pixels and a Machine's 20
        // x 20.
        auto r = f.integers<4>(key);
        if (r[2] < r[0] || r[3] < r[1])
            f.fail("the far corner " + cellText(r[2], r[3]) + " lies before the near corner " + cellText(r[0], r[1]));
        checkCell(f, r[0], r[1], "the near corner");
        checkCell(f, r[2], r[3], "the far corner");
        return r;
    }

    // The picture an object names: its style must be one for this list; a name shared by several objects must
    // draw the same picture for all of them.
    std::string picture(Fields& f, StageList list, int width, int height) {
        std::string name = f.text("picture");
        // The empty test comes first because front() needs at least one character. Both kinds of
        // slash are refused on every platform, so the name cannot lead into another folder, and a
        // leading dot also rules out a bare ".thd".
        if (name.empty() || name.size() > MaxStageNameLength || !name.ends_with(".thd") ||
            name.find_first_of("/\\") != std::string::npos || name.front() == '.') {
            f.fail("picture \"" + name + "\" must be a .thd file name of at most " +
                   std::to_string(MaxStageNameLength) + " bytes, without folders");
        }
        std::string style = f.text("style");
        const PictureStyle* known = findPictureStyle(style);
        if (!known) f.fail("unknown picture style \"" + style + "\"");
        // Each style belongs to one list, so a Block cannot borrow a style made for Props.
        if (known->list != list) {
            f.fail("picture style \"" + style + "\" is for " + stageListName(known->list) + ", not " +
                   stageListName(list));
        }
        PictureOrder order;
        order.name = name;
        order.style = style;
        order.width = width;
        order.height = height;
        // The first object to name a picture stays its owner. Orders from later objects that share
        // it are dropped after the comparison, so a conflict is reported against that first
        // object.
        order.owner = f.where();
        if (const Json* options = f.optional("options")) {
            if (!options->is_object()) f.fail("\"options\" must be a JSON object");
            for (auto it = options->begin(); it != options->end(); ++it) {
                if (!optionListHas(known->options, it.key()))
                    f.fail("picture style \"" + style + "\" takes no option \"" + it.key() + "\"");
            }
            if (options->contains("frames")) {
                const Json& frames = options->at("frames");
                if (!frames.is_number_integer() || frames.get<int>() < 1 || frames.get<int>() > MaxStyleFrames)
                    f.fail("option \"frames\" must be a whole number from 1 to " + std::to_string(MaxStyleFrames));
            }
            // Both tests run whatever the style is. A style that does not take "opens" or "from"
            // has already refused the key in the loop above, so only styles that know the option
            // get this far with it.
            checkChoice(f, *options, "opens", {"up", "down"});
            checkChoice(f, *options, "from", {"left", "right"});
            // Copied, because the JSON tree is local to parseStageSource and is gone once the
            // source has been returned.
            order.options = *options;
        }
        // Machines and Items leave the far cell out of their size, so a rectangle whose corners
        // share a column gives a width of 0 and is refused here.
        if (width <= 0 || height <= 0)
            f.fail("the picture has no room: " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
        // The first order under a name settles it. A later one that draws the same returns without
        // a new entry, so each name stands once in source_.pictures and orderOf() has a single
        // answer. One that differs is a fault, since one file cannot hold two pictures.
        for (const PictureOrder& other : source_.pictures) {
            if (other.name != name) continue;
            if (!other.drawsTheSameAs(order))
                f.fail("picture \"" + name + "\" is also named by " + other.owner + ", which draws it differently");
            return name;
        }
        source_.pictures.push_back(std::move(order));
        return name;
    }

    // An option that names one of a few choices.
    static void checkChoice(Fields& f, const Json& options, const char* key,
                            std::initializer_list<const char*> choices) {
        if (!options.contains(key)) return;
        const Json& value = options.at(key);
        // Grows with each choice that does not match, so it is complete when the loop ends without
        // a return: for "opens" the fault ends in "up" or "down". A value that is not a text
        // matches none of them.
        std::string list;
        for (const char* c : choices) {
            if (value.is_string() && value.get<std::string>() == c) return;
            list += std::string(list.empty() ? "" : " or ") + "\"" + c + "\"";
        }
        f.fail(std::string("option \"") + key + "\" must be " + list);
    }

    void readExit(const Json& json) {
        Fields f(json, "exit", error_);
        auto r = rect(f);
        auto& exit = source_.stage.exit;
        exit.left = r[0];
        exit.top = r[1];
        exit.right = r[2];
        exit.bottom = r[3];
        // The far cell counts, so an exit from (10, 5) to (12, 8) orders a picture of 30 x 40
        // pixels.
        exit.name = picture(f, StageList::Exit, (r[2] - r[0] + 1) * 10, (r[3] - r[1] + 1) * 10);
        f.done();
    }

    void readCharacters(const Json& json) {
        Fields f(json, "characters", error_);
        for (std::size_t i = 0; i < CharacterNames.size(); ++i) {
            auto at = f.integers<2>(CharacterNames[i]);
            const int w = CharacterSizes[i][0], h = CharacterSizes[i][1];
            // The faults of checkCell do not name the key, so the place names the Character while
            // its cells are tested. The name is put back afterwards for the next read and for
            // done().
            f.rename(std::string("characters: ") + CharacterNames[i]);
            checkCell(f, at[0], at[1], "the top-left cell");
            // The far cell is the position plus the full size, not the size less one: Little Blix
            // at (5, 10) needs (7, 17) to be on the map. Both tests use the position as the file
            // gives it, before any shift.
            checkCell(f, at[0] + w, at[1] + h, "the bottom-right cell");
            f.rename("characters");
            CharacterPlaceRecord& place = source_.stage.characters[i];
            place.name = CharacterNames[i];
            // The loader moves Mr Blix one cell right and down from what the file says.
            const int shift = i == 1 ? 1 : 0;
            // Stores the position that the loader's move will undo: Mr Blix given at [6, 12] is
            // stored as 5, 11 and ends up where the file put him. The other two are stored as
            // given.
            place.x = at[0] - shift;
            place.y = at[1] - shift;
            place.width = w;
            place.height = h;
        }
        f.done();
    }

    // Props, Blocks and Machines: a rectangle, a kind (a Prop of kind 19 is a note) and a picture.
    std::vector<ObjectRecord> readObjects(Fields& top, const char* key, StageList list) {
        std::vector<ObjectRecord> records;
        const Json* json = top.optional(key);
        // A missing list is no fault and gives no objects. If the Stage's rules name one of them,
        // checkNeeds() finds the list too short.
        if (!json) return records;
        auto elements = indexed(*json, key);
        for (std::size_t index = 0; index < elements.size(); ++index) {
            Fields f(*elements[index], objectName(key, static_cast<int>(index)), error_);
            // The value was already used by indexed() to sort the elements. It is read again only
            // to mark the key as used, or done() would refuse it.
            f.integer("index");
            auto r = rect(f);
            ObjectRecord record;
            record.x1 = r[0];
            record.y1 = r[1];
            record.x2 = r[2];
            record.y2 = r[3];
            int width = (r[2] - r[0] + 1) * 10, height = (r[3] - r[1] + 1) * 10;
            if (list == StageList::Machines) {
                // A Machine is (x2 - x1) x (y2 - y1) cells of pixels.
                width = (r[2] - r[0]) * 10;
                height = (r[3] - r[1]) * 10;
            }
            record.name = picture(f, list, width, height);
            // Can be looked up only after picture() has returned, which is when an order under
            // this name is sure to be in the list.
            const bool note = styleOf(record.name) == "note";
            // A note may leave its kind out and gets 19; other objects get 0. For Props the test
            // below then refuses both mismatches: a note given another kind, and a Prop of kind 19
            // drawn in another style. Blocks and Machines are not held to this.
            record.kind = f.integer("kind", note ? 19 : 0);
            if (list == StageList::Props && note != (record.kind == 19))
                f.fail(note ? "a note is a Prop of kind 19" : "a Prop of kind 19 is a note and needs style \"note\"");
            if (note) checkNote(f, orderOf(record.name).options);
            f.done();
            records.push_back(std::move(record));
        }
        return records;
    }

    // Takes only a name that picture() has returned, since such a name is sure to be found. Use
    // the reference before the next call to picture(), which may add to the list it points into.
    const PictureOrder& orderOf(const std::string& name) const {
        return *std::find_if(source_.pictures.begin(), source_.pictures.end(),
                             [&](const PictureOrder& o) { return o.name == name; });
    }
    const std::string& styleOf(const std::string& name) const { return orderOf(name).style; }

    // Checks what the general option test in picture() cannot: that a title and at least one line
    // are there and are texts. An empty text passes for either. The illustration may be left out,
    // but if given must be one of the four known names.
    void checkNote(Fields& f, const Json& options) {
        if (!options.contains("title") || !options.at("title").is_string())
            f.fail("a note needs a \"title\" text in its options");
        if (!options.contains("lines") || !options.at("lines").is_array() || options.at("lines").empty())
            f.fail("a note needs \"lines\", a list of texts, in its options");
        for (const Json& line : options.at("lines"))
            if (!line.is_string()) f.fail("every one of a note's \"lines\" must be a text");
        if (options.contains("illustration")) {
            const Json& art = options.at("illustration");
            static const std::set<std::string> known = {"team", "jump", "head", "throw"};
            if (!art.is_string() || !known.count(art.get<std::string>()))
                f.fail("a note's \"illustration\" is one of \"team\", \"jump\", \"head\", \"throw\"");
        }
    }

    std::vector<MoverRecord> readMovers(Fields& top) {
        std::vector<MoverRecord> records;
        const Json* json = top.optional("movers");
        if (!json) return records;
        auto elements = indexed(*json, "movers");
        for (std::size_t index = 0; index < elements.size(); ++index) {
            Fields f(*elements[index], objectName("movers", static_cast<int>(index)), error_);
            f.integer("index");
            auto at = f.integers<2>("at");
            auto size = f.integers<2>("size");
            MoverRecord m;
            m.x = at[0];
            m.y = at[1];
            m.width = size[0];
            m.height = size[1];
            m.kind = f.integer("kind");
            // Width is one less than the number of columns covered, so 0 is a Mover one column
            // wide. Height is the plain number of rows, so it starts at 1.
            if (m.width < 0 || m.height < 1) f.fail("a Mover is at least 0 wide and 1 high");
            // A Mover covers columns x .. x + width and rows y .. y + height - 1.
            checkCell(f, m.x, m.y, "the top-left cell");
            checkCell(f, m.x + m.width, m.y + m.height - 1, "the bottom-right cell");
            auto travel = f.optionalIntegers<2>("travel");
            // The kind decides whether travel must be given or must be absent, so bounds that
            // would have no effect are not silently dropped.
            if (MoverRecord::storesTravelBounds(m.kind)) {
                if (!travel) f.fail("a Mover of kind " + std::to_string(m.kind) + " needs \"travel\" [low, high]");
                // Both bounds are offsets from the Mover's own place, not map cells. A shuttle at
                // column 10 with travel [-4, 6] runs over columns 6 to 16, so the map needs at
                // least 17 columns.
                m.low = (*travel)[0];
                m.high = (*travel)[1];
                if (m.low > m.high) f.fail("travel low lies past high");
                if (m.kind == 2 && (m.x + m.low < 0 || m.x + m.high >= map().cols || m.x + m.high - m.low < m.width)) {
                    f.fail("the shuttle's travel, columns " + std::to_string(m.x + m.low) + " to " +
                           std::to_string(m.x + m.high) + ", leaves the map or is narrower than the Mover");
                }
                // The lift's offsets count from its top row. Its high end may equal the number of
                // rows: on a map of 40 rows, a lift at row 8 may have a high of up to 32.
                if (m.kind == 3 && (m.y + m.low < 0 || m.y + m.high > map().rows)) {
                    f.fail("the lift's travel, rows " + std::to_string(m.y + m.low) + " to " +
                           std::to_string(m.y + m.high) + ", leaves the map");
                }
            } else if (travel) {
                f.fail("only Movers of kinds 2 and 3 travel");
            }
            // The extra column in the width is the one that the stored width leaves out: a Mover
            // of size [2, 1] covers three columns and orders a picture of 30 x 10 pixels.
            m.name = picture(f, StageList::Movers, (m.width + 1) * 10, m.height * 10);
            f.done();
            records.push_back(std::move(m));
        }
        return records;
    }

    void readMarkers(Fields& top) {
        const Json* json = top.optional("markers");
        if (!json) return;
        Fields f(*json, "markers", error_);
        auto elements = indexed(f.required("list"), "markers list");
        for (std::size_t index = 0; index < elements.size(); ++index) {
            // Here m reads one marker and f the object around the list. Each has its own done(),
            // so a stray key is refused at either level.
            Fields m(*elements[index], objectName("markers", static_cast<int>(index)), error_);
            m.integer("index");
            auto r = rect(m);
            source_.stage.markers.push_back(MarkerRecord{r[0], r[1], r[2], r[3]});
            m.done();
        }
        // The markers share one picture of 20 x 30 pixels, named beside the list and not in its
        // entries. With an empty list it is not asked for, so a "picture" given all the same is
        // refused by done().
        if (!elements.empty()) source_.stage.markerPictureName = picture(f, StageList::Markers, 20, 30);
        f.done();
    }

    std::vector<EnemyRecord> readEnemies(Fields& top) {
        std::vector<EnemyRecord> records;
        const Json* json = top.optional("enemies");
        if (!json) return records;
        auto elements = indexed(*json, "enemies");
        for (std::size_t index = 0; index < elements.size(); ++index) {
            Fields f(*elements[index], objectName("enemies", static_cast<int>(index)), error_);
            f.integer("index");
            auto r = rect(f);
            EnemyRecord e;
            e.x1 = r[0];
            e.y1 = r[1];
            e.x2 = r[2];
            e.y2 = r[3];
            e.kind = f.integer("kind");
            if (e.kind < 0 || e.kind >= EnemyKindCount) {
                f.fail("enemy kind " + std::to_string(e.kind) + " is not one of the " + std::to_string(EnemyKindCount) +
                       " kinds of the enemy list");
            }
            // The two ends are offsets from x1, tested on the Enemy's top row. An Enemy at column
            // 20 with range [-5, 8] needs columns 15 and 28 to be on the map. The offsets are
            // stored, not the columns.
            auto range = f.integers<2>("range");
            e.leftOffset = range[0];
            e.rightOffset = range[1];
            if (e.leftOffset > e.rightOffset) f.fail("the range's left end lies right of its right end");
            checkCell(f, e.x1 + e.leftOffset, e.y1, "the range's left end");
            checkCell(f, e.x1 + e.rightOffset, e.y1, "the range's right end");
            f.done();
            records.push_back(e);
        }
        return records;
    }

    std::vector<LadderRecord> readLadders(Fields& top) {
        std::vector<LadderRecord> records;
        const Json* json = top.optional("ladders");
        if (!json) return records;
        auto elements = indexed(*json, "ladders");
        for (std::size_t index = 0; index < elements.size(); ++index) {
            Fields f(*elements[index], objectName("ladders", static_cast<int>(index)), error_);
            f.integer("index");
            auto r = rect(f);
            LadderRecord l;
            l.x1 = r[0];
            l.y1 = r[1];
            l.x2 = r[2];
            l.y2 = r[3];
            l.kind = f.integer("kind", 0);
            if (l.kind != 0 && l.kind != 1) f.fail("a ladder is of kind 0 (fixed) or 1 (travelling)");
            // A ladder writes Ladder over the row above it and LadderTop two rows above.
            checkCell(f, l.x1, l.y1 - 2, "the LadderTop cell two rows above it,");
            auto travel = f.optionalIntegers<2>("travel");
            if (l.kind == 1) {
                if (!travel) f.fail("a travelling ladder needs \"travel\" [low, high]");
                l.low = (*travel)[0];
                l.high = (*travel)[1];
                if (l.low > l.high) f.fail("travel low lies past high");
                // The 2 keeps the rows above the ladder on the map at the top of its travel. A
                // ladder at row 10 may have a low of -8, which puts its LadderTop in row 0; -9 is
                // refused.
                if (l.y1 + l.low - 2 < 0 || l.y1 + l.high >= map().rows) {
                    f.fail("the ladder's travel, rows " + std::to_string(l.y1 + l.low) + " to " +
                           std::to_string(l.y1 + l.high) + ", leaves the map");
                }
            } else if (travel) {
                f.fail("only ladders of kind 1 travel");
            }
            // The height is 20 pixels however many rows the ladder spans; only the width follows
            // the rectangle, far column included.
            l.name = picture(f, StageList::Ladders, (l.x2 - l.x1 + 1) * 10, 20);
            f.done();
            records.push_back(std::move(l));
        }
        return records;
    }

    void readItems(Fields& top) {
        const Json* json = top.optional("items");
        if (!json) return;
        auto elements = indexed(*json, "items");
        for (std::size_t index = 0; index < elements.size(); ++index) {
            Fields f(*elements[index], objectName("items", static_cast<int>(index)), error_);
            f.integer("index");
            auto r = rect(f);
            ItemRecord item;
            item.x1 = r[0];
            item.y1 = r[1];
            item.x2 = r[2];
            item.y2 = r[3];
            // As with a Machine, the far cell is left out: (4, 4) to (6, 7) orders 20 x 30 pixels.
            // The far corner must therefore lie past the near one in both directions, or picture()
            // finds no room.
            item.name = picture(f, StageList::Items, (r[2] - r[0]) * 10, (r[3] - r[1]) * 10);
            f.done();
            source_.stage.items.push_back(std::move(item));
        }
    }

    void readLook(Fields& top) {
        // Without the key, source_.look keeps the value it had before the read.
        if (!top.optional("look")) return;
        source_.look = top.text("look");
        // A look that is given must be known before the read goes on, because readDecor() follows
        // the result of this same lookup. The fault lists the known names to choose from.
        if (!art::findStageLook(source_.look)) {
            std::string names;
            for (const art::StageLook& look : art::stageLooks())
                names += std::string(names.empty() ? "" : ", ") + look.name;
            top.fail("unknown look \"" + source_.look + "\" (the looks are " + names + ")");
        }
    }

    void readDecor(Fields& top) {
        const Json* json = top.optional("decor");
        if (!json) return;
        if (!json->is_array()) error_.fail("decor", "must be a JSON list");
        for (std::size_t i = 0; i < json->size(); ++i) {
            // Decorations carry no index: they keep the order of the file, and faults name their
            // position in it.
            Fields f((*json)[i], "decor[" + std::to_string(i) + "]", error_);
            Decoration d;
            d.style = f.text("style");
            const DecorStyle* style = findDecorStyle(d.style);
            if (!style) f.fail("unknown decoration style \"" + d.style + "\"");
            // Two tests apply to a style: it must exist, and the Stage's look must list it among
            // its decorations. The fault shows that list.
            if (!optionListHas(art::findStageLook(source_.look)->decorations, d.style))
                f.fail("a " + d.style + " does not belong in the " + source_.look + " look (it takes " +
                       art::findStageLook(source_.look)->decorations + ")");
            auto at = f.integers<2>("at");
            checkCell(f, at[0], at[1], "the cell it stands on");
            d.column = at[0];
            d.row = at[1];
            if (const Json* options = f.optional("options")) {
                if (!options->is_object()) f.fail("\"options\" must be a JSON object");
                for (auto it = options->begin(); it != options->end(); ++it) {
                    if (!optionListHas(style->options, it.key()))
                        f.fail("decoration style \"" + d.style + "\" takes no option \"" + it.key() + "\"");
                }
                // Unlike the positions, a scale may be a fraction. The type is tested before the
                // value is read as a double, and both limits are allowed.
                if (options->contains("scale") &&
                    (!options->at("scale").is_number() || options->at("scale").get<double>() < 0.25 ||
                     options->at("scale").get<double>() > 4))
                    f.fail("option \"scale\" must be a number from 0.25 to 4");
                checkChoice(f, *options, "arrow", {"left", "right", "down"});
                if (options->contains("figures")) {
                    const Json& figures = options->at("figures");
                    if (!figures.is_array() || figures.empty() || figures.size() > 4)
                        f.fail("option \"figures\" must be a list of one to four Blixes");
                    // Each entry must match one of the four names exactly, capitals included. The
                    // same name may be given more than once.
                    for (const Json& name : figures) {
                        const bool known = name.is_string() && (name == "Little Blix" || name == "Mr Blix" ||
                                                                 name == "Mr Blix head up" || name == "Zureva");
                        if (!known)
                            f.fail("option \"figures\" takes \"Little Blix\", \"Mr Blix\", \"Mr Blix head up\" or "
                                   "\"Zureva\"");
                    }
                }
                d.options = *options;
            }
            // Stands outside the options block so that a tablet with no options at all is refused
            // as well.
            if (d.style == "tablet" && !d.options.contains("figures")) f.fail("a tablet needs \"figures\"");
            f.done();
            source_.decor.push_back(std::move(d));
        }
    }

    // Every object the Stage's rules name must exist, with the frames those rules draw.
    void checkNeeds() {
        // A Stage number without rules gives an empty list, and nothing is checked.
        for (const ObjectNeed& need : stageNeeds(source_.number)) {
            const std::string name = objectName(stageListName(need.list), need.index);
            std::optional<std::string> pictureName;
            std::size_t count = 0;
            // A list without a case here counts as having 0 objects, so a need for it fails below.
            // Rules that name a further kind of list need a case in this switch and in the next
            // one.
            switch (need.list) {
                case StageList::Props:
                    count = source_.stage.props.size();
                    break;
                case StageList::Blocks:
                    count = source_.stage.blocks.size();
                    break;
                case StageList::Movers:
                    count = source_.stage.movers.size();
                    break;
                case StageList::Machines:
                    count = source_.stage.machines.size();
                    break;
                case StageList::Ladders:
                    count = source_.stage.ladders.size();
                    break;
                case StageList::Items:
                    count = source_.stage.items.size();
                    break;
                default:
                    break;
            }
            // Also guards the lookups in the next switch. A negative index becomes a huge number
            // in the cast and is refused here too.
            if (static_cast<std::size_t>(need.index) >= count) {
                error_.fail(stageListName(need.list), "Stage " + std::to_string(source_.number) + " needs " + name +
                                                          " (" + need.why + "), and the list has " +
                                                          std::to_string(count));
            }
            const auto at = static_cast<std::size_t>(need.index);
            switch (need.list) {
                case StageList::Props:
                    pictureName = source_.stage.props[at].name;
                    break;
                case StageList::Blocks:
                    pictureName = source_.stage.blocks[at].name;
                    break;
                case StageList::Movers:
                    pictureName = source_.stage.movers[at].name;
                    break;
                case StageList::Machines:
                    pictureName = source_.stage.machines[at].name;
                    break;
                case StageList::Ladders:
                    pictureName = source_.stage.ladders[at].name;
                    break;
                case StageList::Items:
                    pictureName = source_.stage.items[at].name;
                    break;
                default:
                    break;
            }
            if (!pictureName) continue;
            // Names are unique in this list, so at most one order matches. The picture may hold
            // more frames than needed: a need of 4 means frames 0 to 3, which a picture of 4
            // frames has and one of 3 has not.
            for (const PictureOrder& order : source_.pictures) {
                if (order.name == *pictureName && order.frames() < need.frames) {
                    error_.fail(name, "Stage " + std::to_string(source_.number) + " draws frames 0 to " +
                                          std::to_string(need.frames - 1) + " (" + need.why + "), and picture \"" +
                                          order.name + "\" has " + std::to_string(order.frames()));
                }
            }
        }
    }

    StageSource& source_;
    // Each Fields made by this reader refers to this object, so none of them may outlive the
    // reader.
    SourceError error_;
};

// Binary mode passes line ends on as they are in the file on every platform. An empty file gives
// an empty text and is left for the parsers to judge.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Takes exactly "Stage" and two digits: "Stage07" gives 7 and "Stage12" gives 12, while "Stage7",
// "stage07" and "Stage100" give -1. The size is tested first, so that the characters at 5 and 6
// exist.
int stageNumberOfFolder(const std::string& folderName) {
    if (folderName.size() != 7 || !folderName.starts_with("Stage")) return -1;
    char tens = folderName[5], units = folderName[6];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return -1;
    return (tens - '0') * 10 + (units - '0');
}

// Works on texts already in memory and opens neither file itself; the folder serves to name the
// two files in faults and is kept in the result.
StageSource parseStageSource(std::string_view mapText, std::string_view objectsText,
                             const std::filesystem::path& folder, int stageNumber) {
    StageSource source;
    source.number = stageNumber;
    source.folder = folder;
    const std::string mapFile = (folder / "map.txt").string();
    const std::string objectsFile = (folder / "objects.json").string();
    source.map = parseStageMap(mapText, mapFile);
    if (source.map.cols < MinStageCols || source.map.rows < MinStageRows) {
        throw std::runtime_error(mapFile + ": the map is " + std::to_string(source.map.cols) + " x " +
                                 std::to_string(source.map.rows) + " cells; the Camera needs at least " +
                                 std::to_string(MinStageCols) + " x " + std::to_string(MinStageRows));
    }
    // Size and grid come from the map alone, so the JSON file cannot contradict it.
    source.stage.cols = source.map.cols;
    source.stage.rows = source.map.rows;
    source.stage.gridRects = gridRectsOf(source.map);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(objectsText);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(objectsFile + ": " + e.what());
    }
    // Catches what the JSON library throws while values are read and adds the file name. Faults
    // from SourceError are std::runtime_error, not a JSON exception, so they pass through without
    // getting the name twice.
    try {
        SourceReader(source, objectsFile).read(root);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(objectsFile + ": " + e.what());
    }
    return source;
}

// The two texts are temporaries that last until parseStageSource returns, so the views it takes of
// them stay valid throughout. A file that cannot be opened throws before any parsing starts.
StageSource readStageSource(const std::filesystem::path& folder, int stageNumber) {
    return parseStageSource(readText(folder / "map.txt"), readText(folder / "objects.json"), folder, stageNumber);
}

}  // namespace blixes
