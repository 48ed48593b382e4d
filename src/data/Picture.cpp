/*
 * Turns the bytes of a .thd picture into a Picture and back, and measures how far its points
 * reach. Reading runs from readThd through readFileBytes to parseThd, which takes everything from
 * one ByteReader and tests its state in the loops and once more before it returns. The limit on
 * strips is separate: parseThd does not apply it, so a caller that makes strips has to call
 * refuseOversizedStrips itself. writeThd puts the parts out in the order parseThd takes them, so a
 * change to one needs the same change in the other.
 */
#include "data/Picture.h"

#include <algorithm>

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"
#include "data/PictureLimits.h"

namespace blixes {

namespace {

// Two 16-bit coordinates and a 32-bit colour: 2 + 2 + 4 bytes.
constexpr std::size_t PointSize = 8;
constexpr std::size_t MinFrameSize = 4;  // a frame of no points is its point count alone

}  // namespace

FrameSize frameSizeOf(const Picture& picture) {
    // The maxima start at 0, so points lying wholly at negative coordinates still give a size that
    // reaches (0, 0). With no points at all the minima stay at 10000, the origin is 0 and the size
    // is 5 x 5.
    int minX = 10000, minY = 10000, maxX = 0, maxY = 0;
    for (const PictureFrame& frame : picture.frames)
        for (const PicturePoint& p : frame.points) {
            minX = std::min(minX, static_cast<int>(p.x));
            minY = std::min(minY, static_cast<int>(p.y));
            maxX = std::max(maxX, static_cast<int>(p.x));
            maxY = std::max(maxY, static_cast<int>(p.y));
        }
    FrameSize s;
    // The origin is what must be added to the lowest coordinate to bring it to 0. With x from -3
    // to 10, originX is 3 and the width is 10 + 3 + 5 = 18.
    s.originX = minX < 0 ? -minX : 0;
    s.originY = minY < 0 ? -minY : 0;
    s.width = maxX + s.originX + 5;
    s.height = maxY + s.originY + 5;
    return s;
}

Result<Picture> parseThd(std::span<const unsigned char> bytes, std::string_view fileName, ThdReading reading) {
    ByteReader in(bytes, std::string(fileName));
    Picture picture;
    picture.skippedHeader[0] = in.readInt32("the first header word");
    std::int32_t frameCount = in.readInt32("the frame count");
    picture.skippedHeader[1] = in.readInt32("the third header word");
    picture.skippedHeader[2] = in.readInt32("the fourth header word");
    // The 4 is the offset of the count, read two words earlier. The check comes before the resize,
    // so the number in the file is not used for an allocation untested.
    picture.frames.resize(in.checkCount(frameCount, 4, "the frame count", MinFrameSize));
    for (std::size_t f = 0; f < picture.frames.size() && in.ok(); ++f) {
        std::string frame = "frame " + std::to_string(f);
        std::size_t pointCount = in.readCount("the point count of " + frame, PointSize);
        auto points = in.readBytes(pointCount * PointSize, "the points of " + frame);
        auto& out = picture.frames[f].points;
        out.resize(pointCount);
        for (std::size_t p = 0; p < pointCount && in.ok(); ++p) {
            auto at = points.subspan(p * PointSize, PointSize);
            // The casts bring back the sign: 0xfffd becomes -3. Point 2 starts at byte 16, with x
            // at 16, y at 18 and the colour at 20.
            out[p] = {static_cast<std::int16_t>(uint16At(at, 0)), static_cast<std::int16_t>(uint16At(at, 2)),
                      uint32At(at, 4)};
        }
    }
    if (reading == ThdReading::WithTrailer) {
        std::array<std::int32_t, 2> trailer{};
        trailer[0] = in.readInt32("the first trailing word");
        trailer[1] = in.readInt32("the second trailing word");
        picture.trailer = trailer;
    } else {
        // A new Picture starts with a trailer of two zeros. Left in place, it would make writeThd
        // add eight bytes that were not read; any words that do follow the frames go into unread
        // instead.
        picture.trailer.reset();
    }
    if (!in.ok()) return corruptFileError(DataFileKind::Picture, fileName, in.error());
    picture.unread = in.readRest();
    return picture;
}

std::optional<DataError> refuseOversizedStrips(const Picture& picture, std::string_view fileName) {
    const FrameSize size = frameSizeOf(picture);
    // Widened before the multiplication: 16-bit points can make a frame 65540 pixels wide and as
    // high, whose product does not fit in 32 bits.
    const std::int64_t framePixels = std::int64_t{size.width} * size.height;
    const std::int64_t frames = picture.frameCount();
    // Compared by division, so that frames times pixels cannot overflow.
    if (frames == 0 || framePixels <= MaxPicturePixels / frames) return std::nullopt;
    return corruptFileError(DataFileKind::Picture, fileName,
                            std::string(fileName) + ": the frames cover " + std::to_string(frames) + " x " +
                                std::to_string(size.width) + " x " + std::to_string(size.height) +
                                " pixels, more than the " + std::to_string(MaxPicturePixels) +
                                " a picture made into strips may have");
}

Result<Picture> readThd(const std::filesystem::path& path, ThdReading reading) {
    auto bytes = readFileBytes(path, DataFileKind::Picture);
    if (!bytes) return bytes.error();
    return parseThd(*bytes, path.generic_string(), reading);
}

std::vector<unsigned char> writeThd(const Picture& picture) {
    ByteWriter out;
    out.putInt32(picture.skippedHeader[0]);
    out.putCount(picture.frames.size());
    out.putInt32(picture.skippedHeader[1]);
    out.putInt32(picture.skippedHeader[2]);
    for (const PictureFrame& frame : picture.frames) {
        out.putCount(frame.points.size());
        for (const PicturePoint& point : frame.points) {
            out.putInt16(point.x);
            out.putInt16(point.y);
            out.putUint32(point.colour);
        }
    }
    // After a FramesOnly reading the trailer is unset and its words, if the file had them, lead
    // unread, so they come out at the same place.
    if (picture.trailer) {
        out.putInt32((*picture.trailer)[0]);
        out.putInt32((*picture.trailer)[1]);
    }
    out.putBytes(picture.unread);
    return out.take();
}

}  // namespace blixes
