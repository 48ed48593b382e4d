// The fuzz targets of the data readers: each feeds one input to its reader as a whole file.
#include <algorithm>

#include "ReaderChecks.h"
#include "ReaderTargets.h"
#include "data/BackgroundFile.h"
#include "data/Bitmap.h"
#include "data/BorderFrames.h"
#include "data/EnemyList.h"
#include "data/EntitiesFile.h"
#include "data/EntityDefinition.h"
#include "data/Picture.h"
#include "data/PictureLimits.h"
#include "data/SavedGameFile.h"
#include "data/StageFile.h"
#include "data/StageValidation.h"
#include "drawing/Images.h"
#include "drawing/SpriteStrip.h"

namespace blixes::fuzz {

namespace {

constexpr std::int64_t FuzzedStripPixels = std::int64_t{1} << 20;

// What the game makes of a picture it accepts for strips (an animation or a Stage's object): a masked strip, and a
// stationary object's frames baked over the StagePicture. One too large for that is refused first.
void buildStrips(const Picture& picture, std::string_view fileName) {
    if (auto refused = refuseOversizedStrips(picture, fileName)) {
        checkRefusal(*refused, fileName);
        return;
    }
    // The strips of larger pictures are made the same way, only slower: the fuzzer leaves them to the unit tests.
    const FrameSize size = frameSizeOf(picture);
    if (static_cast<std::int64_t>(size.width) * size.height * picture.frameCount() > FuzzedStripPixels) return;
    static const Surface stagePicture(64, 64);
    const SpriteStrip strip(picture);
    const BackdropStrip backdrop(picture, 1, 1, stagePicture);
    fuzzCheck(strip.frameCount() == picture.frameCount() && backdrop.frameCount() == picture.frameCount(),
              "a strip has another frame count than its picture");
}

}  // namespace

void fuzzThd(std::span<const unsigned char> input) {
    // The fixed and stage pictures, read to their trailer.
    checkReader(input, "res/fuzz.thd", [](auto bytes, auto name) { return parseThd(bytes, name); }, writeThd,
                ByteExact::Yes);
    if (auto picture = parseThd(input, "res/fuzz.thd")) buildStrips(*picture, "res/fuzz.thd");
}

void fuzzAnimationThd(std::span<const unsigned char> input) {
    // An animation of an .ety file, read up to its last frame only: what follows is not kept.
    checkReader(input, "res/characters/fuzz/fuzz.thd",
                [](auto bytes, auto name) { return parseThd(bytes, name, ThdReading::FramesOnly); }, writeThd,
                ByteExact::No);
    if (auto picture = parseThd(input, "res/characters/fuzz/fuzz.thd", ThdReading::FramesOnly))
        buildStrips(*picture, "res/characters/fuzz/fuzz.thd");
}

void fuzzBmp(std::span<const unsigned char> input) {
    // The writer writes every bitmap in one layout (24 bits, bottom-up); the reader takes others too.
    checkReader(input, "res/fuzz.bmp", [](auto bytes, auto name) { return parseBmp(bytes, name); }, writeBmp,
                ByteExact::No);
    // The game draws what it accepts from a surface of its own.
    if (auto bitmap = parseBmp(input, "res/fuzz.bmp")) {
        fuzzCheck(bitmap->width > 0 && bitmap->height > 0, "a bitmap without pixels is accepted");
        fuzzCheck(static_cast<std::int64_t>(bitmap->width) * bitmap->height <= MaxPicturePixels,
                  "a bitmap larger than any StagePicture is accepted");
        (void)surfaceOf(*bitmap);
    }
}

void fuzzBorderFrames(std::span<const unsigned char> input) {
    checkReader(input, BorderFrames::FileName, [](auto bytes, auto name) { return parseBorderFrames(bytes, name); },
                writeBorderFrames, ByteExact::Yes);
}

void fuzzBackground(std::span<const unsigned char> input) {
    checkReader(input, "res/Stage01/Stage01.bgd",
                [](auto bytes, auto name) { return parseBackgroundFile(bytes, name); }, writeBackgroundFile,
                ByteExact::Yes);
    if (auto background = parseBackgroundFile(input, "res/Stage01/Stage01.bgd")) (void)surfaceOf(*background);
}

void fuzzStageFile(std::span<const unsigned char> input) {
    checkReader(input, "res/Stage01/Stage01.vnt", [](auto bytes, auto name) { return parseStageFile(bytes, name); },
                writeStageFile, ByteExact::Yes);
}

void fuzzSavedGame(std::span<const unsigned char> input) {
    static constexpr const char* Path = "res/Stage12/Stage12.sav";
    checkReader(input, Path, [](auto bytes, auto name) { return parseSavedGame(bytes, name); }, writeSavedGame,
                ByteExact::Yes);
    // What the reader accepts, the restart holds to its TileGrid before it trusts it; a fault is refused with the
    // stage file's message.
    if (auto saved = parseSavedGame(input, Path))
        if (auto refused = validateSavedGame(*saved, 8, Path)) checkRefusal(*refused, Path);
}

void fuzzEntities(std::span<const unsigned char> input) {
    checkReader(input, EntitiesFile::FileName, [](auto bytes, auto name) { return parseEntitiesFile(bytes, name); },
                writeEntitiesFile, ByteExact::Yes);
}

void fuzzEty(std::span<const unsigned char> input) {
    checkReader(input, "res/characters/baby/Little Blix.ety",
                [](auto bytes, auto name) { return parseEty(bytes, name); }, writeEty, ByteExact::Yes);
}

void fuzzEnemyList(std::span<const unsigned char> input) {
    checkReader(input, EnemyList::FileName, [](auto bytes, auto name) { return parseEnemyList(bytes, name); },
                writeEnemyList, ByteExact::Yes);
}

}  // namespace blixes::fuzz
